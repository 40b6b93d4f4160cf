#include "OkLab.h"

#include "Legibility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace prismoda {

namespace {

// Björn Ottosson, "A perceptual color space for image processing" (2020): the matrices from
// linear sRGB to cone responses, from their cube roots to OKLab, and their inverses.
constexpr Matrix3 LinearToLms{{{0.4122214708, 0.5363325363, 0.0514459929},
                               {0.2119034982, 0.6806995451, 0.1073969566},
                               {0.0883024619, 0.2817188376, 0.6299787005}}};
constexpr Matrix3 LmsToLab{{{0.2104542553, 0.7936177850, -0.0040720468},
                            {1.9779984951, -2.4285922050, 0.4505937099},
                            {0.0259040371, 0.7827717662, -0.8086757660}}};
constexpr Matrix3 LabToLms{{{1.0, 0.3963377774, 0.2158037573},
                            {1.0, -0.1055613458, -0.0638541728},
                            {1.0, -0.0894841775, -1.2914855480}}};
constexpr Matrix3 LmsToLinear{{{4.0767416621, -3.3077115913, 0.2309699292},
                               {-1.2684380046, 2.6097574011, -0.3413193965},
                               {-0.0041960863, -0.7034186147, 1.7076147010}}};

// How far outside 0 to 1 a linear channel may lie and still count as inside the gamut: the
// published matrices invert each other to about 1e-7, and one byte near black is 3e-4.
constexpr double GamutTolerance = 1e-6;

std::array<double, 3> times(const Matrix3 &matrix, const std::array<double, 3> &vector)
{
    std::array<double, 3> result{};
    for (std::size_t row = 0; row < 3; ++row) {
        result[row] =
            matrix[row][0] * vector[0] + matrix[row][1] * vector[1] + matrix[row][2] * vector[2];
    }
    return result;
}

bool inGamut(LinearRgb color)
{
    const auto inside = [](double channel) {
        return channel >= -GamutTolerance && channel <= 1 + GamutTolerance;
    };
    return inside(color.red) && inside(color.green) && inside(color.blue);
}

} // namespace

OkLab okLabFromLinear(LinearRgb color)
{
    std::array<double, 3> lms = times(LinearToLms, {color.red, color.green, color.blue});
    for (double &response : lms)
        response = std::cbrt(response);
    const std::array<double, 3> lab = times(LmsToLab, lms);
    return {lab[0], lab[1], lab[2]};
}

LinearRgb linearFromOkLab(OkLab color)
{
    std::array<double, 3> lms = times(LabToLms, {color.L, color.a, color.b});
    for (double &response : lms)
        response = response * response * response;
    const std::array<double, 3> linear = times(LmsToLinear, lms);
    return {linear[0], linear[1], linear[2]};
}

OkLab okLabFromRgb(Rgb color)
{
    return okLabFromLinear({linearFromChannel(color.red), linearFromChannel(color.green),
                            linearFromChannel(color.blue)});
}

OkLch okLchFromOkLab(OkLab color)
{
    double hue = std::atan2(color.b, color.a) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {color.L, std::hypot(color.a, color.b), hue};
}

OkLab okLabFromOkLch(OkLch color)
{
    const double radians = color.h * std::numbers::pi / 180;
    return {color.L, color.C * std::cos(radians), color.C * std::sin(radians)};
}

double deltaEOK(OkLab first, OkLab second)
{
    const double dL = first.L - second.L;
    const double da = first.a - second.a;
    const double db = first.b - second.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

double deltaEOK(Rgb first, Rgb second)
{
    return deltaEOK(okLabFromRgb(first), okLabFromRgb(second));
}

bool inSrgbGamut(OkLab color)
{
    return inGamut(linearFromOkLab(color));
}

OkLab gamutMapped(OkLab color)
{
    if (color.L >= 1)
        return {1, 0, 0};
    if (color.L <= 0)
        return {0, 0, 0};
    if (inSrgbGamut(color))
        return color;
    // Every grey between black and white is inside, so a bisection on the chroma finds the
    // edge of the gamut along this lightness and hue.
    const OkLch polar = okLchFromOkLab(color);
    double inside = 0;
    double outside = polar.C;
    for (int step = 0; step < 60 && outside - inside > 1e-12; ++step) {
        const double middle = (inside + outside) / 2;
        if (inSrgbGamut(okLabFromOkLch({polar.L, middle, polar.h})))
            inside = middle;
        else
            outside = middle;
    }
    return okLabFromOkLch({polar.L, inside, polar.h});
}

Rgb rgbFromOkLab(OkLab color)
{
    const LinearRgb linear = linearFromOkLab(gamutMapped(color));
    return {channelFromLinear(linear.red), channelFromLinear(linear.green),
            channelFromLinear(linear.blue)};
}

} // namespace prismoda
