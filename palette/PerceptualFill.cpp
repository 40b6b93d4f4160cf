/*
 * Blends each run between two keys in OKLab and writes only the slots between them.
 */
#include "PerceptualFill.h"

#include "GradientFill.h"
#include "OkLab.h"

#include <cstddef>

namespace prismoda {
namespace {

ColorSlot &at(PaletteSlots &slots, int slot)
{
    return slots[static_cast<std::size_t>(slot - 1)];
}

void FillRun(PaletteSlots &slots, int a, int b)
{
    const OkLab from = okLabFromRgb(at(slots, a).color);
    const OkLab to = okLabFromRgb(at(slots, b).color);
    const double span = b - a;
    // Both ends stay out of the loop, so keys keep their exact bytes.
    for (int k = a + 1; k < b; ++k) {
        // From key 3 to key 11, slot 5 gets t = 2 / 8 = 0.25.
        const double t = (k - a) / span;
        at(slots, k).color =
            rgbFromOkLab({from.L + t * (to.L - from.L), from.a + t * (to.a - from.a),
                          from.b + t * (to.b - from.b)});
    }
}

} // namespace

void PerceptualFill(PaletteSlots &slots)
{
    forEachKeyRun(slots, [&slots](int a, int b) { FillRun(slots, a, b); });
}

} // namespace prismoda
