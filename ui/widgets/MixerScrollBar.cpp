#include "MixerScrollBar.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

MixerScrollBar::MixerScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    // Scroll bars invert their keys and wheel by default, for scrolling a view's contents.
    setInvertedControls(false);
}

bool MixerScrollBar::event(QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QScrollBar::event(event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (wheel->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        m_wheelRest = 0;
        return pageByWheel(wheel);
    }
    wheel->setAccepted(stepByWheel(*wheel));
    return true;
}

bool MixerScrollBar::stepByWheel(const QWheelEvent &wheel)
{
    // A tilt to the right comes as a negative horizontal delta; for a value, right means more.
    const QPoint angle = wheel.angleDelta();
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? -angle.x() : angle.y();
    if (delta == 0)
        return false;
    if (!(delta > 0 ? value() < maximum() : value() > minimum())) {
        m_wheelRest = 0;
        return false;
    }
    // Turning back starts afresh rather than first undoing what was left over.
    if ((m_wheelRest > 0 && delta < 0) || (m_wheelRest < 0 && delta > 0))
        m_wheelRest = 0;
    m_wheelRest += delta;
    const int notches = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRest -= notches * QWheelEvent::DefaultDeltasPerStep;
    const int steps = std::clamp(notches * singleStep(), -pageStep(), pageStep());
    if (steps != 0)
        setSliderPosition(value() + steps);
    return true;
}

bool MixerScrollBar::pageByWheel(QWheelEvent *wheel)
{
    if (wheel->angleDelta().y() != 0 || wheel->angleDelta().x() == 0)
        return QScrollBar::event(wheel);
    // Qt's scroll bar takes a tilt to the right as less.
    QWheelEvent flipped(wheel->position(), wheel->globalPosition(), -wheel->pixelDelta(),
                        -wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                        wheel->inverted(), wheel->source(), wheel->pointingDevice());
    const bool handled = QScrollBar::event(&flipped);
    wheel->setAccepted(flipped.isAccepted());
    return handled;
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
