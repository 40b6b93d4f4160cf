#pragma once

#include "Palette.h"

#include <QColor>

#include <optional>

class QWidget;

// The colour for Paste colour from the clipboard; nullopt, once the refusal was shown in a
// notice over parent, when there is none.
std::optional<QColor> pastedColor(QWidget *parent);
// Copy colour: the slot's colour as the mixer shows it.
void copySlotColor(const prismoda::Palette &palette, int slot);
void copyPalette(const prismoda::Palette &palette);
