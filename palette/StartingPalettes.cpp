#include "StartingPalettes.h"

#include "GradientFill.h"
#include "Palette.h"

#include <initializer_list>

namespace prismoda {
namespace {

constexpr Rgb hex(unsigned value)
{
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

struct Key
{
    int slot;
    unsigned color;
};

// The keys given, the fixed key slots among them, and the designed fill between them.
PaletteSlots filled(std::initializer_list<Key> keys)
{
    PaletteSlots slots{};
    for (const Key &key : keys)
        slots[std::size_t(key.slot - 1)] = ColorSlot{hex(key.color), KeyMarker};
    GradientFill(slots);
    return slots;
}

// Slot 1 is the background, slot 2 the grid; the spectrum runs from its top band (slot 3) down
// to its bottom one (slot 18), the traces from the newest and brightest (slot 19) to the oldest
// and dimmest (slot 23).
std::vector<StartingPalette> makePalettes()
{
    return {
        {"classic", "Classic analyser",
         filled({{1, 0x000000},
                 {2, 0x404040},
                 {3, 0xFF0000},
                 {11, 0xFFFF00},
                 {18, 0x00FF00},
                 {19, 0x00FF00},
                 {23, 0x00A000}})},
        {"phosphor", "Phosphor green",
         filled({{1, 0x000A00},
                 {2, 0x0F3A14},
                 {3, 0xD0FFD0},
                 {11, 0x40FF60},
                 {18, 0x10A030},
                 {19, 0x80FF90},
                 {23, 0x20A838}})},
        {"amber", "Amber",
         filled({{1, 0x0A0500},
                 {2, 0x3A2400},
                 {3, 0xFFE8B0},
                 {11, 0xFFB000},
                 {18, 0xC07000},
                 {19, 0xFFC850},
                 {23, 0xB87000}})},
        {"ice", "Ice",
         filled({{1, 0x000814},
                 {2, 0x12304A},
                 {3, 0xFFFFFF},
                 {11, 0x90E0FF},
                 {18, 0x3090D0},
                 {19, 0xE0F8FF},
                 {23, 0x4898C0}})},
        {"fire", "Fire",
         filled({{1, 0x000000},
                 {2, 0x401808},
                 {3, 0xFFFFC0},
                 {8, 0xFFE040},
                 {13, 0xFF9000},
                 {18, 0xFF5000},
                 {19, 0xFFF0A0},
                 {23, 0xFF8000}})},
        {"high-contrast", "High contrast",
         filled({{1, 0x000000},
                 {2, 0x808080},
                 {3, 0xFFFFFF},
                 {11, 0xFFD000},
                 {18, 0x40A0FF},
                 {19, 0xFFFFFF},
                 {23, 0xFFFF00}})},
        // The viridis and cividis ramps are sampled from the colour map data published with
        // matplotlib (viridis: van der Walt and Smith; cividis: Nuñez, Anderton and Renslow,
        // "Optimizing colormaps with consideration for color vision deficiency to enable accurate
        // interpretation of scientific data", PLOS ONE, 2018), at 1, 0.8, 0.6 and 0.4 of the
        // map: below 0.4 the maps are too dark to read on black.
        {"viridis", "Viridis",
         filled({{1, 0x000000},
                 {2, 0x303030},
                 {3, 0xFDE725},
                 {8, 0x7AD151},
                 {13, 0x22A884},
                 {18, 0x2A788E},
                 {19, 0xFDE725},
                 {23, 0x22A884}})},
        {"cividis", "Cividis",
         filled({{1, 0x000000},
                 {2, 0x303030},
                 {3, 0xFEE838},
                 {8, 0xC8B866},
                 {13, 0x948E77},
                 {18, 0x666970},
                 {19, 0xFEE838},
                 {23, 0x948E77}})},
    };
}

} // namespace

std::span<const StartingPalette> startingPalettes()
{
    static const std::vector<StartingPalette> palettes = makePalettes();
    return palettes;
}

std::vector<VisionCheck> checkPalette(const PaletteColors &colors)
{
    const auto colorOf = [&colors](int slot) { return colors[std::size_t(slot - 1)]; };
    std::vector<SlotColor> bands;
    for (int slot = 3; slot <= 18; ++slot)
        bands.push_back({slot, colorOf(slot)});

    std::vector<VisionCheck> checks;
    for (const Vision vision : AllVisions) {
        VisionCheck check{vision, {}, mergedBands(bands, vision)};
        for (int slot = 3; slot <= SlotCount; ++slot) {
            if (contrastRatioSeenWith(colorOf(slot), colorOf(1), vision) < LegibleContrast)
                check.hardToSee.push_back(slot);
        }
        checks.push_back(std::move(check));
    }
    return checks;
}

} // namespace prismoda
