#pragma once

// What must hold for any result of an importer, whatever bytes it was given.

#include "FormatTable.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzing {

// A plain check of UTF-8, written apart from the readers' own: lead bytes, the count of
// continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int more = -1;
        if (lead < 0x80)
            more = 0;
        else if (lead >= 0xC2 && lead < 0xE0)
            more = 1;
        else if (lead >= 0xE0 && lead < 0xF0)
            more = 2;
        else if (lead >= 0xF0 && lead < 0xF5)
            more = 3;
        if (more < 0 || text.size() - i <= std::size_t(more))
            return false;
        std::uint32_t code = more == 0 ? lead : lead & (0x3Fu >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3Fu);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += std::size_t(more) + 1;
    }
    return true;
}

inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The invariants of one result of the given format's reader.
inline void checkResult(const prismoda::ImportResult &result, prismoda::PaletteFormat format)
{
    using prismoda::ImportProblem;
    if (result) {
        const prismoda::ImportedPalette &palette = *result.palette;
        require(palette.format == format);
        require(!palette.colors.empty());
        require(palette.colorNames.size() == palette.colors.size());
        if (prismoda::isTextFormat(format)) {
            require(isUtf8(palette.name));
            for (const std::string &name : palette.colorNames)
                require(isUtf8(name) &&
                        name.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos);
        }
        return;
    }
    const prismoda::ImportError &error = result.error;
    require(error.format == format);
    require(error.detail.size() <= 40 && isUtf8(error.detail));
    switch (error.problem) {
    case ImportProblem::TooLarge:
    case ImportProblem::NotRecognised:
    case ImportProblem::NoColors:
        require(error.position == 0);
        break;
    default:
        // Lines count from 1.
        require(!prismoda::isTextFormat(format) || error.position >= 1);
        break;
    }
}

inline bool sameResult(const prismoda::ImportResult &a, const prismoda::ImportResult &b)
{
    if (bool(a) != bool(b))
        return false;
    if (!a)
        return a.error == b.error;
    return a.palette->format == b.palette->format && a.palette->name == b.palette->name &&
           a.palette->colors == b.palette->colors && a.palette->colorNames == b.palette->colorNames;
}

// The text with each LF made CR LF, when it holds no CR: the lines stay the same.
inline std::string withCrLf(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

// Checks a text reader: its invariants, the same result a second time, and the same result with
// a byte order mark before the bytes and with CR LF line ends.
template <typename Reader>
void checkTextReader(Reader read, prismoda::PaletteFormat format, std::string_view bytes)
{
    const prismoda::ImportResult result = read(bytes);
    checkResult(result, format);
    require(sameResult(read(bytes), result));
    if (bytes.substr(0, 3) != "\xEF\xBB\xBF" && bytes.size() + 3 <= prismoda::MaxImportBytes)
        require(sameResult(read("\xEF\xBB\xBF" + std::string(bytes)), result));
    if (bytes.find('\r') == std::string_view::npos) {
        const std::string crLf = withCrLf(bytes);
        if (crLf.size() <= prismoda::MaxImportBytes)
            require(sameResult(read(crLf), result));
    }
}

} // namespace fuzzing
