#pragma once

#include "ColorSlot.h"

#include <array>
#include <functional>

namespace prismoda {

using GradientRange = SlotRange;

// Processed in this order; the background slots belong to no range.
constexpr std::array<GradientRange, 2> GradientRanges{SpectrumSlots, OscilloscopeSlots};

// Calls fill(a, b) for each two key slots a < b with only derived slots between them, range
// by range in order, each range from its first slot to its last.
void forEachKeyRun(const PaletteSlots &slots, const std::function<void(int a, int b)> &fill);

// Gives every derived slot of each range the colour on the integer line between the key slots
// on either side of it. Steps are truncated toward zero, so a run never reaches its far end.
void GradientFill(PaletteSlots &slots);

} // namespace prismoda
