/*
 * Routes a palette to one of two fills; anything but OkLab gets GradientFill.
 */
#include "ChosenFill.h"

#include "GradientFill.h"
#include "PerceptualFill.h"

namespace prismoda {

void FillGradients(PaletteSlots &slots, FillKind kind)
{
    if (kind == FillKind::OkLab)
        PerceptualFill(slots);
    else
        GradientFill(slots);
}

} // namespace prismoda
