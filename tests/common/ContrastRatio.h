/*
 * Reduces a colour to one luminance from its linearised channels and compares two such values, so
 * the result is the same whichever colour comes first.
 */
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Relative luminance and contrast ratio as WCAG 2 defines them.
inline double luminance(const QColor &color)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

inline double contrastRatio(const QColor &first, const QColor &second)
{
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    // White against black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}
