/*
 * Simulates how a colour looks with a colour vision deficiency and measures the contrast between
 * two colours. Both work in linear light: channel bytes are decoded through a table, then either
 * mixed by a matrix and encoded again, or weighted into a luminance. contrastRatioSeenWith joins
 * the two, simulating both colours before comparing them.
 */
#include "Legibility.h"

#include <algorithm>
#include <cmath>

namespace prismoda {

namespace {

// Machado, G. M., Oliveira, M. M. and Fernandes, L. A. F. (2009), "A Physiologically-based
// Model for Simulation of Color Vision Deficiency", IEEE Transactions on Visualization and
// Computer Graphics 15(6), 1291-1298: the matrices for severity 1.0, applied to linear RGB.
constexpr Matrix3 Protanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix3 Deuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix3 Tritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};
// Stands in where a vision has no matrix of its own.
constexpr Matrix3 Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Indexed by the value of Vision, so the order here must match the enumerators.
constexpr std::array<std::string_view, 5> VisionNames{"normal", "protanopia", "deuteranopia",
                                                      "tritanopia", "achromatopsia"};

// Linear light of every channel value, so that a frame of simulation costs table lookups.
const std::array<double, 256> &linearTable()
{
    // Filled on the first call and kept from then on. The sRGB curve is straight near black:
    // channel 10 (0.039) is divided by 12.92, while 11 (0.043) takes the power.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int channel = 0; channel < 256; ++channel) {
            const double value = channel / 255.0;
            values[std::size_t(channel)] =
                value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

// The weights add up to 1, so white has luminance 1 and a grey keeps its own.
double luminanceOfLinear(double red, double green, double blue)
{
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

} // namespace

std::string_view visionName(Vision vision)
{
    return VisionNames[std::size_t(vision)];
}

// The match is exact, case included.
std::optional<Vision> visionNamed(std::string_view name)
{
    for (Vision vision : AllVisions) {
        if (visionName(vision) == name)
            return vision;
    }
    return std::nullopt;
}

const Matrix3 &dichromacyMatrix(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return Protanopia;
    case Vision::Deuteranopia:
        return Deuteranopia;
    case Vision::Tritanopia:
        return Tritanopia;
    case Vision::Normal:
    // Achromatopsia gets the identity here; simulateVision handles it before asking for a matrix.
    case Vision::Achromatopsia:
        break;
    }
    return Identity;
}

double linearFromChannel(std::uint8_t channel)
{
    return linearTable()[channel];
}

std::uint8_t channelFromLinear(double linear)
{
    // The matrices can leave the range: protanopia turns pure green into a red of 1.052583 and
    // pure blue into one of -0.204868.
    const double clamped = std::clamp(linear, 0.0, 1.0);
    const double value =
        clamped <= 0.0031308 ? clamped * 12.92 : 1.055 * std::pow(clamped, 1 / 2.4) - 0.055;
    return std::uint8_t(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

Rgb simulateVision(Rgb color, Vision vision)
{
    // Returns the exact colour without a round trip through linear light.
    if (vision == Vision::Normal)
        return color;
    const std::array<double, 3> linear{linearFromChannel(color.red), linearFromChannel(color.green),
                                       linearFromChannel(color.blue)};
    if (vision == Vision::Achromatopsia) {
        const std::uint8_t grey =
            channelFromLinear(luminanceOfLinear(linear[0], linear[1], linear[2]));
        return {grey, grey, grey};
    }
    const Matrix3 &matrix = dichromacyMatrix(vision);
    std::array<std::uint8_t, 3> seen{};
    for (std::size_t row = 0; row < 3; ++row) {
        seen[row] = channelFromLinear(matrix[row][0] * linear[0] + matrix[row][1] * linear[1] +
                                      matrix[row][2] * linear[2]);
    }
    return {seen[0], seen[1], seen[2]};
}

double relativeLuminance(Rgb color)
{
    return luminanceOfLinear(linearFromChannel(color.red), linearFromChannel(color.green),
                             linearFromChannel(color.blue));
}

double contrastRatio(Rgb first, Rgb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double contrastRatioSeenWith(Rgb first, Rgb second, Vision vision)
{
    return contrastRatio(simulateVision(first, vision), simulateVision(second, vision));
}

} // namespace prismoda
