#include "FindGradients.h"

#include "GradientFill.h"

#include <array>
#include <cstddef>
#include <limits>

namespace prismoda {
namespace {

ColorSlot &at(PaletteSlots &slots, int slot)
{
    return slots[static_cast<std::size_t>(slot - 1)];
}

const ColorSlot &at(const PaletteSlots &slots, int slot)
{
    return slots[static_cast<std::size_t>(slot - 1)];
}

// Whether the fill between key slots a and b gives back every colour between them. The run
// depends only on the colours at its ends, so the other markers do not matter.
bool fillGivesBack(const PaletteSlots &slots, int a, int b, FillKind fill)
{
    for (int k = a + 1; k < b; ++k) {
        if (isFixedKeySlot(k))
            return false;
    }
    PaletteSlots filled = slots;
    at(filled, a).marker = KeyMarker;
    for (int k = a + 1; k < b; ++k)
        at(filled, k).marker = DerivedMarker;
    at(filled, b).marker = KeyMarker;
    FillGradients(filled, fill);
    for (int k = a + 1; k < b; ++k) {
        if (at(filled, k).color != at(slots, k).color)
            return false;
    }
    return true;
}

void findKeys(const PaletteSlots &slots, const GradientRange &range, FillKind fill,
              PaletteSlots &found)
{
    constexpr int None = std::numeric_limits<int>::max();
    // keysFrom[k]: the fewest key slots from k to the end of the range, k being one.
    std::array<int, SlotCount + 1> keysFrom{};
    keysFrom.fill(None);
    keysFrom[std::size_t(range.last)] = 1;
    for (int a = range.last - 1; a >= range.first; --a) {
        for (int b = a + 1; b <= range.last; ++b) {
            const int keys = keysFrom[std::size_t(b)];
            if (keys != None && keys + 1 < keysFrom[std::size_t(a)] &&
                fillGivesBack(slots, a, b, fill))
                keysFrom[std::size_t(a)] = keys + 1;
        }
    }

    // The nearest next key that still allows the fewest gives the earliest set.
    for (int k = range.first; k <= range.last; ++k)
        at(found, k).marker = DerivedMarker;
    int a = range.first;
    at(found, a).marker = KeyMarker;
    while (a != range.last) {
        int b = a + 1;
        while (keysFrom[std::size_t(b)] != keysFrom[std::size_t(a)] - 1 ||
               !fillGivesBack(slots, a, b, fill))
            ++b;
        at(found, b).marker = KeyMarker;
        a = b;
    }
}

} // namespace

PaletteSlots FindGradients(const PaletteSlots &slots, FillKind fill)
{
    PaletteSlots found = slots;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (isFixedKeySlot(slot))
            at(found, slot).marker = KeyMarker;
    }
    for (const GradientRange &range : GradientRanges)
        findKeys(slots, range, fill, found);
    return found;
}

} // namespace prismoda
