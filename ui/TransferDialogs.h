#pragma once

#include "ChosenFill.h"
#include "ColorSlot.h"
#include "FormatTable.h"

#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

// The Import dialog, named ImportDialog: a filter for all the formats Import reads, one for
// each of them, and one for all files.
QFileDialog *makeImportDialog(QWidget *parent);
// The Export dialog, named ExportDialog: a filter for each format Export writes, the default
// suffix following the filter chosen. It asks before it replaces a file.
QFileDialog *makeExportDialog(QWidget *parent);

// The format a file name's extension, in any case, asks Export for: "gpl", "css", "hex" or
// "png"; nullopt for any other.
std::optional<prismoda::ExportFormat> exportFormatOfName(const QString &fileName);
// The format of the Export dialog's filter.
std::optional<prismoda::ExportFormat> exportFormatOfFilter(const QString &nameFilter);

struct ExportTarget
{
    QString fileName;
    prismoda::ExportFormat format = prismoda::ExportFormat::Gimp;
};

// Makes and keeps the Import and Export dialogs of a window, and starts them in the folder of
// the last file imported or exported in this run; before that, in the folder Open starts in.
class TransferDialogs
{
public:
    // openFolder: the folder Open starts in, asked only when needed; empty when unknown.
    TransferDialogs(QWidget *parent, std::function<QString()> openFolder);

    // The file chosen to import, or empty when cancelled.
    QString chooseImportFile();
    // The file chosen to export to and the format to write: the extension's when it is one
    // Export writes, else the filter's. nullopt when cancelled.
    std::optional<ExportTarget> chooseExportFile();
    // After a file was imported or exported: the dialogs start in its folder from now on.
    void rememberFolderOf(const QString &fileName);

private:
    QString startFolder() const;

    QWidget *m_parent;
    std::function<QString()> m_openFolder;
    QFileDialog *m_import = nullptr;
    QFileDialog *m_export = nullptr;
    QString m_folder;
};

// The slots an imported palette makes of the current ones: 23 colours in order, every slot a
// key slot, as Open loads a file; 2 to 256 colours as the user chooses in the mapping dialog.
// nullopt when the dialog was cancelled, or when the count cannot be mapped, and then refusal
// says why. source: the file's name, or empty for the clipboard.
std::optional<prismoda::PaletteSlots>
chooseImportedSlots(QWidget *parent, const prismoda::ImportedPalette &palette,
                    const QString &source, const prismoda::PaletteSlots &current,
                    prismoda::FillKind fill, QString *refusal);
