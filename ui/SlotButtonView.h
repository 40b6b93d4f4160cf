#pragma once

#include "Palette.h"

#include <QString>

class FlatButton;

// Group, slot number, kind and colour, such as "Spectrum 4 - derived - #11FFFF".
QString slotDescription(const prismoda::Palette &palette, int slot);

// Shows one slot on its button: the marker as caption, the slot's colour as the caption's
// colour, and its description as tooltip and for screen readers.
void showSlot(FlatButton &button, const prismoda::Palette &palette, int slot);
