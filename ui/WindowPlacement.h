#pragma once

class QWidget;

// Centres a window, frame included, on the available area of its screen.
void centreOnScreen(QWidget &window);

// Moves a window to the right of another where the screen has room for it there.
void placeBeside(QWidget &window, const QWidget &other);
