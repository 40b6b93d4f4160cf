#include "PaletteFileDialog.h"

#include "PaletteFile.h"

QFileDialog *makePaletteFileDialog(QWidget *parent, QFileDialog::AcceptMode mode)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(open ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
    dialog->setWindowTitle(open ? QStringLiteral("Open") : QStringLiteral("Save"));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Prismoda files (prismoda.txt)"));
    return dialog;
}

QString choosePaletteFile(QFileDialog &dialog, const QString &folder)
{
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.selectFile(QString::fromLatin1(prismoda::DefaultPaletteFileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
