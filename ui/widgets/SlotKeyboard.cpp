/*
 * Takes all the buttons out of the tab chain, then lets setStop give the Tab policy to one at a
 * time, taking it back from the previous one. Clicks, focus changes and arrow keys all lead to
 * setStop, so until one of these or an outside call happens, Tab reaches none of them. The event
 * filter handles the arrows and asks neighbour for the target.
 */
#include "SlotKeyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <cstdlib>
#include <limits>

SlotKeyboard::SlotKeyboard(const QList<QAbstractButton *> &buttons, QObject *parent)
    : QObject(parent), m_buttons(buttons)
{
    for (QAbstractButton *button : m_buttons) {
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        // A click does not focus a button with either policy used here, so FocusIn alone would
        // miss it.
        connect(button, &QAbstractButton::clicked, this, [this, button] { setStop(button); });
    }
}

void SlotKeyboard::setStop(QAbstractButton *button)
{
    if (m_stop && m_stop != button)
        m_stop->setFocusPolicy(Qt::NoFocus);
    m_stop = button;
    m_stop->setFocusPolicy(Qt::TabFocus);
}

bool SlotKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        setStop(static_cast<QAbstractButton *>(watched));
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return QObject::eventFilter(watched, event);
    if (QAbstractButton *next = neighbour(static_cast<QAbstractButton *>(watched), key)) {
        setStop(next);
        next->setFocus(Qt::OtherFocusReason);
    }
    // The arrow is consumed even at an edge, so the button's own arrow handling cannot move the
    // focus.
    return true;
}

// Up and down go to the nearest button of the same column; left and right to the nearest column
// on that side, at the button closest in height.
QAbstractButton *SlotKeyboard::neighbour(const QAbstractButton *from, int key) const
{
    const QPoint origin = from->geometry().center();
    QAbstractButton *best = nullptr;
    long bestDistance = std::numeric_limits<long>::max();
    for (QAbstractButton *button : m_buttons) {
        const QPoint offset = button->geometry().center() - origin;
        const bool sameColumn = offset.x() == 0;
        bool ahead = false;
        long distance = 0;
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            ahead = sameColumn && (key == Qt::Key_Up ? offset.y() < 0 : offset.y() > 0);
            distance = std::labs(offset.y());
            break;
        default:
            ahead = key == Qt::Key_Left ? offset.x() < 0 : offset.x() > 0;
            // Column distance outweighs height: 40 across and 300 down scores 400300, beating 80
            // across on the level at 800000.
            distance = std::labs(offset.x()) * 10000 + std::labs(offset.y());
            break;
        }
        // The starting button has zero offset, so it is never ahead; on a tie the earlier button
        // in the list wins.
        if (ahead && distance < bestDistance) {
            best = button;
            bestDistance = distance;
        }
    }
    return best;
}
