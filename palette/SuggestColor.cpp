#include "SuggestColor.h"

#include "OkLab.h"

#include <algorithm>
#include <array>
#include <vector>

namespace prismoda {

namespace {

class Search
{
public:
    Search(Rgb color, Rgb background, std::span<const Vision> visions)
        : m_origin(okLabFromRgb(color))
    {
        m_seen.push_back({Vision::Normal, background});
        for (Vision vision : visions) {
            if (vision != Vision::Normal)
                m_seen.push_back({vision, simulateVision(background, vision)});
        }
    }

    bool legible(Rgb color) const
    {
        for (const auto &[vision, background] : m_seen) {
            if (contrastRatio(simulateVision(color, vision), background) < LegibleContrast)
                return false;
        }
        return true;
    }

    double distance(Rgb color) const { return deltaEOK(m_origin, okLabFromRgb(color)); }

    // Keeps color if it is legible and nearer than the best so far.
    bool offer(Rgb color, std::optional<Rgb> &best, double &bestDistance) const
    {
        const double away = distance(color);
        if (best && away >= bestDistance)
            return false;
        if (!legible(color))
            return false;
        best = color;
        bestDistance = away;
        return true;
    }

    // The first legible colour met when the lightness moves away from the original's, at the
    // original's hue with its chroma scaled, brought into the gamut.
    std::optional<Rgb> alongLightness(double direction, double chromaScale) const
    {
        const OkLch polar = okLchFromOkLab(m_origin);
        for (double L = polar.L; L >= -LightnessStep && L <= 1 + LightnessStep;
             L += direction * LightnessStep) {
            const Rgb color = rgbFromOkLab(okLabFromOkLch({L, polar.C * chromaScale, polar.h}));
            if (legible(color))
                return color;
        }
        return std::nullopt;
    }

    // Moves to the nearest legible colour among those a step away in any of the 26 directions
    // while that gets nearer, halving the step when none does.
    Rgb refined(Rgb start) const
    {
        std::optional<Rgb> best = start;
        double bestDistance = distance(start);
        for (int step = 16; step >= 1; step /= 2) {
            bool moved = true;
            while (moved) {
                moved = false;
                const Rgb centre = *best;
                for (int dr = -step; dr <= step; dr += step) {
                    for (int dg = -step; dg <= step; dg += step) {
                        for (int db = -step; db <= step; db += step)
                            moved |= offer(shifted(centre, dr, dg, db), best, bestDistance);
                    }
                }
            }
        }
        // The legible edge runs at a slant to the byte grid: search the nearby box whole.
        bool moved = true;
        while (moved) {
            moved = false;
            const Rgb centre = *best;
            for (int dr = -BoxReach; dr <= BoxReach; ++dr) {
                for (int dg = -BoxReach; dg <= BoxReach; ++dg) {
                    for (int db = -BoxReach; db <= BoxReach; ++db)
                        moved |= offer(shifted(centre, dr, dg, db), best, bestDistance);
                }
            }
        }
        return *best;
    }

private:
    static constexpr double LightnessStep = 0.005;
    static constexpr int BoxReach = 5;

    static Rgb shifted(Rgb color, int dr, int dg, int db)
    {
        const auto channel = [](int value, int by) {
            return std::uint8_t(std::clamp(value + by, 0, 255));
        };
        return {channel(color.red, dr), channel(color.green, dg), channel(color.blue, db)};
    }

    OkLab m_origin;
    std::vector<std::pair<Vision, Rgb>> m_seen;
};

} // namespace

bool isLegibleOn(Rgb color, Rgb background, std::span<const Vision> visions)
{
    if (contrastRatio(color, background) < LegibleContrast)
        return false;
    return std::all_of(visions.begin(), visions.end(), [&](Vision vision) {
        return contrastRatioSeenWith(color, background, vision) >= LegibleContrast;
    });
}

std::optional<Rgb> suggestLegibleColor(Rgb color, Rgb background, std::span<const Vision> visions)
{
    const Search search(color, background, visions);
    if (search.legible(color))
        return color;

    // Starting points: lighter and darker at the same hue, less colourful, and the nearest
    // legible colour of a coarse grid over the whole cube, which finds every region that is
    // legible at all.
    std::vector<Rgb> starts;
    for (double chromaScale : {1.0, 0.5, 0.0}) {
        for (double direction : {1.0, -1.0}) {
            if (const std::optional<Rgb> found = search.alongLightness(direction, chromaScale))
                starts.push_back(*found);
        }
    }
    std::optional<Rgb> nearestOnGrid;
    double gridDistance = 0;
    for (int red = 0; red <= 255; red += 17) {
        for (int green = 0; green <= 255; green += 17) {
            for (int blue = 0; blue <= 255; blue += 17) {
                search.offer({std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)},
                             nearestOnGrid, gridDistance);
            }
        }
    }
    if (nearestOnGrid)
        starts.push_back(*nearestOnGrid);

    std::optional<Rgb> best;
    double bestDistance = 0;
    for (Rgb start : starts)
        search.offer(search.refined(start), best, bestDistance);
    return best;
}

} // namespace prismoda
