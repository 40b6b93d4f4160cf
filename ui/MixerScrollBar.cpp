#include "MixerScrollBar.h"

#include <QPainter>
#include <QWheelEvent>

MixerScrollBar::MixerScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    // Scroll bars invert their keys and wheel by default, for scrolling a view's contents.
    setInvertedControls(false);
}

bool MixerScrollBar::event(QEvent *event)
{
    // A tilt to the right comes as a negative horizontal delta; for a value, right means more.
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->angleDelta().y() == 0 && wheel->angleDelta().x() != 0) {
            QWheelEvent flipped(wheel->position(), wheel->globalPosition(), -wheel->pixelDelta(),
                                -wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                                wheel->phase(), wheel->inverted(), wheel->source(),
                                wheel->pointingDevice());
            const bool handled = QScrollBar::event(&flipped);
            event->setAccepted(flipped.isAccepted());
            return handled;
        }
    }
    return QScrollBar::event(event);
}

void MixerScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
