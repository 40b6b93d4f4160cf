#pragma once

#include "CommandActions.h"
#include "ErrorReport.h"
#include "Legibility.h"
#include "MarkChoice.h"
#include "Palette.h"
#include "PaletteChange.h"
#include "RememberedFolder.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FileDropTarget;
class FlatButton;
class LargeReadProgress;
class LatchGroup;
class PreviewWindow;
class QFileDialog;
class QUndoStack;
class SettingsReport;
class TransferDialogs;
struct DroppedFile;

namespace prismoda {
class SettingsStore;
struct ImportedPalette;
}

namespace Ui {
class TAnalyzer;
}

// The main window: the palette as 23 slot buttons, a colour mixer and the commands. It holds
// the palette and connects the controls to it; the handlers are named after their controls.
class TAnalyzer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnalyzer(QWidget *parent = nullptr);
    ~TAnalyzer() override;

    const prismoda::Palette &editedPalette() const { return m_palette; }
    FlatButton *slotButton(int slot) const;
    QColor mixerColor() const;
    QUndoStack *undoStack() const { return m_undoStack; }
    // The live preview, once it was opened.
    PreviewWindow *previewWindow() const { return m_preview; }
    // Whether the preview opens attached to this window's side instead of as a window beside
    // it: where the platform cannot place windows. Takes effect when it first opens.
    bool isPreviewAttached() const { return m_previewAttached; }
    void setPreviewAttached(bool attached) { m_previewAttached = attached; }
    // Opens a palette file as Open does once its dialog has closed; a relative name counts
    // from the working directory. A file that cannot be opened is reported on stderr and in a
    // message box, and the palette stays as it was. Returns whether the file was loaded: not
    // when its reading was cancelled.
    bool openFileAtStart(const QString &fileName);
    // Imports a file as Import does once its dialog has closed, the mapping dialog included when
    // the count is not 23, without asking about changes; a relative name counts from the working
    // directory. A file that cannot be imported is reported on stderr and in a message box, and
    // the palette stays as it was. Returns whether the palette was loaded.
    bool importFileAtStart(const QString &fileName);

signals:
    // After every change of the palette, undo and redo included.
    void paletteChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FormCreate();
    void Select(int slot);
    void ColorChange();
    void PutButtonClick();
    void GetButtonClick();
    void ClearButtonClick();
    void ByeButtonClick();
    void OpenButtonClick();
    void SaveButtonClick();

    void connectControls();
    void connectCommands();
    // Shortcuts for the command buttons, and tooltips that name them.
    void addButtonCommands();
    // Runs the command on every signal, under the standard error report; not while a file is
    // read, which lets events run.
    template <typename Sender, typename Signal>
    void runOn(Sender *sender, Signal signal, std::function<void()> command)
    {
        connect(sender, signal, this, [this, command] {
            if (!m_reading)
                runCommand(this, command);
        });
    }

    void copyColor();
    void pasteColor();
    // The colour for Paste colour from the clipboard; nullopt, once the refusal was shown, when
    // there is none.
    std::optional<QColor> pastedColor();
    // A slot's own menu and its commands.
    void openSlotMenu(int slot, QPoint globalPosition);
    void editSlotColor(int slot);
    void makeSlotDerived(int slot);
    void copySlotColor(int slot);
    void pasteSlotColor(int slot);
    // Puts the slot's suggested colour into it, as Edit colour and Put would.
    void useSuggestedColor(int slot);
    // Makes the slot current without toggling it, for a mark chosen in the preview.
    void goToSlot(int slot);
    // Shows the slot on its button, saying when its colour is hard to see but accepted.
    void showSlotButton(int slot, const std::vector<prismoda::Vision> &visions);
    bool acceptedAsHardToSee(int slot, const std::vector<prismoda::Vision> &visions) const;
    static QString acceptedText(const QString &description);
    // The slot's tooltip as it shows, with the suggested colour looked for now.
    QString slotToolTip(int slot);
    // Which colours hard to see get no mark, read from the settings at first need, and after
    // the start unless the settings failed there; a setting that cannot be read counts as
    // nothing accepted.
    const MarkChoice &markChoice();
    // Remembers whether the slot's colour is accepted as it is; the palette is left as it is.
    void setColorAccepted(int slot, bool accepted);
    // Normal vision, the visions checked for suggestions and the vision the preview shows,
    // which the slots are checked against.
    std::vector<prismoda::Vision> legibilityVisions();
    // The deficiencies checked for suggestions, read from the settings at first need; names that
    // are not a deficiency's are left out, and a setting that cannot be read counts as none.
    // Not read while the settings are held.
    std::vector<prismoda::Vision> suggestFor();
    // Remembers the choice and shows the slots again; the palette stays as it is.
    void setSuggestFor(prismoda::Vision vision, bool on);
    void setSuggestFor(const std::vector<prismoda::Vision> &checked);
    // Shows the checked deficiencies in the menu.
    void showSuggestFor();
    // Rings the current slot and makes it the slot button that Tab reaches.
    void showCurrentSlot();
    void copyPalette();
    void pastePalette();
    void importPalette();
    void exportPalette();
    void chooseColor();
    void showPreview();
    void findGradients();
    // Replaces the palette, markers included, by a built-in one the user picks.
    void chooseStartingPalette();
    // Whether an opened palette gets its gradients found, read from the settings at first need.
    // Read only when the settings answered just now, so that a locked settings file is not
    // waited for twice in one command; a setting that cannot be read counts as off.
    bool findsGradientsAfterOpen(bool settingsAnswered = true);
    void setFindGradientsAfterOpen(bool on);
    // The fill that Put and a switch of the fill run, read from the settings at first need; a
    // setting that cannot be read counts as the fill in bytes.
    prismoda::FillKind chosenFill();
    // Remembers the choice and fills the derived slots again with it, as one undo step that
    // restores the colours, not the choice.
    void setPerceptualFill(bool on);

    // The colours last opened or saved, or those of the start: the file holds nothing else.
    void markUnchanged();
    void updateModified();
    // Asks whether to save the changes before they are lost, with Save, Discard and Cancel;
    // true when they may go: saved, or discarded.
    bool mayLoseChanges(const QString &question);
    // Asks before closing; true when the window may close.
    bool mayCloseWithChanges();
    // Asks before the file replaces the palette; true when it may.
    bool mayReplaceChanges(const QString &fileName);

    // Whether an open asks before it replaces changes that are not saved.
    enum class Unsaved
    {
        Ask,
        Replace
    };
    // Open and a drop: a file that cannot be read is reported, not skipped in silence. dropped:
    // what a drop has read of the file already, which is then not read again.
    void openChosenFile(const QString &fileName, const DroppedFile *dropped = nullptr);
    // Opens a palette file as Open does once its dialog has closed. Returns whether it was
    // loaded: not when it cannot be opened, its reading was cancelled, the changes were kept
    // or another file is being read or asked about. whyNot, when given, gets the reason a file
    // could not be opened.
    bool openFile(const QString &fileName, Unsaved unsaved, QString *whyNot = nullptr,
                  const DroppedFile *dropped = nullptr);
    // Import and a drop: a file that cannot be imported is reported. dropped: what a drop has
    // read of the file already, which is then not read again.
    void importChosenFile(const QString &fileName, const DroppedFile *dropped = nullptr);
    // Imports a file as Import does once its dialog has closed. Returns whether the palette was
    // loaded: not when the file is refused (whyNot then says why), the mapping was cancelled, the
    // changes were kept or another file is being read or asked about.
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
    // never after a refusal, a failure or a cancel.
    // Returns whether the settings took it.
    bool rememberFolderOf(const QString &fileName);
    void loadPalette(const prismoda::PaletteColors &colors);
    // Sets the three scroll bars as Get does, each raising ColorChange when it moves.
    void setMixer(const QColor &color);
    void showSlots();

    PaletteState currentState() const;
    void applyState(const PaletteState &state);
    // Makes one undo step of what changed since before, if anything did.
    void record(const QString &text, const PaletteState &before);

    std::unique_ptr<Ui::TAnalyzer> ui;
    prismoda::Palette m_palette;
    prismoda::PaletteColors m_unchangedColors{};
    std::array<FlatButton *, prismoda::SlotCount> m_slotButtons{};
    LatchGroup *m_fileButtons = nullptr;
    std::unique_ptr<prismoda::SettingsStore> m_settings;
    prismoda::RememberedFolder m_folder;
    std::unique_ptr<SettingsReport> m_settingsReport;
    // Made at first use: building a file dialog costs more than the rest of the start.
    QFileDialog *m_openDialog = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    std::unique_ptr<TransferDialogs> m_transfer;
    QUndoStack *m_undoStack = nullptr;
    CommandActions m_actions;
    PreviewWindow *m_preview = nullptr;
    bool m_previewAttached;
    FileDropTarget *m_drop = nullptr;
    // The read under way, if any.
    LargeReadProgress *m_reading = nullptr;
    // Whether the question before losing changes is open, with the Save it may run.
    bool m_asking = false;
    // Closed during a read: closes once the read has ended.
    bool m_closeAfterRead = false;
    bool m_placed = false;
    // Whether Open finds the gradients, once read from the settings or chosen.
    std::optional<bool> m_findGradientsAfterOpen;
    // Whether the gradients are filled in OKLab, once read from the settings or chosen.
    std::optional<bool> m_perceptualFill;
    // Which colours hard to see get no mark, once read from the settings or chosen.
    std::optional<MarkChoice> m_markChoice;
    // The deficiencies checked for suggestions, once read from the settings or chosen.
    std::optional<std::vector<prismoda::Vision>> m_suggestFor;
    // While set, the settings are not read for the checked visions: an open reads them only
    // once the folder was written, so that a failing settings file fails once per command.
    bool m_holdSettings = false;
};
