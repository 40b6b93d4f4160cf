#pragma once

#include <QScrollBar>

class QWheelEvent;

// A horizontal scroll bar for one colour channel. The arrow keys, the wheel turned up and the
// wheel tilted right all make the value larger. A wheel notch moves one single step, whatever
// the desktop's scroll setting; with Ctrl or Shift it moves a page, as Qt's scroll bars do. It
// frames itself in the highlight colour while it has the keyboard focus, which the style does
// not show.
class MixerScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit MixerScrollBar(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Returns whether the bar took the event: false at the end it was turned towards.
    bool stepByWheel(const QWheelEvent &wheel);
    bool pageByWheel(QWheelEvent *wheel);

    // What a high-resolution wheel turned short of a notch, in eighths of a degree.
    int m_wheelRest = 0;
};
