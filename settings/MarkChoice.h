#pragma once

#include "Palette.h"

#include <QList>

#include <array>

namespace prismoda {
class SettingsStore;
}

// Which colours hard to see the user accepts as they are, so that they get no mark: the
// oscilloscope traces as a whole, which are dim on purpose, and any one slot. A choice of the
// view kept in the settings, never a part of the palette.
struct MarkChoice
{
    static constexpr int FirstTraceSlot = prismoda::OscilloscopeSlots.first;

    bool markTraces = true;
    // By slot, from 1.
    std::array<bool, prismoda::SlotCount> acceptedAlone{};

    bool isAcceptedAlone(int slot) const;
    // Alone, or as a trace while the traces are not marked.
    bool isAccepted(int slot) const;
    void setAcceptedAlone(int slot, bool accepted);
    QList<int> acceptedSlots() const;

    friend bool operator==(const MarkChoice &, const MarkChoice &) = default;
};

// The choice kept in the settings. Throws SettingsError.
MarkChoice readMarkChoice(prismoda::SettingsStore &settings);
