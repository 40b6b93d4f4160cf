#pragma once

#include "Palette.h"
#include "RememberedFolder.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FileDropTarget;
class LargeReadProgress;
class PaletteEditor;
class QAbstractButton;
class QAction;
class QFileDialog;
class QWidget;
class SettingsReport;
class TransferDialogs;
struct DroppedFile;

namespace prismoda {
class Preferences;
class SettingsStore;
struct ImportedPalette;
} // namespace prismoda

// How a file given at start is loaded.
enum class StartFile
{
    Open,
    Import
};

// The commands that read or write files for a window: Open, Save, Import, Export, Paste palette
// and a dropped file, the question before changes are lost, and whether the palette differs
// from the file last opened or saved, which the window shows as modified. While a file is read
// the events run; no other file command starts then, nor while the question is open.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        QWidget *window;
        PaletteEditor *editor;
        prismoda::Preferences *preferences;
        prismoda::SettingsStore *settings;
        SettingsReport *settingsReport;
        FileDropTarget *drop;
        // Off while a file is read: the undo stack runs them itself.
        QAction *undo;
        QAction *redo;
        // The question's Save clicks it, latching included.
        QAbstractButton *saveButton;
    };

    explicit FileCommands(const Parts &parts, QObject *parent = nullptr);
    ~FileCommands() override;

    // Whether a file is being read: the window's commands wait.
    bool isReading() const { return m_reading != nullptr; }
    // Runs the command unless a file is read or the question about changes is open. Returns
    // whether it ran.
    bool whenFree(const std::function<void()> &command);

    void open();
    void save();
    void importPalette();
    void exportPalette();
    void pastePalette();
    // Replaces the palette, markers included, by a built-in one the user picks.
    void chooseStartingPalette();
    // Opened or imported as its content says, once the drop has ended.
    void dropFile(const QString &fileName);
    // Loads a file as Open or Import does once its dialog has closed, without asking about
    // changes; a relative name counts from the working directory. A file that cannot be loaded
    // is reported on stderr and in a message box, and the palette stays as it was. Returns
    // whether it was loaded: not when its reading or mapping was cancelled.
    bool loadAtStart(const QString &fileName, StartFile how);

    // Asks whether to save the changes before they are lost, with Save, Discard and Cancel;
    // true when they may go: saved, or discarded. Asks nothing without changes.
    bool mayLoseChanges(const QString &question);
    // Whether the window may close now: not while a file is read, which stops and closes the
    // window once it has ended, nor when the user keeps the changes.
    bool mayClose();
    // The colours last opened or saved, or those of the start: the file holds nothing else.
    void markUnchanged();

signals:
    // An open wrote its folder: the settings held until then answer, and what depends on the
    // checked visions may be shown again.
    void checkedVisionsReadable();

private:
    enum class Unsaved
    {
        Ask,
        Replace
    };
    void updateModified();
    // A file that cannot be read is reported, not skipped in silence. dropped: what a drop has
    // read of the file already, which is then not read again.
    void openChosenFile(const QString &fileName, const DroppedFile *dropped = nullptr);
    // Returns whether it was loaded: not when it cannot be opened (whyNot then says why), its
    // reading was cancelled or the changes were kept.
    bool openFile(const QString &fileName, Unsaved unsaved, QString *whyNot,
                  const DroppedFile *dropped = nullptr);
    void importChosenFile(const QString &fileName, const DroppedFile *dropped = nullptr);
    // Returns whether the palette was loaded: not when the file is refused (whyNot then says
    // why), the mapping was cancelled or the changes were kept.
    bool importFile(const QString &fileName, Unsaved unsaved, QString *whyNot,
                    const DroppedFile *dropped = nullptr);
    // Loads the colours imported from source (a file, or empty for the clipboard) onto the slots
    // as the user chooses, as one undo step; asks question first, when given, if the palette has
    // changes. Returns whether it was loaded; refusal gets the reason when it cannot be.
    bool loadImported(const prismoda::ImportedPalette &imported, const QString &source,
                      const QString &question, const QString &undoText, QString *refusal);
    // Reads the file, keeping the window answering when it is large; nullopt when it cannot be
    // opened or its reading was cancelled.
    std::optional<prismoda::PaletteColors> readFile(const QString &fileName, QString *whyNot);
    // Where the Open and Save dialogs start; empty when the settings cannot tell.
    QString initialFolder();
    // The one place where the dialogs' folder is stored: after a file was read through or saved,
    // never after a refusal, a failure or a cancel. Returns whether the settings took it.
    bool rememberFolderOf(const QString &fileName);

    Parts m_parts;
    QWidget &m_window;
    PaletteEditor &m_editor;
    prismoda::RememberedFolder m_folder;
    std::unique_ptr<TransferDialogs> m_transfer;
    // Made at first use: building a file dialog costs more than the rest of the start.
    QFileDialog *m_openDialog = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    prismoda::PaletteColors m_unchangedColors{};
    // The read under way, if any.
    LargeReadProgress *m_reading = nullptr;
    // Whether the question before losing changes is open, with the Save it may run.
    bool m_asking = false;
    // Closed during a read: closes once the read has ended.
    bool m_closeAfterRead = false;
};
