/*
 * Turns a slot number into its translated display name: the slot's group picks the wording, and
 * both numbers are written in the default locale.
 */
#include "SlotName.h"

#include "Palette.h"

#include <QCoreApplication>
#include <QLocale>

QString slotName(int slot)
{
    const QLocale locale;
    const QString number = locale.toString(slot);
    switch (prismoda::groupOf(slot)) {
    case prismoda::SlotGroup::Background:
        return QCoreApplication::translate("SlotName", "Background %1 (slot %2)")
            .arg(locale.toString(slot - prismoda::BackgroundSlots.first + 1), number);
    // Places count from 1 within the group: with the spectrum starting at slot 3, slot 17 gives 17
    // - 3 + 1 = 15.
    case prismoda::SlotGroup::Spectrum:
        return QCoreApplication::translate("SlotName", "Spectrum %1 (slot %2)")
            .arg(locale.toString(slot - prismoda::SpectrumSlots.first + 1), number);
    case prismoda::SlotGroup::Oscilloscope:
        break;
    }
    return QCoreApplication::translate("SlotName", "Oscilloscope %1 (slot %2)")
        .arg(locale.toString(slot - prismoda::OscilloscopeSlots.first + 1), number);
}
