#pragma once

#include "Palette.h"

#include <QWidget>

#include <array>
#include <memory>

class FlatButton;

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

    void ShowSlot(int slot);
    void Connect(FlatButton *button, void (TAnalyzer::*handler)());

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TAnalyzer> ui;
    prismoda::Palette m_palette;
    std::array<FlatButton *, prismoda::SlotCount> m_slotButtons{};
    bool m_placed = false;
};

QColor DisplayColor(prismoda::Rgb color);
