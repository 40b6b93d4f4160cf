#pragma once

#include "ColorSlot.h"

#include <array>

namespace prismoda {

using GradientRange = SlotRange;

// Processed in this order; the background slots belong to no range.
constexpr std::array<GradientRange, 2> GradientRanges{SpectrumSlots, OscilloscopeSlots};

// Gives every derived slot of each range the colour on the integer line between the key slots
// on either side of it. Steps are truncated toward zero, so a run never reaches its far end.
void GradientFill(PaletteSlots &slots);

} // namespace prismoda
