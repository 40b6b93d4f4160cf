#pragma once

#include "ColorSlot.h"

namespace prismoda {

// A colour in the OKLab space: L is the perceived lightness from 0 (black) to 1 (white), a runs
// from green to red and b from blue to yellow. Equal distances look about equally different.
struct OkLab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

// OKLab in polar form: C is the chroma (0 for greys) and h the hue angle in degrees, [0, 360).
struct OkLch
{
    double L = 0;
    double C = 0;
    double h = 0;
};

// Linear-light sRGB, each channel 0 to 1 inside the gamut.
struct LinearRgb
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

OkLab okLabFromLinear(LinearRgb color);
LinearRgb linearFromOkLab(OkLab color);
OkLab okLabFromRgb(Rgb color);

OkLch okLchFromOkLab(OkLab color);
OkLab okLabFromOkLch(OkLch color);

// How different two colours look: their Euclidean distance in OKLab.
double deltaEOK(OkLab first, OkLab second);
double deltaEOK(Rgb first, Rgb second);

// Whether the colour lies inside the sRGB gamut, allowing for rounding in the conversion.
bool inSrgbGamut(OkLab color);

// The colour brought into the sRGB gamut: L is clamped to 0 to 1, then the chroma is reduced
// at constant lightness and hue until the colour fits; a colour inside is returned unchanged.
OkLab gamutMapped(OkLab color);

// The gamut-mapped colour rounded to the nearest sRGB bytes.
Rgb rgbFromOkLab(OkLab color);

} // namespace prismoda
