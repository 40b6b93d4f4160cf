#pragma once

#include "ChosenFill.h"
#include "ColorSlot.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace prismoda {

// How an imported palette of another count than 23 is placed on the slots.
enum class MapChoice
{
    // The colours become key slots spread evenly along the spectrum, slots 3 to 18, first
    // colour at the top, with the gradients filled between them; more than 16 are sampled
    // evenly, first and last included. The backgrounds and the traces stay as they are.
    Spread,
    // The first colour becomes background 1 (slot 1); the others are spread along the spectrum
    // as Spread does. The other background and the traces stay.
    BackgroundAndSpread,
    // Colour n goes to slot n, as a key slot, up to slot 23; the slots after the last colour
    // stay as they are, and colours after the 23rd are left out.
    InOrder,
};

constexpr std::size_t MinMappedColors = 2;
constexpr std::size_t MaxMappedColors = 256;

// "spread", "background", "order": the names of the command line.
std::string_view mapChoiceName(MapChoice choice);
std::optional<MapChoice> mapChoiceNamed(std::string_view name);

// The slots the colours make of the current ones. Exactly 23 colours load in order as key
// slots, as Open does, whatever the choice. reversed takes the colours last first. Derived
// slots are filled with the fill given; the fixed key slots stay key slots. Throws
// std::invalid_argument for fewer than MinMappedColors or more than MaxMappedColors colours.
PaletteSlots mapColorsOntoSlots(const std::vector<Rgb> &colors, MapChoice choice, bool reversed,
                                const PaletteSlots &current, FillKind fill);

} // namespace prismoda
