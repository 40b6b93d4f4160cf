#pragma once

#include "ColorSlot.h"

#include <array>
#include <optional>
#include <string_view>

namespace prismoda {

// How a viewer sees colour: normal vision, one of the three dichromacies, or no colour at all.
enum class Vision
{
    Normal,
    Protanopia,
    Deuteranopia,
    Tritanopia,
    Achromatopsia,
};

constexpr std::array<Vision, 5> AllVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                           Vision::Tritanopia, Vision::Achromatopsia};

// A stable name for settings ("normal", "protanopia", ...), and back.
std::string_view visionName(Vision vision);
std::optional<Vision> visionNamed(std::string_view name);

using Matrix3 = std::array<std::array<double, 3>, 3>;

// The matrix that maps linear RGB as seen with normal vision to linear RGB as seen with the
// dichromacy, at full severity; the identity for normal vision. Achromatopsia has none.
const Matrix3 &dichromacyMatrix(Vision vision);

// sRGB channel (0 to 255) to linear light (0 to 1) and back, rounded to the nearest channel.
double linearFromChannel(std::uint8_t channel);
std::uint8_t channelFromLinear(double linear);

// The colour as a viewer with that vision sees it.
Rgb simulateVision(Rgb color, Vision vision);

// Relative luminance and contrast ratio as WCAG 2 defines them: the ratio runs from 1 (equal
// luminance) to 21 (black on white).
double relativeLuminance(Rgb color);
double contrastRatio(Rgb first, Rgb second);

// Below this ratio a graphic object is hard to tell from what lies behind it.
constexpr double LegibleContrast = 3.0;

// The ratio of two colours as a viewer with that vision sees them.
double contrastRatioSeenWith(Rgb first, Rgb second, Vision vision);

} // namespace prismoda
