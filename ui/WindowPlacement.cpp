#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

void placeBeside(QWidget &window, const QWidget &other)
{
    const QRect beside(other.frameGeometry().topRight() + QPoint(12, 0), window.size());
    if (other.screen() && other.screen()->availableGeometry().contains(beside))
        window.move(beside.topLeft());
}
