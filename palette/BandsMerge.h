#pragma once

#include "ColorSlot.h"
#include "Legibility.h"

#include <span>
#include <vector>

namespace prismoda {

// The least difference in OKLab that shows: CSS Color Module Level 4 takes a deltaEOK of 0.02
// as the just-noticeable difference in its gamut mapping.
constexpr double JustNoticeableDifference = 0.02;

// Colours this far apart with normal vision are told apart at a glance, not only side by side.
constexpr double ClearlyDifferent = 5 * JustNoticeableDifference;

struct SlotColor
{
    int slot = 0;
    Rgb color;
};

struct MergedBands
{
    int first = 0;  // the lower slot number
    int second = 0; // the higher one
    double apartNormally = 0;
    double apartSeen = 0;

    friend bool operator==(const MergedBands &, const MergedBands &) = default;
};

// Every pair of the bands that are clearly different with normal vision but less than a
// just-noticeable difference apart as a viewer with the vision sees them, ordered by their slots.
// Every pair, not only neighbours: a display is read by telling any level from any other, and
// the ends of a gradient are the pair most often confused. Pass the colours of every band drawn
// (the spectrum's slots 3 to 18), not only its key slots: bands between keys merge as well.
std::vector<MergedBands> mergedBands(std::span<const SlotColor> bands, Vision vision);

} // namespace prismoda
