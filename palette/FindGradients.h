#pragma once

#include "ChosenFill.h"
#include "ColorSlot.h"

namespace prismoda {

// The same colours with the fewest key slots from which the fill (the designed GradientFill
// unless told otherwise) gives every colour back: every other slot of a gradient range becomes
// derived. The fixed key slots stay key slots;
// markers never decide anything, so a derived slot whose colour the fill would not give back
// becomes a key slot. Where several smallest sets of key slots exist in a range, the one whose
// key slots come earliest is taken (its slot numbers in order, compared as words are).
PaletteSlots FindGradients(const PaletteSlots &slots, FillKind fill = FillKind::Bytes);

} // namespace prismoda
