/*
 * Combines one flag per slot with a switch for all the traces, both loaded from the settings.
 */
#include "MarkChoice.h"

#include "SettingsStore.h"

bool MarkChoice::isAcceptedAlone(int slot) const
{
    // Testing the range first keeps slot 0 or 24 from indexing outside the array.
    return slot >= 1 && slot <= prismoda::SlotCount && acceptedAlone[std::size_t(slot - 1)];
}

bool MarkChoice::isAccepted(int slot) const
{
    return isAcceptedAlone(slot) || (!markTraces && slot >= FirstTraceSlot);
}

void MarkChoice::setAcceptedAlone(int slot, bool accepted)
{
    prismoda::checkSlot(slot);
    acceptedAlone[std::size_t(slot - 1)] = accepted;
}

// In ascending order, without the traces that are accepted only through markTraces.
QList<int> MarkChoice::acceptedSlots() const
{
    QList<int> slotNumbers;
    for (int slot = 1; slot <= prismoda::SlotCount; ++slot) {
        if (isAcceptedAlone(slot))
            slotNumbers.append(slot);
    }
    return slotNumbers;
}

MarkChoice readMarkChoice(prismoda::SettingsStore &settings)
{
    MarkChoice choice;
    choice.markTraces = settings.readMarkTraces();
    for (const int slot : settings.readAcceptedMarks()) {
        // Stored numbers out of range are skipped; repeats set the same flag again.
        if (slot >= 1 && slot <= prismoda::SlotCount)
            choice.setAcceptedAlone(slot, true);
    }
    return choice;
}
