/*
 * Builds a translatable label from the slot's group, with both numbers formatted for the default
 * locale.
 */
#include "SlotName.h"

#include "Palette.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr int FirstSpectrumSlot = 3;
constexpr int FirstOscilloscopeSlot = 19;

} // namespace

QString slotName(int slot)
{
    const QLocale locale;
    const QString number = locale.toString(slot);
    switch (prismoda::groupOf(slot)) {
    // This group's place equals its slot number, so nothing is subtracted.
    case prismoda::SlotGroup::Background:
        return QCoreApplication::translate("SlotName", "Background %1 (slot %2)")
            .arg(locale.toString(slot), number);
    case prismoda::SlotGroup::Spectrum:
        return QCoreApplication::translate("SlotName", "Spectrum %1 (slot %2)")
            .arg(locale.toString(slot - FirstSpectrumSlot + 1), number);
    case prismoda::SlotGroup::Oscilloscope:
        break;
    }
    // Placed after the switch so that every path returns; slot 19 gives 1 and slot 23 gives 5.
    return QCoreApplication::translate("SlotName", "Oscilloscope %1 (slot %2)")
        .arg(locale.toString(slot - FirstOscilloscopeSlot + 1), number);
}
