#pragma once

#include <QScrollBar>

// A horizontal scroll bar for one colour channel. The arrow keys, the wheel turned up and the
// wheel tilted right all make the value larger.
class MixerScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit MixerScrollBar(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
