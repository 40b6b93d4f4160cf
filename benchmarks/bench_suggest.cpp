// Time to find the suggested colour for a colour that is hard to see, with normal vision only
// and with every vision the preview simulates.

#include "SuggestColor.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

using namespace prismoda;

// Draws random colours and keeps those that are not legible until it has 64, so it ends only if
// the background has such colours. The fixed seed repeats the same set on each run.
std::vector<Rgb> hardToSee(Rgb background, std::span<const Vision> visions)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Rgb> colors;
    while (colors.size() < 64) {
        // Braces evaluate their items from left to right, so the three draws always fill the
        // channels in the same order.
        const Rgb color{std::uint8_t(byte(random)), std::uint8_t(byte(random)),
                        std::uint8_t(byte(random))};
        if (!isLegibleOn(color, background, visions))
            colors.push_back(color);
    }
    return colors;
}

void suggest(benchmark::State &state, Rgb background, std::span<const Vision> visions)
{
    // Chosen before the loop, so the search for test colours is not timed.
    const std::vector<Rgb> colors = hardToSee(background, visions);
    // Cycles through the 64 colours, since the time may differ from one to another.
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(suggestLegibleColor(colors[next++ % colors.size()], background, visions));
}

// An empty list adds no simulated vision to the check.
constexpr std::array<Vision, 0> NormalOnly{};
constexpr std::array AllVisions{Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                Vision::Achromatopsia};

void BM_SuggestOnBlackNormal(benchmark::State &state) { suggest(state, {0, 0, 0}, NormalOnly); }
void BM_SuggestOnBlackAll(benchmark::State &state) { suggest(state, {0, 0, 0}, AllVisions); }
void BM_SuggestOnGreyAll(benchmark::State &state) { suggest(state, {90, 90, 100}, AllVisions); }

} // namespace

BENCHMARK(BM_SuggestOnBlackNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SuggestOnBlackAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SuggestOnGreyAll)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
