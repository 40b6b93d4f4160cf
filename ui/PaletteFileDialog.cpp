#include "PaletteFileDialog.h"

#include "PaletteFile.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>

namespace {

// Return in the file name field with its completion list showing accepts the dialog from within
// the list's key handling. The list, a window of its own, then stays open, as the field keeps the
// focus until the window system moves it, and as the active popup takes every key until the next
// click. So the lists go first.
class PaletteFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void done(int result) override
    {
        for (QCompleter *completer : findChildren<QCompleter *>()) {
            if (QAbstractItemView *list = completer->popup(); list && list->isVisible())
                list->hide();
        }
        QFileDialog::done(result);
    }
};

} // namespace

QFileDialog *newFileDialog(QWidget *parent)
{
    return new PaletteFileDialog(parent);
}

QFileDialog *makePaletteFileDialog(QWidget *parent, QFileDialog::AcceptMode mode)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    QFileDialog *dialog = newFileDialog(parent);
    dialog->setObjectName(open ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
    dialog->setWindowTitle(open ? QCoreApplication::translate("PaletteFileDialog", "Open")
                                : QCoreApplication::translate("PaletteFileDialog", "Save"));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(
        QCoreApplication::translate("PaletteFileDialog", "Prismoda files (prismoda.txt)"));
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
