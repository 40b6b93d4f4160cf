#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

#include <optional>

class QWidget;

// Whether a program can place its windows on the named platform: Wayland leaves that to the
// compositor. Without a name, the running application's platform.
bool platformPlacesWindows(QStringView platformName);
bool platformPlacesWindows();

// Centres a window, frame included, on the available area of its screen.
void centreOnScreen(QWidget &window);

// Where a window's frame of the given size goes so that it lies inside the available area and
// beside the other window's frame, gap pixels apart: on its right, else on its left, else below,
// else above. nullopt when it fits in none of these.
std::optional<QPoint> besidePosition(QRect mainFrame, QSize frameSize, QRect available, int gap);

// Moves a window beside another, as besidePosition says; leaves it where it is when there is
// no room. Before the window was first shown its frame is estimated from the other's.
void placeBeside(QWidget &window, const QWidget &other);
