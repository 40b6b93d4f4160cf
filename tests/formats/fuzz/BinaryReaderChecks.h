// What must hold for a binary palette reader whatever bytes it is given.

#pragma once

#include "PaletteImport.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace prismoda::fuzz {

// Runs a binary palette reader on one input and aborts the process when its result breaks a rule,
// which is how a fuzzer learns of a failure. checkReader takes the reader as a function pointer,
// checks the palette or the error it returns, and puts the strings through isUtf8. It then reads
// the same bytes again and lets sameResult compare both outcomes, so a reader that carries state
// from one call to the next is caught.
inline bool isUtf8(std::string_view text)
{
    std::size_t k = 0;
    while (k < text.size()) {
        const auto lead = static_cast<unsigned char>(text[k]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++k;
            continue;
        }
        if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Since k is below the size here, the subtraction can't wrap, and a sequence cut off by
        // the end is refused before text[k + n] is read.
        if (text.size() - k < length)
            return false;
        for (std::size_t n = 1; n < length; ++n) {
            const auto next = static_cast<unsigned char>(text[k + n]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        // E0 80 80 passes the lead and continuation tests yet decodes to 0, below 0x800, so it is
        // refused as overlong. Length 2 needs no such test, because leads C0 and C1 were already
        // turned away.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)
            return false;
        k += length;
    }
    return true;
}

inline bool sameResult(const ImportResult &a, const ImportResult &b)
{
    if (a.palette.has_value() != b.palette.has_value())
        return false;
    if (!a.palette)
        return a.error == b.error;
    return a.palette->format == b.palette->format && a.palette->name == b.palette->name &&
           a.palette->colors == b.palette->colors && a.palette->colorNames == b.palette->colorNames;
}

inline int checkReader(ImportResult (*reader)(std::string_view), PaletteFormat format,
                       const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const ImportResult result = reader(bytes);

    if (result) {
        const ImportedPalette &palette = *result.palette;
        if (palette.format != format || palette.colors.empty() ||
            palette.colorNames.size() != palette.colors.size() || !isUtf8(palette.name))
            std::abort();
        for (const std::string &name : palette.colorNames) {
            if (!isUtf8(name))
                std::abort();
        }
    } else {
        const ImportError &error = result.error;
        // A position equal to size is allowed, so an error may point just past the last byte.
        if (error.format != format || error.position > size || error.detail.size() > 40 ||
            !isUtf8(error.detail))
            std::abort();
    }

    if (!sameResult(reader(bytes), result))
        std::abort();
    return 0;
}

} // namespace prismoda::fuzz
