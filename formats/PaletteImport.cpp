#include "PaletteImport.h"

#include "TextLines.h"

#include <cstdint>

namespace prismoda {

using namespace textlines;

namespace {

std::uint32_t bigEndian16(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    return bigEndian16(bytes, at) << 16 | bigEndian16(bytes, at + 2);
}

// The end of an .aco section of the version given at the offset: its version, its count and
// the entries, ten bytes each and, in version 2, a name of a 32-bit length in UTF-16 units
// after each. 0 when the section does not fit in the bytes.
std::size_t acoSectionEnd(std::string_view bytes, std::size_t at, std::uint32_t version)
{
    if (bytes.size() - at < 4 || bigEndian16(bytes, at) != version)
        return 0;
    const std::uint32_t count = bigEndian16(bytes, at + 2);
    at += 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (bytes.size() - at < 10)
            return 0;
        at += 10;
        if (version == 2) {
            if (bytes.size() - at < 4)
                return 0;
            const std::uint64_t units = bigEndian32(bytes, at);
            at += 4;
            if ((bytes.size() - at) / 2 < units)
                return 0;
            at += std::size_t(units * 2);
        }
    }
    return at;
}

// Version 1 whose entries fill the file or are followed by a version 2 section that does, or a
// version 2 section alone.
bool looksLikeAco(std::string_view bytes)
{
    if (bytes.size() < 4)
        return false;
    const std::uint32_t version = bigEndian16(bytes, 0);
    if (version == 2)
        return acoSectionEnd(bytes, 0, 2) == bytes.size();
    if (version != 1)
        return false;
    const std::size_t end = acoSectionEnd(bytes, 0, 1);
    return end != 0 && (end == bytes.size() || acoSectionEnd(bytes, end, 2) == bytes.size());
}

// Valid UTF-8 without control characters other than white space.
bool isText(std::string_view bytes)
{
    if (!isValidUtf8(bytes))
        return false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && !isWhite(c)) || byte == 0x7F)
            return false;
    }
    return true;
}

bool isActExtension(std::string_view extension)
{
    if (extension.size() != 3)
        return false;
    constexpr std::string_view Act = "act";
    for (std::size_t i = 0; i < 3; ++i) {
        if ((extension[i] | 0x20) != Act[i])
            return false;
    }
    return true;
}

// Whether the first line starts with the text, after the spaces and tabs that the reader
// allows before it.
bool firstLineStarts(std::string_view text, std::string_view start, bool spacesBefore = false)
{
    std::string_view line;
    LineReader lines(text);
    if (!lines.next(line))
        return false;
    while (spacesBefore && !line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    return line.substr(0, start.size()) == start;
}

bool startsWithPaletteLine(std::string_view text)
{
    LineReader lines(text);
    std::string_view line;
    while (lines.next(line)) {
        if (!isBlankLine(line))
            return isPaletteLine(line);
    }
    return false;
}

} // namespace

std::optional<PaletteFormat> detectPaletteFormat(std::string_view bytes, std::string_view extension)
{
    const std::string_view text = withoutByteOrderMark(bytes);
    if (firstLineStarts(text, "GIMP Palette"))
        return PaletteFormat::Gimp;
    if (firstLineStarts(text, "JASC-PAL", true))
        return PaletteFormat::JascPal;
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "PAL ")
        return PaletteFormat::RiffPal;
    if (bytes.substr(0, 4) == "ASEF")
        return PaletteFormat::Ase;
    if (looksLikeAco(bytes))
        return PaletteFormat::Aco;
    if (startsWithPaletteLine(text))
        return PaletteFormat::PaletteFile;
    const bool textual = isText(text);
    if ((bytes.size() == 768 || bytes.size() == 772) && (!textual || isActExtension(extension)))
        return PaletteFormat::Act;
    if (textual)
        return PaletteFormat::ColorList;
    return std::nullopt;
}

} // namespace prismoda
