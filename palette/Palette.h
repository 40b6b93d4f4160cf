#pragma once

#include <array>
#include <cstdint>
#include <ostream>

namespace prismoda {

constexpr int SlotCount = 23;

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

std::ostream &operator<<(std::ostream &out, const Rgb &color);

constexpr Rgb White{255, 255, 255};

struct ColorSlot
{
    Rgb color = White;
    SlotMarker marker = DerivedMarker;

    friend bool operator==(const ColorSlot &, const ColorSlot &) = default;
};

using PaletteColors = std::array<Rgb, SlotCount>;

enum class SlotGroup
{
    Background,
    Spectrum,
    Oscilloscope
};

constexpr std::array<int, 6> FixedKeySlots{1, 2, 3, 18, 19, 23};

bool isFixedKeySlot(int slot);
// Throws std::out_of_range for a slot outside 1 to 23.
SlotGroup groupOf(int slot);
void checkSlot(int slot);

class Palette
{
public:
    Palette() { Reset(); }

    // All slots white, the default markers, slot 3 current.
    void Reset();
    // All slots white and every non-fixed slot derived; the current slot stays.
    void Clear();
    // Makes slot current and toggles a non-fixed slot between key and derived.
    // Returns whether Put is now allowed.
    bool SelectSlot(int slot);
    bool CanPut() const { return MarkerOf(CurrentSlot()) == KeyMarker; }
    // Stores into the current slot whatever its marker, then recomputes the gradients.
    void PutColor(Rgb color);
    Rgb CurrentColor() const { return SlotColor(CurrentSlot()); }
    // Every slot takes its colour and becomes a key slot; the current slot stays.
    void LoadAll(const PaletteColors &colors);

    int CurrentSlot() const { return m_currentSlot; }
    Rgb SlotColor(int slot) const { return at(slot).color; }
    SlotMarker MarkerOf(int slot) const { return at(slot).marker; }
    PaletteColors colors() const;

    // For the gradient fill, which may change only derived colours.
    void setDerivedColor(int slot, Rgb color);

    friend bool operator==(const Palette &, const Palette &) = default;

private:
    ColorSlot &at(int slot);
    const ColorSlot &at(int slot) const;

    std::array<ColorSlot, SlotCount> m_slots{};
    int m_currentSlot = 3;
};

std::ostream &operator<<(std::ostream &out, const Palette &palette);

} // namespace prismoda
