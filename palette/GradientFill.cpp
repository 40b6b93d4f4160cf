/*
 * Walks each gradient range from key slot to key slot and rewrites the colours between.
 * forEachKeyRun finds the runs from the markers alone, and FillRun steps through each one.
 */
#include "GradientFill.h"

#include <cstddef>
#include <cstdint>

namespace prismoda {
namespace {

std::uint8_t advance(std::uint8_t value, int step)
{
    return static_cast<std::uint8_t>((value + step) & 0xFF);
}

ColorSlot &at(PaletteSlots &slots, int slot)
{
    return slots[static_cast<std::size_t>(slot - 1)];
}

void FillRun(PaletteSlots &slots, int a, int b)
{
    const Rgb from = at(slots, a).color;
    const Rgb to = at(slots, b).color;
    const int span = b - a;
    // From 0 to 100 over slots 3 to 18 the step is 100 / 15 = 6, so slot 17 gets 84 and the last
    // jump is 16.
    const int redStep = (int(to.red) - int(from.red)) / span;
    const int greenStep = (int(to.green) - int(from.green)) / span;
    const int blueStep = (int(to.blue) - int(from.blue)) / span;

    for (int k = a + 1; k < b; ++k) {
        const Rgb previous = at(slots, k - 1).color;
        at(slots, k).color = {advance(previous.red, redStep), advance(previous.green, greenStep),
                              advance(previous.blue, blueStep)};
    }
}

} // namespace

void forEachKeyRun(const PaletteSlots &slots, const std::function<void(int a, int b)> &fill)
{
    for (const GradientRange &range : GradientRanges) {
        int a = range.first;
        while (a != range.last) {
            int b = a + 1;
            // The last slot of the range ends the run whatever its marker, so b stays inside.
            while (b < range.last && slots[static_cast<std::size_t>(b - 1)].marker != KeyMarker)
                ++b;
            fill(a, b);
            a = b;
        }
    }
}

void GradientFill(PaletteSlots &slots)
{
    forEachKeyRun(slots, [&slots](int a, int b) { FillRun(slots, a, b); });
}

} // namespace prismoda
