#pragma once

#include <array>
#include <cstdint>
#include <ostream>

namespace prismoda {

constexpr int SlotCount = 23;

enum class SlotGroup
{
    Background,
    Spectrum,
    Oscilloscope
};

// A run of consecutive slots, first and last included.
struct SlotRange
{
    int first;
    int last;

    constexpr int count() const { return last - first + 1; }
    constexpr bool contains(int slot) const { return slot >= first && slot <= last; }
};

// The backgrounds, the spectrum from its top band to its bottom one and the oscilloscope from
// its brightest trace to its dimmest, in slot order.
constexpr SlotRange BackgroundSlots{1, 2};
constexpr SlotRange SpectrumSlots{3, 18};
constexpr SlotRange OscilloscopeSlots{19, SlotCount};

// A slot's marker is the very character its button shows: "l" draws a dot, "n" a square.
using SlotMarker = char;
constexpr SlotMarker KeyMarker = 'l';
constexpr SlotMarker DerivedMarker = 'n';

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline std::ostream &operator<<(std::ostream &out, const Rgb &color)
{
    return out << '(' << int(color.red) << ", " << int(color.green) << ", " << int(color.blue)
               << ')';
}

constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};

struct ColorSlot
{
    Rgb color = White;
    SlotMarker marker = DerivedMarker;

    friend bool operator==(const ColorSlot &, const ColorSlot &) = default;
};

using PaletteColors = std::array<Rgb, SlotCount>;

// Slot n is element n - 1.
using PaletteSlots = std::array<ColorSlot, SlotCount>;

// Throws std::out_of_range for a slot outside 1 to 23.
void checkSlot(int slot);

// The slots whose marker stays a key marker whatever is put in them.
constexpr std::array<int, 6> FixedKeySlots{1, 2, 3, 18, 19, 23};
bool isFixedKeySlot(int slot);

} // namespace prismoda
