#pragma once

#include "Legibility.h"

#include <QString>

// The names of the colour visions wherever the program shows them.

// As a menu item with its accelerator, such as "P&rotanopia (no red cones)".
QString visionMenuText(prismoda::Vision vision);
// As words inside a sentence or a list, such as "protanopia" or "normal vision".
QString visionWords(prismoda::Vision vision);
// The preview window's title, which says when the colours are not shown as they are:
// "Prismoda Preview - Protanopia", and "Prismoda Preview" with normal vision.
QString previewTitle(prismoda::Vision vision);
