#pragma once

#include "ColorSlot.h"

namespace prismoda {

// Beside GradientFill, over the same ranges and key slots: gives every derived slot the colour
// an even step along the straight line in OKLab between the key slots on either side of it,
// brought into the sRGB gamut at constant lightness and hue and rounded to bytes. Key slots,
// background slots and markers stay as they are.
void PerceptualFill(PaletteSlots &slots);

} // namespace prismoda
