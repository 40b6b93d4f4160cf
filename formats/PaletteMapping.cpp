/*
 * Places a list of 2 to 256 colours on the numbered slots of a palette, starting from a copy of
 * the current one. A list of exactly SlotCount colours fills the slots one to one; otherwise the
 * choice decides which slots become keys. The markers must be final before FillGradients runs as
 * the last step.
 */
#include "PaletteMapping.h"

#include "Palette.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace prismoda {
namespace {

constexpr int FirstSpectrumSlot = SpectrumSlots.first;
constexpr int LastSpectrumSlot = SpectrumSlots.last;
constexpr int SpectrumSteps = LastSpectrumSlot - FirstSpectrumSlot; // 15

ColorSlot &at(PaletteSlots &slots, int slot)
{
    // Slots count from 1 and the array from 0, so slot must be at least 1.
    return slots[std::size_t(slot - 1)];
}

// round(numerator / denominator) for positive values, halves up.
std::size_t roundedQuotient(std::size_t numerator, std::size_t denominator)
{
    // For 7 / 2 this gives 16 / 4 = 4. The denominator must not be 0.
    return (2 * numerator + denominator) / (2 * denominator);
}

// Spreads the colours from first to last over the spectrum as key slots; the spectrum slots
// left over become derived.
void spread(PaletteSlots &slots, std::vector<Rgb>::const_iterator first,
            std::vector<Rgb>::const_iterator last)
{
    // There must be at least one colour, as count - 1 is used as a divisor below;
    // mapColorsOntoSlots ensures this.
    const auto count = std::size_t(last - first);
    for (int slot = FirstSpectrumSlot; slot <= LastSpectrumSlot; ++slot)
        at(slots, slot).marker = DerivedMarker;
    if (count == 1) {
        at(slots, FirstSpectrumSlot) = {*first, KeyMarker};
        at(slots, LastSpectrumSlot) = {*first, KeyMarker};
        return;
    }
    const std::size_t steps = SpectrumSteps;
    // With 3 colours the offsets are 0, 8 and 15. Up to 16 colours lie at least one step apart, so
    // no two share a slot.
    if (count <= steps + 1) {
        for (std::size_t i = 0; i < count; ++i) {
            const int slot = FirstSpectrumSlot + int(roundedQuotient(i * steps, count - 1));
            at(slots, slot) = {first[std::ptrdiff_t(i)], KeyMarker};
        }
        return;
    }
    // More colours than slots are sampled evenly, first and last included: of 31 colours every
    // second one is taken.
    for (std::size_t i = 0; i <= steps; ++i)
        at(slots, FirstSpectrumSlot + int(i)) = {
            first[std::ptrdiff_t(roundedQuotient(i * (count - 1), steps))], KeyMarker};
}

} // namespace

std::string_view mapChoiceName(MapChoice choice)
{
    switch (choice) {
    case MapChoice::Spread:
        return "spread";
    case MapChoice::BackgroundAndSpread:
        return "background";
    case MapChoice::InOrder:
        return "order";
    }
    return {};
}

std::optional<MapChoice> mapChoiceNamed(std::string_view name)
{
    // A new choice must be added to this list too, or its name will not be found.
    for (const MapChoice choice :
         {MapChoice::Spread, MapChoice::BackgroundAndSpread, MapChoice::InOrder})
        if (mapChoiceName(choice) == name)
            return choice;
    return std::nullopt;
}

PaletteSlots mapColorsOntoSlots(const std::vector<Rgb> &colors, MapChoice choice, bool reversed,
                                const PaletteSlots &current, FillKind fill)
{
    const std::size_t count = colors.size();
    if (count < MinMappedColors || count > MaxMappedColors)
        throw std::invalid_argument(std::to_string(count) +
                                    " colours cannot be mapped onto the slots: 2 to 256 can");

    PaletteSlots slots = current;
    // Handled before reversed and choice are looked at, so neither has an effect here.
    if (count == SlotCount) {
        for (int slot = 1; slot <= SlotCount; ++slot)
            at(slots, slot) = {colors[std::size_t(slot - 1)], KeyMarker};
        return slots;
    }

    std::vector<Rgb> ordered = colors;
    if (reversed)
        std::reverse(ordered.begin(), ordered.end());

    switch (choice) {
    case MapChoice::Spread:
        spread(slots, ordered.cbegin(), ordered.cend());
        break;
    case MapChoice::BackgroundAndSpread:
        at(slots, 1) = {ordered.front(), KeyMarker};
        // At least two colours came in, so one or more remain for the spectrum.
        spread(slots, ordered.cbegin() + 1, ordered.cend());
        break;
    case MapChoice::InOrder:
        // Surplus colours are dropped; with too few, the remaining slots keep their current
        // colours.
        for (std::size_t i = 0; i < std::min<std::size_t>(count, SlotCount); ++i)
            slots[i] = {ordered[i], KeyMarker};
        break;
    }
    // Only the marker changes here, not the colour.
    for (const int slot : FixedKeySlots)
        at(slots, slot).marker = KeyMarker;
    FillGradients(slots, fill);
    return slots;
}

} // namespace prismoda
