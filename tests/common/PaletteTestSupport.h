#pragma once

#include "GradientFill.h"
#include "Palette.h"
#include "PerceptualFill.h"

#include <QMetaType>
#include <QString>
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

// The slots' markers, one character a slot, as the buttons show them.
inline QString markersOf(const Palette &palette)
{
    QString markers;
    for (int slot = 1; slot <= SlotCount; ++slot)
        markers += QLatin1Char(palette.MarkerOf(slot));
    return markers;
}

inline PaletteSlots slotsOf(const Palette &palette)
{
    PaletteSlots each{};
    for (int slot = 1; slot <= SlotCount; ++slot)
        each[std::size_t(slot - 1)] = ColorSlot{palette.SlotColor(slot), palette.MarkerOf(slot)};
    return each;
}

// What the fill gives for the palette's key slots.
inline PaletteSlots filled(const Palette &palette, FillKind fill)
{
    PaletteSlots each = slotsOf(palette);
    if (fill == FillKind::OkLab)
        PerceptualFill(each);
    else
        GradientFill(each);
    return each;
}

} // namespace prismoda

Q_DECLARE_METATYPE(prismoda::Rgb)
