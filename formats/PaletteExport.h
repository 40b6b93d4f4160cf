#pragma once

#include "ColorSlot.h"

#include <array>
#include <string>
#include <string_view>

namespace prismoda {

// What Export writes.
enum class ExportFormat
{
    PaletteFile, // the program's own 23-line file, as Save writes it
    Gimp,        // GIMP palette, each colour named by its slot
    Css,         // CSS custom properties in :root
    HexList,     // "#RRGGBB", one a line
    Png,         // a strip of 23 swatches (written by the window's layer: it needs an image)
};

// "GIMP Palette", "Name: " the name, "Columns: ", a comment, then "R G B<tab>slot name" for the
// 23 slots in order; LF line ends. Line breaks and control characters in the names are
// replaced by spaces. UTF-8.
std::string formatGimpPalette(const PaletteColors &colors, std::string_view paletteName,
                              const std::array<std::string, SlotCount> &slotNames);
// A comment, then ":root {", "  --background-1: #RRGGBB;" ... "--spectrum-1" to
// "--spectrum-16", "--oscilloscope-1" to "--oscilloscope-5", and "}". LF line ends.
std::string formatCssPalette(const PaletteColors &colors);
// The CSS custom property names of the slots, from "--background-1" to "--oscilloscope-5".
std::string cssPropertyName(int slot);
// "#RRGGBB" in capitals, one a line, LF line ends.
std::string formatHexList(const PaletteColors &colors);

} // namespace prismoda
