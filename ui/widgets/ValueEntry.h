#pragma once

#include "ColorSlot.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QScrollBar;

// A whole number from 0 to 255, spaces around it allowed; nothing for any other text.
std::optional<int> channelValue(const QString &text);
// A whole colour in one of the forms of prismoda::parseColorText (ColorParse.h), such as
// "#ff8800", "rgb(255, 136, 0)" or "orange", spaces around it allowed; nothing for any other
// text, and nothing for digits alone, which are a value.
std::optional<prismoda::Rgb> typedColor(const QString &text);

// Lets the user type the value of a scroll bar over the label that shows it. A click on the
// label, or F2 or Enter on the scroll bar, opens an editor inside the frame around the label.
// Enter, Tab, Shift+Tab and a click elsewhere in the window set the scroll bar to the typed value,
// as a spin box does, or refuse anything but a whole number from 0 to 255 and leave the editor
// open; Tab then stays in the editor, and the click acts nowhere. A command's shortcut and the
// focus moving away by other means set a valid value too; focus taken away from a refused one
// closes the editor unchanged, as Escape always does. Switching windows leaves it open.
// Given the mixer's three scroll bars, a whole colour typed sets all three.
class ValueEntry : public QObject
{
    Q_OBJECT

public:
    ValueEntry(QLabel *label, QWidget *frame, QScrollBar *bar);

    void setColorBars(QScrollBar *red, QScrollBar *green, QScrollBar *blue);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Editor;

    void ensureEditor();
    void open();
    // Sets the typed value and closes the editor; false when the value is refused.
    bool accept();
    void showRefused(bool refused);
    void showRefusalTip();
    // Hands the focus back to the scroll bar when the editor had it.
    void close();

    QLabel *m_label;
    QWidget *m_frame;
    QScrollBar *m_bar;
    std::array<QScrollBar *, 3> m_colorBars{};
    Editor *m_editor = nullptr;
    bool m_open = false;
    // A click elsewhere was refused; its release goes nowhere either.
    bool m_refusedClick = false;
};
