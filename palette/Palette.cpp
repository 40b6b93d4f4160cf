/*
 * Keeps the 23 slots and the current slot number, reaching single slots through at(), which checks
 * the number before it indexes. Selecting, editing and deriving change markers but no colours;
 * PutColor and Refill then run the fill over the derived slots. The loads store colours as given,
 * without a fill.
 */
#include "Palette.h"

#include "FindGradients.h"

namespace prismoda {

std::ostream &operator<<(std::ostream &out, const Palette &palette)
{
    out << "current " << palette.CurrentSlot() << ':';
    for (int slot = 1; slot <= SlotCount; ++slot)
        out << ' ' << slot << palette.MarkerOf(slot) << palette.SlotColor(slot);
    return out;
}

SlotGroup groupOf(int slot)
{
    checkSlot(slot);
    if (BackgroundSlots.contains(slot))
        return SlotGroup::Background;
    if (SpectrumSlots.contains(slot))
        return SlotGroup::Spectrum;
    return SlotGroup::Oscilloscope;
}

ColorSlot &Palette::at(int slot)
{
    checkSlot(slot);
    return m_slots[static_cast<std::size_t>(slot - 1)];
}

const ColorSlot &Palette::at(int slot) const
{
    checkSlot(slot);
    return m_slots[static_cast<std::size_t>(slot - 1)];
}

void Palette::Reset()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        at(slot) = ColorSlot{White, isFixedKeySlot(slot) ? KeyMarker : DerivedMarker};
    m_currentSlot = 3;
}

void Palette::Clear()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        at(slot).color = White;
        if (!isFixedKeySlot(slot))
            at(slot).marker = DerivedMarker;
    }
}

bool Palette::SelectSlot(int slot)
{
    // at() throws before anything is changed, so a bad number leaves the current slot and the
    // markers as they were.
    ColorSlot &selected = at(slot);
    m_currentSlot = slot;
    if (!isFixedKeySlot(slot))
        selected.marker = selected.marker == DerivedMarker ? KeyMarker : DerivedMarker;
    return CanPut();
}

bool Palette::MakeCurrent(int slot)
{
    checkSlot(slot);
    m_currentSlot = slot;
    return CanPut();
}

void Palette::EditSlot(int slot)
{
    at(slot).marker = KeyMarker;
    m_currentSlot = slot;
}

bool Palette::MakeDerived(int slot)
{
    if (CanMakeDerived(slot))
        at(slot).marker = DerivedMarker;
    // True also for a slot that was derived already; only a fixed slot gives false.
    return MarkerOf(slot) == DerivedMarker;
}

bool Palette::CanMakeDerived(int slot) const
{
    return !isFixedKeySlot(slot) && MarkerOf(slot) == KeyMarker;
}

void Palette::PutColor(Rgb color, FillKind fill)
{
    // In a derived slot this colour does not last, because the fill that follows computes that
    // slot again from its key slots.
    at(m_currentSlot).color = color;
    FillGradients(m_slots, fill);
}

void Palette::Refill(FillKind fill)
{
    FillGradients(m_slots, fill);
}

void Palette::LoadAll(const PaletteColors &colors)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        at(slot) = ColorSlot{colors[static_cast<std::size_t>(slot - 1)], KeyMarker};
}

void Palette::LoadSlots(const PaletteSlots &slots)
{
    m_slots = slots;
    // The slots given may mark a fixed slot as derived, so the key markers are put back after the
    // copy.
    for (const int slot : FixedKeySlots)
        at(slot).marker = KeyMarker;
}

void Palette::FindGradients(FillKind fill)
{
    // The qualified name is needed: inside the class, FindGradients alone names this method, which
    // hides the free function.
    m_slots = prismoda::FindGradients(m_slots, fill);
}

PaletteColors Palette::colors() const
{
    PaletteColors colors;
    for (int slot = 1; slot <= SlotCount; ++slot)
        colors[static_cast<std::size_t>(slot - 1)] = SlotColor(slot);
    return colors;
}

} // namespace prismoda
