#pragma once

#include <QScrollBar>

// A horizontal scroll bar for one colour channel. The arrow keys, the wheel turned up and the
// wheel tilted right all make the value larger. It frames itself in the highlight colour while
// it has the keyboard focus, which the style does not show.
class MixerScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit MixerScrollBar(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
