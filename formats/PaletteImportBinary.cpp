// The binary readers: RIFF PAL, colour tables (.act), colour swatches (.aco) and swatch
// exchange files (.ase). Every read goes through Reader, which never looks past the bytes given.

#include "PaletteImport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <variant>

namespace prismoda {

namespace {

constexpr std::size_t MaxDetailBytes = 40;

// The bytes given, read at offsets that are checked before every read.
class Reader
{
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    // The accessors below make no check of their own, so a caller must have had a true answer from
    // here, or an equivalent size test, for the bytes it is about to read.
    bool fits(std::size_t offset, std::size_t count) const
    {
        // Subtracts instead of adding, so a huge count from the file can't wrap round: with 12
        // bytes, offset 8 and count 0xFFFFFFFF, the test is against 4 and fails. The offset is
        // compared first because the subtraction would wrap if it lay past the end.
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    std::uint8_t u8(std::size_t offset) const { return std::uint8_t(bytes_[offset]); }
    std::uint16_t u16le(std::size_t offset) const
    {
        return std::uint16_t(u8(offset) | u8(offset + 1) << 8);
    }
    std::uint32_t u32le(std::size_t offset) const
    {
        // Both halves are widened to 32 bits before the shift; a 16-bit value would be promoted to
        // signed int, which a shift by 16 could overflow.
        return std::uint32_t(u16le(offset)) | std::uint32_t(u16le(offset + 2)) << 16;
    }
    std::uint16_t u16be(std::size_t offset) const
    {
        return std::uint16_t(u8(offset) << 8 | u8(offset + 1));
    }
    std::uint32_t u32be(std::size_t offset) const
    {
        return std::uint32_t(u16be(offset)) << 16 | std::uint32_t(u16be(offset + 2));
    }
    float f32be(std::size_t offset) const
    {
        const std::uint32_t bits = u32be(offset);
        float value;
        // Copies the bit pattern rather than converting the number: the bytes 3F 80 00 00 become
        // 1.0. A NaN or an infinity can come out, so callers must check the range.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string_view view(std::size_t offset, std::size_t count) const
    {
        // The result points into the caller's bytes. substr throws when the offset lies past the
        // end and shortens a count that is too long.
        return bytes_.substr(offset, count);
    }

private:
    // Not owned: the bytes must outlive the reader and the views taken from it.
    std::string_view bytes_;
};

ImportResult failure(PaletteFormat format, ImportProblem problem, std::size_t position,
                     std::string detail = {})
{
    return ImportResult{std::nullopt, ImportError{format, problem, position, std::move(detail)}};
}

ImportResult success(PaletteFormat format, std::vector<Rgb> colors, std::vector<std::string> names)
{
    // Gives each colour a name entry, empty where the format has none, so that readers without
    // names can pass an empty list and the two lists still match in length.
    names.resize(colors.size());
    return ImportResult{ImportedPalette{format, {}, std::move(colors), std::move(names)}, {}};
}

// A magic number or model as found: printable ASCII kept, any other byte as \xNN.
std::string printable(std::string_view raw)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so that a real one can't be mistaken for the start of an
        // escape.
        const std::size_t needed = byte >= 0x20 && byte < 0x7F && byte != '\\' ? 1 : 4;
        // Stops before a character that doesn't fit whole, so the text never ends in half an
        // escape.
        if (text.size() + needed > MaxDetailBytes)
            break;
        if (needed == 1) {
            text += c;
        } else {
            text += "\\x";
            text += Hex[byte >> 4];
            text += Hex[byte & 0xF];
        }
    }
    return text;
}

std::string number(std::size_t value)
{
    return std::to_string(value);
}

std::string floatText(float value)
{
    char text[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale,
    // and no closing zero, hence the end pointer. NaN and infinity are written as words.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Picks one to four bytes by the size of the code: U+20AC becomes E2 82 AC. The code must be no
// surrogate and at most U+10FFFF, which utf16beName ensures.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// A UTF-16BE name of `units` code units, up to its first 0; unpaired surrogates become U+FFFD.
std::string utf16beName(const Reader &in, std::size_t offset, std::size_t units)
{
    std::string name;
    // The caller must have checked that all 2 * units bytes fit. It must also advance by that full
    // length and not by the name's, since the name may end early at a 0.
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t unit = in.u16be(offset + 2 * k);
        if (unit == 0)
            break;
        // A high surrogate in the last unit has no partner within the name, so the bytes after it
        // are not looked at.
        if (unit >= 0xD800 && unit < 0xDC00 && k + 1 < units) {
            const char32_t low = in.u16be(offset + 2 * (k + 1));
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                // The extra step of k passes over the low half.
                appendUtf8(name, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        // After an unpaired high surrogate only that unit is used up; the next one is read on its
        // own.
        appendUtf8(name, unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : unit);
    }
    return name;
}

// The magic at `offset` against what the format needs: Truncated when the bytes end inside a
// prefix of it, BadHeader with what was found when they differ.
std::optional<ImportResult> checkMagic(PaletteFormat format, const Reader &in, std::size_t offset,
                                       std::string_view magic)
{
    // The offset is limited to the size, so that a file ending before it leaves 0 bytes available
    // instead of a wrapped difference, and view doesn't throw.
    const std::size_t available = std::min(magic.size(), in.size() - std::min(offset, in.size()));
    const std::string_view found = in.view(std::min(offset, in.size()), available);
    // A difference counts before a shortage: for the magic "RIFF", a file "RIX" is a BadHeader at
    // 0, while "RI" is Truncated at 2.
    if (found != magic.substr(0, available))
        return failure(format, ImportProblem::BadHeader, offset, printable(found));
    if (available < magic.size())
        return failure(format, ImportProblem::Truncated, in.size());
    return std::nullopt;
}

} // namespace

// The RIFF size is not relied on: writers disagree on what it counts. Chunks are read from the
// file up to the first "data" chunk; they must fit in the file, and the file may end early
// only where the RIFF size says the form has ended.
ImportResult readRiffPalette(std::string_view bytes)
{
    constexpr auto Format = PaletteFormat::RiffPal;
    if (bytes.size() > MaxImportBytes)
        return failure(Format, ImportProblem::TooLarge, 0);
    const Reader in(bytes);
    if (auto refused = checkMagic(Format, in, 0, "RIFF"))
        return *refused;
    if (!in.fits(4, 4))
        return failure(Format, ImportProblem::Truncated, in.size());
    // Computed in 64 bits, since 8 plus a 32-bit size may exceed 32 bits. It serves only to tell a
    // finished form from a cut one.
    const std::uint64_t formEnd = std::uint64_t(8) + in.u32le(4);
    if (auto refused = checkMagic(Format, in, 8, "PAL "))
        return *refused;

    std::size_t offset = 12;
    while (true) {
        // The chunks are over when no bytes are left, or when too few for a chunk header remain
        // past the form's end. If the form claims more than the file holds, the file was cut;
        // otherwise it simply has no "data" chunk. With 12 bytes in all, a size of 4 gives
        // NoColors and a size of 100 gives Truncated.
        if (offset >= in.size() || (!in.fits(offset, 8) && offset >= formEnd)) {
            if (formEnd > in.size())
                return failure(Format, ImportProblem::Truncated, in.size());
            return failure(Format, ImportProblem::NoColors, 0);
        }
        if (!in.fits(offset, 8))
            return failure(Format, ImportProblem::Truncated, in.size());
        const std::string_view id = in.view(offset, 4);
        const std::size_t length = in.u32le(offset + 4);
        const std::size_t start = offset + 8;
        if (!in.fits(start, length))
            return failure(Format, ImportProblem::Truncated, in.size());
        if (id != "data") {
            // RIFF pads chunks to an even length without counting the pad byte, so a length of 5
            // moves on by 6. If the pad byte is missing at the end of the file, the offset lands
            // one past the end, which the test at the top of the loop covers.
            offset = start + length + (length & 1);
            continue;
        }

        // A LOGPALETTE starts with a 16-bit version, not looked at here, and a 16-bit count.
        if (length < 4)
            return failure(Format, ImportProblem::Truncated, start + length);
        const std::size_t count = in.u16le(start + 2);
        if (count == 0)
            return failure(Format, ImportProblem::NoColors, 0);
        // The test above keeps the subtraction from wrapping. 256 colours need a length of at
        // least 1028; further bytes in the chunk are ignored.
        if (length - 4 < 4 * count)
            return failure(Format, ImportProblem::Truncated, start + length);
        std::vector<Rgb> colors;
        colors.reserve(count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t entry = start + 4 + 4 * k;
            // The fourth byte of each entry holds flags, not colour, and is skipped.
            colors.push_back(Rgb{in.u8(entry), in.u8(entry + 1), in.u8(entry + 2)});
        }
        return success(Format, std::move(colors), {});
    }
}

ImportResult readActPalette(std::string_view bytes)
{
    constexpr auto Format = PaletteFormat::Act;
    constexpr std::size_t TableBytes = 768;
    constexpr std::size_t CountedBytes = 772;
    if (bytes.size() > MaxImportBytes)
        return failure(Format, ImportProblem::TooLarge, 0);
    const Reader in(bytes);
    // Only two sizes are accepted. Anything else below 772 counts as cut short, such as 770 bytes;
    // anything above is refused at the first surplus byte.
    if (in.size() < CountedBytes && in.size() != TableBytes)
        return failure(Format, ImportProblem::Truncated, in.size());
    if (in.size() > CountedBytes)
        return failure(Format, ImportProblem::BadHeader, CountedBytes);

    std::size_t count = 256;
    // The long form ends in a 16-bit count and a 16-bit transparent index, which isn't read. A
    // count of 16 keeps the first 16 triples and drops the rest of the table. The short form has
    // no count, so all 256 are kept.
    if (in.size() == CountedBytes) {
        count = in.u16be(TableBytes);
        if (count == 0 || count > 256)
            return failure(Format, ImportProblem::ValueOutOfRange, TableBytes, number(count));
    }
    std::vector<Rgb> colors;
    colors.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        colors.push_back(Rgb{in.u8(3 * k), in.u8(3 * k + 1), in.u8(3 * k + 2)});
    return success(Format, std::move(colors), {});
}

namespace {

// The colours and names run in parallel, one name for each colour. `end` is the offset just after
// the last entry, where a second section would begin.
struct AcoSection
{
    std::vector<Rgb> colors;
    std::vector<std::string> names;
    std::size_t end = 0;
};

// One section of an .aco from its version field at `offset`: an ImportResult when it is refused.
std::variant<AcoSection, ImportResult> readAcoSection(const Reader &in, std::size_t offset)
{
    constexpr auto Format = PaletteFormat::Aco;
    if (!in.fits(offset, 4))
        return failure(Format, ImportProblem::Truncated, in.size());
    const std::uint16_t version = in.u16be(offset);
    if (version != 1 && version != 2)
        return failure(Format, ImportProblem::BadHeader, offset, number(version));
    const std::size_t count = in.u16be(offset + 2);
    if (count == 0)
        return failure(Format, ImportProblem::NoColors, 0);

    AcoSection section;
    // Reserves no more than the bytes present could hold, since the count is the file's claim: a
    // count of 65535 in a 24-byte file reserves 2 entries.
    const std::size_t room = std::min(count, (in.size() - offset - 4) / 10);
    section.colors.reserve(room);
    section.names.reserve(room);
    std::size_t entry = offset + 4;
    for (std::size_t k = 0; k < count; ++k) {
        if (!in.fits(entry, 10))
            return failure(Format, ImportProblem::Truncated, in.size());
        // An entry is a colour space and four 16-bit fields. Space 0 is RGB, which uses the first
        // three fields.
        const std::uint16_t space = in.u16be(entry);
        if (space != 0)
            return failure(Format, ImportProblem::UnsupportedColor, entry, number(space));
        const auto byte = [&](std::size_t field) {
            // 65535 / 255 is 257, so this divides by 257, and adding 128 first rounds to the
            // nearest: 65535 gives 255, 32768 gives 128 and 32767 gives 127. The sum is made in
            // int and can't overflow 16 bits.
            return std::uint8_t((in.u16be(entry + 2 + 2 * field) + 128) / 257);
        };
        section.colors.push_back(Rgb{byte(0), byte(1), byte(2)});
        entry += 10;
        if (version == 1) {
            // Keeps the names in step with the colours.
            section.names.emplace_back();
            continue;
        }
        if (!in.fits(entry, 4))
            return failure(Format, ImportProblem::Truncated, in.size());
        const std::size_t units = in.u32be(entry);
        // Halves the bytes left instead of doubling the length from the file, so the test can't
        // overflow. Only once it passes may utf16beName read the units.
        if (units > (in.size() - entry - 4) / 2)
            return failure(Format, ImportProblem::Truncated, in.size());
        section.names.push_back(utf16beName(in, entry + 4, units));
        entry += 4 + 2 * units;
    }
    section.end = entry;
    return section;
}

} // namespace

// A version 1 section may be followed by a version 2 one, the same colours with names; when it
// is, the colours and names are taken from it. Other bytes after the first section are ignored.
ImportResult readAcoPalette(std::string_view bytes)
{
    constexpr auto Format = PaletteFormat::Aco;
    if (bytes.size() > MaxImportBytes)
        return failure(Format, ImportProblem::TooLarge, 0);
    const Reader in(bytes);
    // `section` below refers into this result, so moving the second section into it replaces
    // colours, names and end together.
    auto first = readAcoSection(in, 0);
    if (auto *refused = std::get_if<ImportResult>(&first))
        return std::move(*refused);
    auto &section = std::get<AcoSection>(first);
    // Only a version 1 section looks for a successor; a file that starts with version 2 is
    // complete after it. Once the next two bytes say version 2, that section must be readable: an
    // error in it refuses the file, with no return to the first section's colours.
    if (in.u16be(0) == 1 && in.fits(section.end, 2) && in.u16be(section.end) == 2) {
        auto second = readAcoSection(in, section.end);
        if (auto *refused = std::get_if<ImportResult>(&second))
            return std::move(*refused);
        section = std::move(std::get<AcoSection>(second));
    }
    return success(Format, std::move(section.colors), std::move(section.names));
}

// Walks the blocks by their stated lengths and collects the colour entries. Blocks of other types,
// such as the start and end of a group, are stepped over, so the colours come out as one flat list
// in file order.
ImportResult readAsePalette(std::string_view bytes)
{
    constexpr auto Format = PaletteFormat::Ase;
    constexpr std::uint16_t ColorEntry = 0x0001;
    if (bytes.size() > MaxImportBytes)
        return failure(Format, ImportProblem::TooLarge, 0);
    const Reader in(bytes);
    if (auto refused = checkMagic(Format, in, 0, "ASEF"))
        return *refused;
    if (!in.fits(4, 8))
        return failure(Format, ImportProblem::Truncated, in.size());
    const std::uint16_t major = in.u16be(4);
    const std::uint16_t minor = in.u16be(6);
    if (major != 1 || minor != 0)
        return failure(Format, ImportProblem::BadHeader, 4, number(major) + '.' + number(minor));
    // Nothing is reserved from this number, which may be far too large: each block takes at least
    // 6 bytes, so the loop ends as Truncated when the file runs out. Bytes after the last block
    // are ignored.
    const std::uint32_t blocks = in.u32be(8);

    std::vector<Rgb> colors;
    std::vector<std::string> names;
    std::size_t offset = 12;
    for (std::uint32_t b = 0; b < blocks; ++b) {
        if (!in.fits(offset, 6))
            return failure(Format, ImportProblem::Truncated, in.size());
        const std::uint16_t type = in.u16be(offset);
        const std::size_t length = in.u32be(offset + 2);
        const std::size_t start = offset + 6;
        if (!in.fits(start, length))
            return failure(Format, ImportProblem::Truncated, in.size());
        const std::size_t end = start + length;
        const std::size_t blockOffset = offset;
        // Moved on before the type is tested, so that `continue` reaches the next block;
        // blockOffset keeps the start for the error message.
        offset = end;
        if (type != ColorEntry)
            continue;

        // Within the block: each field must end by `end`.
        const auto within = [&](std::size_t at, std::size_t count) {
            return at <= end && count <= end - at;
        };
        if (!within(start, 2))
            return failure(Format, ImportProblem::Truncated, end);
        const std::size_t units = in.u16be(start);
        std::size_t at = start + 2;
        // The name's units and the four-byte colour model after them are checked together.
        if (!within(at, 2 * units + 4))
            return failure(Format, ImportProblem::Truncated, end);
        std::string name = utf16beName(in, at, units);
        at += 2 * units;
        const std::string_view model = in.view(at, 4);
        at += 4;
        // The number of floats that follow the model, whose names are exact and padded to four
        // bytes. A known but unsupported model is reported at the start of its block, an unknown
        // one at the model field itself.
        std::size_t values = 0;
        if (model == "RGB ")
            values = 3;
        else if (model == "Gray")
            values = 1;
        else if (model == "CMYK" || model == "LAB ")
            return failure(Format, ImportProblem::UnsupportedColor, blockOffset,
                           std::string(model));
        else
            return failure(Format, ImportProblem::BadEntry, at - 4, printable(model));
        // The 2 is a closing 16-bit field that must be present but isn't read: RGB needs 14 bytes
        // here, Gray 6.
        if (!within(at, 4 * values + 2))
            return failure(Format, ImportProblem::Truncated, end);
        std::uint8_t channel[3];
        for (std::size_t k = 0; k < values; ++k) {
            const float value = in.f32be(at + 4 * k);
            // Written as a negation so that NaN, for which both comparisons are false, is refused
            // too. This also keeps the cast to a byte below in range.
            if (!(value >= 0.0f && value <= 1.0f))
                return failure(Format, ImportProblem::ValueOutOfRange, at + 4 * k,
                               floatText(value));
            // lround takes halves away from zero: 0.5 gives 127.5 and so 128.
            channel[k] = std::uint8_t(std::lround(double(value) * 255.0));
        }
        // Grey fills only the first channel, and the other two have no value until they are copied
        // from it.
        if (values == 1)
            channel[1] = channel[2] = channel[0];
        colors.push_back(Rgb{channel[0], channel[1], channel[2]});
        names.push_back(std::move(name));
    }
    // Reached with no colours when the block count is 0 or no block is a colour entry.
    if (colors.empty())
        return failure(Format, ImportProblem::NoColors, 0);
    return success(Format, std::move(colors), std::move(names));
}

} // namespace prismoda
