/*
 * Works out window positions in screen coordinates, frames included. placeBeside gathers the
 * frames and the free area of the other window's screen, and besidePosition picks a spot from
 * these rectangles alone, so it needs no window. Centring takes the window's own screen instead.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int BesideGap = 12;

// The start of a span of the given length that stays within [first, last], as close to want
// as that allows.
int clampedStart(int want, int length, int first, int last)
{
    // QRect's right() and bottom() lie inside the rectangle, hence the + 1: in 0 to 999 a length
    // of 300 starts at 700 at the latest. A length too big for the span would start at first.
    return std::max(first, std::min(want, last - length + 1));
}

QMargins decorationOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

} // namespace

bool platformPlacesWindows(QStringView platformName)
{
    // The prefix also covers longer names such as wayland-egl.
    return !platformName.startsWith(QLatin1String("wayland"));
}

bool platformPlacesWindows()
{
    return platformPlacesWindows(QGuiApplication::platformName());
}

void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        // move() places the frame's corner, not the client area's.
        window.move(frame.topLeft());
    }
}

std::optional<QPoint> besidePosition(QRect mainFrame, QSize frameSize, QRect available, int gap)
{
    if (frameSize.width() > available.width() || frameSize.height() > available.height())
        return std::nullopt;
    const int y =
        clampedStart(mainFrame.top(), frameSize.height(), available.top(), available.bottom());
    const int x =
        clampedStart(mainFrame.left(), frameSize.width(), available.left(), available.right());
    // Tried in order of preference. A main frame from 100 to 499 with a gap of 12 gives x = 512,
    // leaving 500 to 511 free.
    const QPoint candidates[] = {
        {mainFrame.right() + 1 + gap, y},
        {mainFrame.left() - gap - frameSize.width(), y},
        {x, mainFrame.bottom() + 1 + gap},
        {x, mainFrame.top() - gap - frameSize.height()},
    };
    for (const QPoint &topLeft : candidates) {
        if (available.contains(QRect(topLeft, frameSize)))
            return topLeft;
    }
    return std::nullopt;
}

void placeBeside(QWidget &window, const QWidget &other)
{
    const QScreen *screen = other.screen();
    if (!screen)
        return;
    // Qt knows a window's frame only once the window system has shown it.
    const QSize frameSize = window.isVisible() ? window.frameGeometry().size()
                                               : window.size().grownBy(decorationOf(other));
    if (const auto topLeft = besidePosition(other.frameGeometry(), frameSize,
                                            screen->availableGeometry(), BesideGap))
        window.move(*topLeft);
}
