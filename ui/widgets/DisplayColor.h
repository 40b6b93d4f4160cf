#pragma once

#include "Palette.h"

#include <QColor>

#include <cstdint>

// The colour a slot shows on screen.
inline QColor displayColor(prismoda::Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

// The palette colour of a colour on screen; its alpha is dropped.
inline prismoda::Rgb paletteColor(const QColor &color)
{
    return prismoda::Rgb{std::uint8_t(color.red()), std::uint8_t(color.green()),
                         std::uint8_t(color.blue())};
}
