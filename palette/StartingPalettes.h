#pragma once

#include "BandsMerge.h"
#include "ColorSlot.h"
#include "Legibility.h"

#include <span>
#include <string_view>
#include <vector>

namespace prismoda {

// A palette to start from: the fixed key slots and a few more are keys, and every derived slot
// holds what GradientFill gives from them, so Put on a key refills the rest as expected.
struct StartingPalette
{
    // Stable across versions, for settings and tests.
    std::string_view id;
    // In English; the user interface translates it.
    std::string_view name;
    PaletteSlots colorSlots;
};

// The built-in palettes, in the order they are offered.
std::span<const StartingPalette> startingPalettes();

// What a viewer with the vision cannot read in the palette: the spectrum and trace slots below
// LegibleContrast against the background (slot 1) and the spectrum bands that merge.
struct VisionCheck
{
    Vision vision = Vision::Normal;
    std::vector<int> hardToSee;
    std::vector<MergedBands> merged;

    bool passes() const { return hardToSee.empty() && merged.empty(); }
};

// One check for each of AllVisions, in that order.
std::vector<VisionCheck> checkPalette(const PaletteColors &colors);

} // namespace prismoda
