/*
 * Tests each pair of bands twice, by its distance as given and by its distance after
 * simulateVision, and reports the pairs whose difference all but vanishes.
 */
#include "BandsMerge.h"

#include "OkLab.h"

#include <algorithm>

namespace prismoda {

std::vector<MergedBands> mergedBands(std::span<const SlotColor> bands, Vision vision)
{
    // Sorting a copy leaves the caller's span alone and, with i below j, puts the lower slot
    // first.
    std::vector<SlotColor> sorted(bands.begin(), bands.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const SlotColor &a, const SlotColor &b) { return a.slot < b.slot; });

    std::vector<MergedBands> merged;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
            const double apartNormally = deltaEOK(sorted[i].color, sorted[j].color);
            // At 0.09 apart the pair is skipped before any simulation.
            if (apartNormally < ClearlyDifferent)
                continue;
            const double apartSeen = deltaEOK(simulateVision(sorted[i].color, vision),
                                              simulateVision(sorted[j].color, vision));
            if (apartSeen < JustNoticeableDifference)
                merged.push_back({sorted[i].slot, sorted[j].slot, apartNormally, apartSeen});
        }
    }
    return merged;
}

} // namespace prismoda
