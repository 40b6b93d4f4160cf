#pragma once

#include "ColorSlot.h"

namespace prismoda {

// How the derived slots are filled between the key slots.
enum class FillKind
{
    // GradientFill: integer steps in the file's bytes, the designed fill.
    Bytes,
    // PerceptualFill: even steps in OKLab.
    OkLab
};

// Runs GradientFill or PerceptualFill, as kind says.
void FillGradients(PaletteSlots &slots, FillKind kind);

} // namespace prismoda
