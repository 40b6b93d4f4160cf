#pragma once

#include "ColorText.h"
#include "Palette.h"
#include "RememberedFolder.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class FlatButton;
class PreviewWindow;
class QAction;
class QFileDialog;
class QMimeData;
class QUndoStack;

namespace prismoda {
class SettingsStore;
}

namespace Ui {
class TAnalyzer;
}

// The main window: the palette as 23 slot buttons, a colour mixer and the commands.
class TAnalyzer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnalyzer(QWidget *parent = nullptr);
    ~TAnalyzer() override;

    const prismoda::Palette &palette() const { return m_palette; }
    FlatButton *slotButton(int slot) const;
    QColor mixerColor() const;
    QUndoStack *undoStack() const { return m_undo; }
    // The live preview, once it was opened.
    PreviewWindow *previewWindow() const { return m_preview; }

    // What an undo step restores: the palette and whether Put is allowed.
    struct PaletteState
    {
        prismoda::Palette palette;
        bool putEnabled = true;
        friend bool operator==(const PaletteState &, const PaletteState &) = default;
    };

signals:
    // After every change of the palette, undo and redo included.
    void paletteChanged();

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

    void CopyColor();
    void PasteColor();
    void CopyPalette();
    void PastePalette();
    void ChooseColor();
    void ShowPreview();

    // Shows a file dialog in the remembered folder; the chosen file, or empty when cancelled.
    QString ChooseFile(QFileDialog *dialog);
    // Opens a palette file as Open does once its dialog has closed.
    void OpenFile(const QString &fileName);
    void LoadPalette(const prismoda::PaletteColors &colors);
    // Sets the three scroll bars as Get does, each raising ColorChange when it moves.
    void SetMixer(const QColor &color);

    void ShowSlot(int slot);
    void DescribeSlot(int slot);
    PaletteState State() const;
    void ApplyState(const PaletteState &state);
    // Makes one undo step of what changed since before, if anything did.
    void Record(const QString &text, const PaletteState &before);
    void Connect(FlatButton *button, void (TAnalyzer::*handler)());
    QAction *AddAction(const QString &name, const QString &text,
                       const QList<QKeySequence> &shortcuts);
    // An action whose command runs under the standard error report.
    QAction *AddCommand(const QString &name, const QString &text,
                        const QList<QKeySequence> &shortcuts, const std::function<void()> &command);
    void CreateCommands();
    void UpdatePasteCommands();
    void NameControls();
    static QString DroppedFile(const QMimeData *data);

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::unique_ptr<Ui::TAnalyzer> ui;
    prismoda::Palette m_palette;
    std::array<FlatButton *, prismoda::SlotCount> m_slotButtons{};
    std::unique_ptr<prismoda::SettingsStore> m_settings;
    prismoda::RememberedFolder m_folder;
    QFileDialog *OpenDialog = nullptr;
    QFileDialog *SaveDialog = nullptr;
    QUndoStack *m_undo = nullptr;
    QAction *UndoAction = nullptr;
    QAction *RedoAction = nullptr;
    QAction *CopyColorAction = nullptr;
    QAction *PasteColorAction = nullptr;
    QAction *CopyPaletteAction = nullptr;
    QAction *PastePaletteAction = nullptr;
    QAction *ChooseColorAction = nullptr;
    QAction *OpenAction = nullptr;
    QAction *SaveAction = nullptr;
    QAction *PreviewAction = nullptr;
    PreviewWindow *m_preview = nullptr;
    bool m_placed = false;
};
