/*
 * Lets Qt Test print colours and palettes through their stream operators when a comparison fails,
 * and builds a palette with predictable contents.
 */
#pragma once

#include "Palette.h"

#include <QMetaType>
#include <QTest>

#include <sstream>

namespace prismoda {

inline char *toString(const Rgb &color)
{
    std::ostringstream text;
    text << color;
    // Qt Test releases this text with delete[], so it has to be a qstrdup copy that outlives the
    // local stream.
    return qstrdup(text.str().c_str());
}

inline char *toString(const Palette &palette)
{
    std::ostringstream text;
    text << palette;
    return qstrdup(text.str().c_str());
}

// A palette unlike the start one in every slot.
inline Palette distinctPalette()
{
    PaletteColors colors{};
    // Slot 3 becomes (30, 252, 3); red would wrap past 255 from k = 26.
    for (int k = 0; k < SlotCount; ++k)
        colors[std::size_t(k)] = Rgb{std::uint8_t(10 * k), std::uint8_t(255 - k), std::uint8_t(k)};
    Palette palette;
    palette.LoadAll(colors);
    return palette;
}

} // namespace prismoda

Q_DECLARE_METATYPE(prismoda::Rgb)
