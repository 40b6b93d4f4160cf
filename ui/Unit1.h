#pragma once

#include "CommandActions.h"
#include "FileCommands.h"
#include "Legibility.h"
#include "Palette.h"
#include "PaletteEditor.h"
#include "SoundChoice.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FlatButton;
class LatchGroup;
class PreviewWindow;
class SettingsReport;

namespace prismoda {
class Preferences;
class SettingsStore;
} // namespace prismoda

namespace Ui {
class TAnalyzer;
}

// Where the preview opens: attached to the window's side where the platform cannot place
// windows, beside the window elsewhere.
enum class PreviewPlace
{
    AsPlatformAllows,
    Attached,
    Beside
};

// The main window: the palette as 23 slot buttons, a colour mixer and the commands. It connects
// the controls to the palette editor, the file commands and the preferences; the handlers are
// named after their controls.
class TAnalyzer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnalyzer(QWidget *parent = nullptr,
                       PreviewPlace previewPlace = PreviewPlace::AsPlatformAllows);
    ~TAnalyzer() override;

    // Opens or imports a file given at start; see FileCommands::loadAtStart.
    bool openFileAtStart(const QString &fileName, StartFile how = StartFile::Open);
    // Shows the preview playing choice for this run, as given at start.
    void showPreviewPlaying(const prismoda::SoundChoice &choice);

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
    void connectPreferences();
    // The command as it runs from a control: under the standard error report, and not while a
    // file is read, which lets events run.
    std::function<void()> guarded(std::function<void()> command);
    template <typename Sender, typename Signal>
    void runOn(Sender *sender, Signal signal, std::function<void()> command)
    {
        connect(sender, signal, this, guarded(std::move(command)));
    }

    FlatButton *slotButton(int slot) const;
    QColor mixerColor() const;
    // Sets the three scroll bars as Get does, each raising ColorChange when it moves.
    void setMixer(const QColor &color);
    const prismoda::Palette &palette() const { return m_editor->palette(); }
    // Shows what an edit changed.
    void showChange(PaletteEditor::Changes what, int slot);
    void showSlots();
    // Shows the slot on its button, saying when its colour is hard to see but accepted.
    void showSlotButton(int slot, const std::vector<prismoda::Vision> &visions);
    bool acceptedAsHardToSee(int slot, const std::vector<prismoda::Vision> &visions);
    // The slot's tooltip as it shows, with the suggested colour looked for now.
    QString slotToolTip(int slot);
    // Makes the current slot the slot button that Tab reaches.
    void moveTabStop();
    // Normal vision, the visions checked for suggestions and the vision the preview shows,
    // which the slots are checked against.
    std::vector<prismoda::Vision> legibilityVisions();

    // A slot's own menu and its commands.
    void openSlotMenu(int slot, QPoint globalPosition);
    void editSlotColor(int slot);
    void pasteSlotColor(int slot);
    // Puts the slot's suggested colour into it, as Edit colour and Put would.
    void useSuggestedColor(int slot);
    // Makes the slot current without toggling it, for a mark chosen in the preview.
    void goToSlot(int slot);
    // Remembers whether the slot's colour is accepted as it is; the palette is left as it is.
    void setColorAccepted(int slot, bool accepted);

    void pasteColor();
    void chooseColor();
    void showPreview();
    // The preview, made at its first need.
    PreviewWindow &preview();
    // Remembers the choice and fills the derived slots again with it, as one undo step that
    // restores the colours, not the choice.
    void setPerceptualFill(bool on);

    std::unique_ptr<Ui::TAnalyzer> ui;
    std::array<FlatButton *, prismoda::SlotCount> m_slotButtons{};
    LatchGroup *m_fileButtons = nullptr;
    std::unique_ptr<prismoda::SettingsStore> m_settings;
    std::unique_ptr<prismoda::Preferences> m_preferences;
    std::unique_ptr<SettingsReport> m_settingsReport;
    PaletteEditor *m_editor;
    CommandActions m_actions;
    FileCommands *m_files = nullptr;
    PreviewWindow *m_preview = nullptr;
    bool m_previewAttached;
    bool m_placed = false;
};
