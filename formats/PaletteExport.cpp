/*
 * Builds the text of a GIMP palette, a CSS rule or a plain hex list from the slot colours and
 * returns it as a string; writing it to disk is left to the caller. Names from outside pass
 * through withoutLineBreaks first, since a line break in one would start a new line in the
 * line-based GIMP format. The CSS and hex forms share hexColor.
 */
#include "PaletteExport.h"

#include "Palette.h"

#include <cstdio>

namespace prismoda {
namespace {

// The name with every control character, C0 and C1, and the Unicode line and paragraph
// separators replaced by one space each.
std::string withoutLineBreaks(std::string_view name)
{
    std::string text;
    text.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Gives 0 past the end, so a sequence cut off there matches no case below and its bytes
        // are copied unchanged.
        const auto next = [&](std::size_t k) {
            return i + k < name.size() ? static_cast<unsigned char>(name[i + k]) : 0;
        };
        if (byte < 0x20 || byte == 0x7f) {
            text += ' ';
        } else if (byte == 0xc2 && next(1) >= 0x80 && next(1) <= 0x9f) {
            // U+0080 to U+009F are two bytes in UTF-8, C2 80 to C2 9F; the extra step skips the
            // second.
            text += ' ';
            i += 1;
        } else if (byte == 0xe2 && next(1) == 0x80 && (next(2) == 0xa8 || next(2) == 0xa9)) {
            // U+2028 and U+2029 are E2 80 A8 and E2 80 A9: three bytes become one space.
            text += ' ';
            i += 2;
        } else {
            text += char(byte);
        }
    }
    return text;
}

std::string hexColor(Rgb color)
{
    // Room for '#', six digits and the closing zero: 255, 136, 0 gives "#FF8800".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

} // namespace

std::string formatGimpPalette(const PaletteColors &colors, std::string_view paletteName,
                              const std::array<std::string, SlotCount> &slotNames)
{
    std::string name = withoutLineBreaks(paletteName);
    // Also catches a name made only of control characters, which are spaces by now.
    if (name.find_first_not_of(' ') == std::string::npos)
        name = "Prismoda";
    // Columns: 0 leaves the width to the editor: the groups of 2, 16 and 5 slots share no
    // column count.
    std::string text = "GIMP Palette\nName: " + name +
                       "\nColumns: 0\n# Slots 1-2 backgrounds, 3-18 spectrum top to bottom, "
                       "19-23 oscilloscope brightest to dimmest\n";
    for (std::size_t i = 0; i < colors.size(); ++i) {
        char rgb[16];
        std::snprintf(rgb, sizeof rgb, "%3d %3d %3d\t", colors[i].red, colors[i].green,
                      colors[i].blue);
        text.append(rgb).append(withoutLineBreaks(slotNames[i])).append("\n");
    }
    return text;
}

std::string cssPropertyName(int slot)
{
    switch (groupOf(slot)) {
    case SlotGroup::Background:
        // Numbers restart at 1 in each group: slot 3 is --spectrum-1, slot 18 --spectrum-16, slot
        // 19 --oscilloscope-1.
        return "--background-" + std::to_string(slot);
    case SlotGroup::Spectrum:
        return "--spectrum-" + std::to_string(slot - 2);
    case SlotGroup::Oscilloscope:
        return "--oscilloscope-" + std::to_string(slot - 18);
    }
    return {};
}

std::string formatCssPalette(const PaletteColors &colors)
{
    std::string text = "/* Prismoda palette: backgrounds, spectrum top to bottom, oscilloscope "
                       "brightest to dimmest */\n:root {\n";
    // Slots count from 1, the colour array from 0.
    for (int slot = 1; slot <= SlotCount; ++slot)
        text.append("  ")
            .append(cssPropertyName(slot))
            .append(": ")
            .append(hexColor(colors[std::size_t(slot - 1)]))
            .append(";\n");
    text.append("}\n");
    return text;
}

std::string formatHexList(const PaletteColors &colors)
{
    std::string text;
    for (const Rgb color : colors)
        text.append(hexColor(color)).append("\n");
    return text;
}

} // namespace prismoda
