#include "GradientFill.h"

#include "Palette.h"

#include <cstdint>

namespace prismoda {
namespace {

std::uint8_t advance(std::uint8_t value, int step)
{
    return static_cast<std::uint8_t>((value + step) & 0xFF);
}

void FillRun(Palette &palette, int a, int b)
{
    const Rgb from = palette.SlotColor(a);
    const Rgb to = palette.SlotColor(b);
    const int span = b - a;
    const int redStep = (int(to.red) - int(from.red)) / span;
    const int greenStep = (int(to.green) - int(from.green)) / span;
    const int blueStep = (int(to.blue) - int(from.blue)) / span;

    for (int k = a + 1; k < b; ++k) {
        const Rgb previous = palette.SlotColor(k - 1);
        palette.setDerivedColor(k,
                                {advance(previous.red, redStep), advance(previous.green, greenStep),
                                 advance(previous.blue, blueStep)});
    }
}

} // namespace

void GradientFill(Palette &palette)
{
    for (const GradientRange &range : GradientRanges) {
        int a = range.first;
        while (a != range.last) {
            int b = a + 1;
            while (b < range.last && palette.MarkerOf(b) != KeyMarker)
                ++b;
            FillRun(palette, a, b);
            a = b;
        }
    }
}

} // namespace prismoda
