#include "TransferDialogs.h"

#include "ImportMappingDialog.h"
#include "PaletteFileDialog.h"
#include "PaletteMapping.h"
#include "PaletteTransfer.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <array>
#include <utility>

using namespace prismoda;

namespace {

QStringList importFilters()
{
    return {
        QCoreApplication::translate(
            "TransferDialogs", "All palettes (*.gpl *.pal *.act *.aco *.ase *.txt *.css *.hex)"),
        QCoreApplication::translate("TransferDialogs", "GIMP palette (*.gpl)"),
        QCoreApplication::translate("TransferDialogs", "JASC or RIFF palette (*.pal)"),
        QCoreApplication::translate("TransferDialogs", "Adobe colour table (*.act)"),
        QCoreApplication::translate("TransferDialogs", "Adobe colour swatches (*.aco)"),
        QCoreApplication::translate("TransferDialogs", "Adobe swatch exchange (*.ase)"),
        QCoreApplication::translate("TransferDialogs", "Colour list (*.txt *.css *.hex)"),
        QCoreApplication::translate("TransferDialogs", "Prismoda palette (*.txt)"),
        QCoreApplication::translate("TransferDialogs", "All files (*)"),
    };
}

constexpr std::array ExportFormats{ExportFormat::Gimp, ExportFormat::Css, ExportFormat::HexList,
                                   ExportFormat::Png};

QString exportFilter(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Gimp:
        return QCoreApplication::translate("TransferDialogs", "GIMP palette (*.gpl)");
    case ExportFormat::Css:
        return QCoreApplication::translate("TransferDialogs", "CSS custom properties (*.css)");
    case ExportFormat::HexList:
        return QCoreApplication::translate("TransferDialogs", "Hex list (*.hex)");
    case ExportFormat::Png:
        return QCoreApplication::translate("TransferDialogs", "PNG swatch strip (*.png)");
    case ExportFormat::PaletteFile:
        break;
    }
    return {};
}

QString extensionOf(ExportFormat format)
{
    return QString::fromLatin1(exportExtension(format));
}

} // namespace

QFileDialog *makeImportDialog(QWidget *parent)
{
    QFileDialog *dialog = newFileDialog(parent);
    dialog->setObjectName(QStringLiteral("ImportDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("TransferDialogs", "Import"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(importFilters());
    return dialog;
}

QFileDialog *makeExportDialog(QWidget *parent)
{
    QFileDialog *dialog = newFileDialog(parent);
    dialog->setObjectName(QStringLiteral("ExportDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("TransferDialogs", "Export"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ExportFormat format : ExportFormats)
        filters << exportFilter(format);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(extensionOf(ExportFormats.front()));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString &filter) {
        if (const std::optional<ExportFormat> format = exportFormatOfFilter(filter))
            dialog->setDefaultSuffix(extensionOf(*format));
    });
    return dialog;
}

std::optional<ExportFormat> exportFormatOfName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const ExportFormat format : ExportFormats) {
        if (suffix == extensionOf(format))
            return format;
    }
    return std::nullopt;
}

std::optional<ExportFormat> exportFormatOfFilter(const QString &nameFilter)
{
    for (const ExportFormat format : ExportFormats) {
        if (nameFilter == exportFilter(format))
            return format;
    }
    return std::nullopt;
}

TransferDialogs::TransferDialogs(QWidget *parent, std::function<QString()> openFolder)
    : m_parent(parent), m_openFolder(std::move(openFolder))
{}

QString TransferDialogs::startFolder() const
{
    return m_folder.isEmpty() ? m_openFolder() : m_folder;
}

QString TransferDialogs::chooseImportFile()
{
    if (!m_import)
        m_import = makeImportDialog(m_parent);
    if (const QString folder = startFolder(); !folder.isEmpty())
        m_import->setDirectory(folder);
    if (m_import->exec() != QDialog::Accepted || m_import->selectedFiles().isEmpty())
        return {};
    return m_import->selectedFiles().constFirst();
}

std::optional<ExportTarget> TransferDialogs::chooseExportFile()
{
    if (!m_export)
        m_export = makeExportDialog(m_parent);
    if (const QString folder = startFolder(); !folder.isEmpty())
        m_export->setDirectory(folder);
    const std::optional<ExportFormat> chosen = exportFormatOfFilter(m_export->selectedNameFilter());
    m_export->setDefaultSuffix(extensionOf(chosen.value_or(ExportFormats.front())));
    if (m_export->exec() != QDialog::Accepted || m_export->selectedFiles().isEmpty())
        return std::nullopt;
    ExportTarget target;
    target.fileName = m_export->selectedFiles().constFirst();
    target.format = exportFormatOfName(target.fileName)
                        .value_or(exportFormatOfFilter(m_export->selectedNameFilter())
                                      .value_or(ExportFormats.front()));
    return target;
}

void TransferDialogs::rememberFolderOf(const QString &fileName)
{
    m_folder = QFileInfo(fileName).absolutePath();
}

std::optional<PaletteSlots> chooseImportedSlots(QWidget *parent, const ImportedPalette &palette,
                                                const QString &source, const PaletteSlots &current,
                                                FillKind fill, QString *refusal)
{
    const auto count = qsizetype(palette.colors.size());
    if (const QString why = unmappableCountText(count); !why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    }
    if (count == SlotCount)
        return mapColorsOntoSlots(palette.colors, MapChoice::InOrder, false, current, fill);
    ImportMappingDialog dialog(palette, source, current, fill, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.mappedSlots();
}
