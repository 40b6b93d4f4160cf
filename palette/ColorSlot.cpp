/*
 * Refuses a slot number outside 1 to 23 by throwing, even when the question is only whether the
 * slot is fixed.
 */
#include "ColorSlot.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace prismoda {

void checkSlot(int slot)
{
    if (slot < 1 || slot > SlotCount)
        throw std::out_of_range("slot number " + std::to_string(slot) + " is outside 1 to 23");
}

bool isFixedKeySlot(int slot)
{
    checkSlot(slot);
    return std::find(FixedKeySlots.begin(), FixedKeySlots.end(), slot) != FixedKeySlots.end();
}

} // namespace prismoda
