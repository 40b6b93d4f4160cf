#pragma once

#include "Palette.h"

#include <QString>

class FlatButton;

// The slot's name, kind and colour, and for every slot but the background its contrast ratio
// against the background, such as
// "Spectrum 2 (slot 4), derived colour #11FFFF, 1.3:1 against the background, hard to see".
QString slotDescription(const prismoda::Palette &palette, int slot);

// Shows one slot on its button: the marker as caption, the slot's colour as the caption's
// colour, and its description as tooltip and for screen readers.
void showSlot(FlatButton &button, const prismoda::Palette &palette, int slot);
