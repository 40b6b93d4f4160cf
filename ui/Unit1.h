#pragma once

#include "Palette.h"
#include "RememberedFolder.h"

#include <QWidget>

#include <array>
#include <memory>

class FlatButton;
class QFileDialog;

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

    // Shows a file dialog in the remembered folder; the chosen file, or empty when cancelled.
    QString ChooseFile(QFileDialog *dialog);

    void ShowSlot(int slot);
    void Connect(FlatButton *button, void (TAnalyzer::*handler)());

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TAnalyzer> ui;
    prismoda::Palette m_palette;
    std::array<FlatButton *, prismoda::SlotCount> m_slotButtons{};
    std::unique_ptr<prismoda::SettingsStore> m_settings;
    prismoda::RememberedFolder m_folder;
    QFileDialog *OpenDialog = nullptr;
    QFileDialog *SaveDialog = nullptr;
    bool m_placed = false;
};

QColor DisplayColor(prismoda::Rgb color);
