/*
 * Runs the choice of a file to import or export, and turns an imported palette into slots. Filters
 * and formats come from formatTable(), so the dialogs follow that table. TransferDialogs makes its
 * two dialogs at first use and keeps them; after using the file, the caller calls
 * rememberFolderOf, so that both start in its folder. chooseImportedSlots comes once the palette
 * has been read, and asks the user only when the number of colours can be mapped but differs from
 * the number of slots.
 */
#include "TransferDialogs.h"

#include "ImportMappingDialog.h"
#include "PaletteFileDialog.h"
#include "PaletteMapping.h"
#include "PaletteTransfer.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>
#include <vector>

using namespace prismoda;

namespace {

// The translated text is also the key by which exportFormatOfFilter finds a format again, so both
// sides have to take it from here.
QString filterText(const FormatRow &row)
{
    return QCoreApplication::translate("TransferDialogs", row.filter);
}

// A filter for all the formats, one for each, formats that share one listed once, and one for
// all files.
QStringList importFilters()
{
    QStringList patterns;
    for (const FormatRow &row : formatTable()) {
        for (const std::string_view extension : row.extensions) {
            const QString pattern = QLatin1String("*.") + QLatin1String(extension);
            if (row.imported && !patterns.contains(pattern))
                patterns << pattern;
        }
    }
    QStringList filters{QCoreApplication::translate("TransferDialogs", "All palettes (%1)")
                            .arg(patterns.join(QLatin1Char(' ')))};
    for (const FormatRow &row : formatTable()) {
        // Compares with the filter added last only, so rows that share a filter text have to stand
        // together in the table.
        if (row.imported && filters.constLast() != filterText(row))
            filters << filterText(row);
    }
    filters << QCoreApplication::translate("TransferDialogs", "All files (*)");
    return filters;
}

std::vector<ExportFormat> exportDialogFormats()
{
    std::vector<ExportFormat> formats;
    for (const FormatRow &row : formatTable()) {
        if (row.exported && row.inExportDialog)
            formats.push_back(*row.exported);
    }
    return formats;
}

// Collected at the first call, in the table's order. The first format is the fallback where
// neither name nor filter gives one, so the table needs at least one row for the Export dialog.
const std::vector<ExportFormat> &exportFormats()
{
    static const std::vector<ExportFormat> formats = exportDialogFormats();
    return formats;
}

QString exportFilter(ExportFormat format)
{
    return filterText(formatRow(format));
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
    for (const ExportFormat format : exportFormats())
        filters << exportFilter(format);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(extensionOf(exportFormats().front()));
    // The dialog adds the default suffix to a name typed without one, so the suffix has to change
    // with the filter.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString &filter) {
        if (const std::optional<ExportFormat> format = exportFormatOfFilter(filter))
            dialog->setDefaultSuffix(extensionOf(*format));
    });
    return dialog;
}

// Takes what follows the last dot: "night.old.CSS" gives "css".
std::optional<ExportFormat> exportFormatOfName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const ExportFormat format : exportFormats()) {
        if (suffix == extensionOf(format))
            return format;
    }
    return std::nullopt;
}

std::optional<ExportFormat> exportFormatOfFilter(const QString &nameFilter)
{
    for (const ExportFormat format : exportFormats()) {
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
    // With no folder known, the dialog keeps the one it has.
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
    // filterSelected reports a choice the user makes, so before each opening the suffix is set
    // here from the filter now selected.
    const std::optional<ExportFormat> chosen = exportFormatOfFilter(m_export->selectedNameFilter());
    m_export->setDefaultSuffix(extensionOf(chosen.value_or(exportFormats().front())));
    if (m_export->exec() != QDialog::Accepted || m_export->selectedFiles().isEmpty())
        return std::nullopt;
    ExportTarget target;
    target.fileName = m_export->selectedFiles().constFirst();
    // The extension wins over the filter: "theme.css" is written as CSS even under the filter for
    // "gpl". With an extension that Export does not write, the filter decides.
    target.format = exportFormatOfName(target.fileName)
                        .value_or(exportFormatOfFilter(m_export->selectedNameFilter())
                                      .value_or(exportFormats().front()));
    return target;
}

void TransferDialogs::rememberFolderOf(const QString &fileName)
{
    m_folder = QFileInfo(fileName).absolutePath();
}

// A nullopt with refusal left untouched means that the user cancelled, so a caller that wants to
// tell the cases apart passes an empty string. refusal may be null.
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
