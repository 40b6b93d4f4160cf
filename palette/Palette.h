#pragma once

#include "ChosenFill.h"
#include "ColorSlot.h"

#include <array>
#include <ostream>

namespace prismoda {

// Throws std::out_of_range for a slot outside 1 to 23.
SlotGroup groupOf(int slot);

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
    // Makes slot current and a key slot, whatever it was; Put is then allowed.
    void EditSlot(int slot);
    // Makes slot current without changing its marker; returns whether Put is now allowed.
    bool MakeCurrent(int slot);
    // Makes a non-fixed slot derived without refilling it; the current slot stays. A fixed
    // slot stays key. Returns whether the slot is derived now.
    bool MakeDerived(int slot);
    // Whether MakeDerived would change the slot: a key slot that is not fixed.
    bool CanMakeDerived(int slot) const;
    // Stores into the current slot whatever its marker, then recomputes the gradients with the
    // fill given.
    void PutColor(Rgb color, FillKind fill = FillKind::Bytes);
    // Recomputes the gradients with the fill given; key slots, markers and the current slot stay.
    void Refill(FillKind fill);
    Rgb CurrentColor() const { return SlotColor(CurrentSlot()); }
    // Every slot takes its colour and becomes a key slot; the current slot stays.
    void LoadAll(const PaletteColors &colors);
    // Every slot takes its colour and marker; the fixed key slots stay key slots and the
    // current slot stays.
    void LoadSlots(const PaletteSlots &slots);
    // Keeps the fewest key slots from which the gradients give every colour back (see
    // prismoda::FindGradients, with the fill given); no colour changes and the current slot
    // stays.
    void FindGradients(FillKind fill = FillKind::Bytes);

    int CurrentSlot() const { return m_currentSlot; }
    Rgb SlotColor(int slot) const { return at(slot).color; }
    SlotMarker MarkerOf(int slot) const { return at(slot).marker; }
    PaletteColors colors() const;

    friend bool operator==(const Palette &, const Palette &) = default;

private:
    ColorSlot &at(int slot);
    const ColorSlot &at(int slot) const;

    PaletteSlots m_slots{};
    int m_currentSlot = 3;
};

std::ostream &operator<<(std::ostream &out, const Palette &palette);

} // namespace prismoda
