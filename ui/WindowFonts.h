#pragma once

#include <QFont>

// The window's font: characters 13 pixels high, leading included, as the layout was made for.
QFont windowFont();
// The slot buttons' font, whose "l" and "n" are a dot and a square.
QFont symbolFont();
