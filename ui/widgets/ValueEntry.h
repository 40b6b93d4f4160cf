#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QScrollBar;

// A whole number from 0 to 255, spaces around it allowed; nothing for any other text.
std::optional<int> channelValue(const QString &text);

// Lets the user type the value of a scroll bar over the label that shows it. A click on the
// label, or F2 or Enter on the scroll bar, opens an editor inside the frame around the label. Enter
// sets the scroll bar to the typed value, or refuses anything but a whole number from 0 to 255 and
// leaves the editor open; Escape, a click elsewhere or the focus moving away closes it unchanged.
class ValueEntry : public QObject
{
    Q_OBJECT

public:
    ValueEntry(QLabel *label, QWidget *frame, QScrollBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Editor;

    void ensureEditor();
    void open();
    void accept();
    void showRefused(bool refused);
    // Hands the focus back to the scroll bar when the editor had it.
    void close();

    QLabel *m_label;
    QWidget *m_frame;
    QScrollBar *m_bar;
    Editor *m_editor = nullptr;
    bool m_open = false;
};
