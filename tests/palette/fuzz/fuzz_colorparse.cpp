// Feeds arbitrary bytes to the colour text parser and checks what must hold whatever they are.

#include "ColorParse.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<prismoda::Rgb> color = prismoda::parseColorText(bytes);

    // Every form is read in any case.
    std::string swapped = bytes;
    for (char &c : swapped) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) && byte < 0x80)
            c = static_cast<char>(std::islower(byte) ? std::toupper(byte) : std::tolower(byte));
    }
    if (prismoda::parseColorText(swapped) != color)
        std::abort();

    // Spaces and line ends around change nothing.
    if (prismoda::parseColorText(" \r\n\t" + bytes + "\n ") != color)
        std::abort();

    // A colour read reads back from its #RRGGBB.
    if (color) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", color->red, color->green, color->blue);
        if (prismoda::parseColorText(hex) != color)
            std::abort();
    }
    return 0;
}
