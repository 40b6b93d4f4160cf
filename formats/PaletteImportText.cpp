/*
 * Turns the text of four palette formats into either a palette or an error that names the problem,
 * its line and the offending text. Each public reader first refuses input over MaxImportBytes,
 * then drops a byte order mark and parses. The three line-based readers stop at the first problem
 * and give up the colours gathered so far, so a caller gets no partial palette. They share the
 * small word and number helpers at the top, which work on views into the input. In every reader,
 * colors and colorNames keep the same length, so an index pairs a colour with its name, which may
 * be empty.
 */
#include "PaletteImport.h"

#include "ColorParse.h"
#include "PaletteFile.h"
#include "TextLines.h"

#include <cstdint>

namespace prismoda {

using namespace textlines;

namespace {

// The position is a line number counted from 1, or 0 when the problem concerns the whole input, as
// with TooLarge and NoColors.
ImportResult failure(PaletteFormat format, ImportProblem problem, std::size_t position,
                     std::string_view detail = {})
{
    ImportResult result;
    result.error = ImportError{format, problem, position, detailOf(detail)};
    return result;
}

ImportResult success(ImportedPalette palette)
{
    ImportResult result;
    result.palette = std::move(palette);
    return result;
}

ImportResult tooLarge(PaletteFormat format)
{
    return failure(format, ImportProblem::TooLarge, 0);
}

// A NUL or a byte that is not UTF-8 in a line of text.
ImportResult badBytes(PaletteFormat format, std::size_t line, std::string_view text)
{
    return failure(format, ImportProblem::BadEntry, line, trimmed(text));
}

// Cuts the text at its first run of spaces and tabs: the word before, the rest after.
std::string_view nextWord(std::string_view &text)
{
    // Leading blanks are skipped first, so repeated calls walk along a line word by word. When
    // only blanks are left, the word comes back empty, which callers take as a missing value.
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

// A whole number of decimal digits alone, saturated far above any byte.
std::optional<std::uint32_t> wholeNumber(std::string_view word)
{
    if (word.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : word) {
        if (!isDigit(c))
            return std::nullopt;
        // Once past 100,000,000 the value stops growing, so the largest possible result is
        // 1,000,000,009, which still fits in 32 bits. Later characters are still checked to be
        // digits.
        value = value > 100'000'000 ? value : value * 10 + std::uint32_t(c - '0');
    }
    return value;
}

bool startsWith(std::string_view text, std::string_view start)
{
    // substr clamps its length, so a text shorter than the start simply compares unequal.
    return text.substr(0, start.size()) == start;
}

// Three whole numbers from 0 to 255 at the start of the line; the rest is left in line.
// On failure the problem and the detail to give.
struct Triple
{
    Rgb color;
    std::optional<ImportProblem> problem;
    std::string_view detail;
};

// Moves line past each word it reads, also when it fails. For "12 300 7" the result is
// ValueOutOfRange with "300" as detail; for "12 30" the third word is empty, so it is BadEntry
// with the whole line. The detail is a view into the caller's text and must not outlive it.
Triple readTriple(std::string_view &line)
{
    // Taken before nextWord shortens the line, so that a bad entry can be shown in full.
    const std::string_view whole = trimmed(line);
    std::uint32_t values[3] = {};
    for (std::uint32_t &value : values) {
        const std::string_view word = nextWord(line);
        const std::optional<std::uint32_t> number = wholeNumber(word);
        if (!number)
            return {{}, ImportProblem::BadEntry, whole};
        if (*number > 255)
            return {{}, ImportProblem::ValueOutOfRange, word};
        value = *number;
    }
    return {Rgb{std::uint8_t(values[0]), std::uint8_t(values[1]), std::uint8_t(values[2])},
            std::nullopt,
            {}};
}

// Latin-1 codes equal the first 256 Unicode code points, so each byte becomes one or two UTF-8
// bytes. For example 0xE9 becomes 0xC3 0xA9: its top two bits go in the first byte, its low six in
// the second.
std::string latin1ToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// The value of a "Key:" line, trimmed, when the line starts with the key.
std::optional<std::string_view> keyValue(std::string_view line, std::string_view key)
{
    // The key must match in case. A key with nothing after it gives an empty value, which differs
    // from no value at all.
    line = trimmed(line);
    if (!startsWith(line, key))
        return std::nullopt;
    return trimmed(line.substr(key.size()));
}

} // namespace

// Reads the header, then treats every further line as blank, comment, "Name:", "Columns:" or a
// colour, in that order. The two keys may stand anywhere after the header, and a repeated name
// replaces the earlier one.
ImportResult readGimpPalette(std::string_view bytes)
{
    constexpr PaletteFormat Format = PaletteFormat::Gimp;
    if (bytes.size() > MaxImportBytes)
        return tooLarge(Format);
    LineReader lines(withoutByteOrderMark(bytes));
    std::string_view line;
    // The substr call relies on the test before it, which proves that the line holds at least the
    // 12 characters of the header. Blanks after the header are accepted, blanks before it are not.
    if (!lines.next(line) || !startsWith(line, "GIMP Palette") || !trimmed(line.substr(12)).empty())
        return failure(Format, ImportProblem::BadHeader, 1, trimmed(line));

    ImportedPalette palette;
    palette.format = Format;
    // Declared outside the loop because line becomes a view into it and must stay valid for the
    // rest of the pass.
    std::string converted;
    while (lines.next(line)) {
        // Decided line by line, so one file may mix UTF-8 and Latin-1 lines. A NUL has to be
        // refused before the conversion, which would copy it unchanged.
        if (!isValidUtf8(line)) {
            // Older palettes name their colours in Latin-1.
            if (line.find('\0') != std::string_view::npos)
                return badBytes(Format, lines.number(), line);
            converted = latin1ToUtf8(line);
            line = converted;
        }
        const std::string_view text = trimmed(line);
        if (text.empty() || text.front() == '#')
            continue;
        if (const auto name = keyValue(text, "Name:")) {
            palette.name = *name;
            continue;
        }
        // The column count is checked but not kept.
        if (const auto columns = keyValue(text, "Columns:")) {
            if (!wholeNumber(*columns))
                return failure(Format, ImportProblem::BadEntry, lines.number(), text);
            continue;
        }
        std::string_view rest = line;
        const Triple triple = readTriple(rest);
        if (triple.problem)
            return failure(Format, *triple.problem, lines.number(), triple.detail);
        // What follows the three numbers is the name: "255 128 0 Warm orange" gives "Warm orange",
        // and a line without a name gives an empty one.
        palette.colors.push_back(triple.color);
        palette.colorNames.emplace_back(trimmed(rest));
    }
    if (palette.colors.empty())
        return failure(Format, ImportProblem::NoColors, 0);
    return success(std::move(palette));
}

// Expects two fixed header lines, a count, and then that many colours. Reading ends with the last
// counted colour, so later lines are not looked at.
ImportResult readJascPalette(std::string_view bytes)
{
    constexpr PaletteFormat Format = PaletteFormat::JascPal;
    // Far more colours than the mapping takes, and more than a file of the size limit can hold.
    constexpr std::uint32_t MaxCount = 65536;
    if (bytes.size() > MaxImportBytes)
        return tooLarge(Format);
    LineReader lines(withoutByteOrderMark(bytes));
    std::string_view line;
    // A missing line is reported as Truncated and a different one as BadHeader.
    for (const std::string_view header : {"JASC-PAL", "0100"}) {
        if (!lines.next(line))
            return failure(Format, ImportProblem::Truncated, lines.number() + 1);
        if (trimmed(line) != header)
            return failure(Format, ImportProblem::BadHeader, lines.number(), trimmed(line));
    }
    if (!lines.next(line))
        return failure(Format, ImportProblem::Truncated, lines.number() + 1);
    const std::optional<std::uint32_t> count = wholeNumber(trimmed(line));
    if (!count || *count > MaxCount)
        return failure(Format, ImportProblem::BadEntry, lines.number(), trimmed(line));
    if (*count == 0)
        return failure(Format, ImportProblem::NoColors, 0);

    ImportedPalette palette;
    palette.format = Format;
    // The number of colours stored drives the loop, so blank lines do not use up the count.
    // Running out of lines before the count is reached is Truncated.
    while (palette.colors.size() < *count) {
        if (!lines.next(line))
            return failure(Format, ImportProblem::Truncated, lines.number() + 1);
        if (!isValidUtf8(line))
            return badBytes(Format, lines.number(), line);
        if (isBlankLine(line))
            continue;
        // Parsing shortens rest only; line stays whole for the error detail below.
        std::string_view rest = line;
        const Triple triple = readTriple(rest);
        if (triple.problem)
            return failure(Format, *triple.problem, lines.number(), triple.detail);
        // An alpha may follow; nothing else.
        const std::string_view alpha = nextWord(rest);
        // The alpha is checked and then dropped. "255 0 0 128" is accepted, "255 0 0 300" is out
        // of range, and "255 0 0 128 5" is a bad entry because text is left over.
        if (!alpha.empty()) {
            const std::optional<std::uint32_t> value = wholeNumber(alpha);
            if (!value || !trimmed(rest).empty())
                return failure(Format, ImportProblem::BadEntry, lines.number(), trimmed(line));
            if (*value > 255)
                return failure(Format, ImportProblem::ValueOutOfRange, lines.number(), alpha);
        }
        palette.colors.push_back(triple.color);
        palette.colorNames.emplace_back();
    }
    return success(std::move(palette));
}

namespace {

// Reads the colours of a list, line by line, piece by piece.
class ColorListReader
{
public:
    // Good for one call: the palette is moved out at the end and the comment state is not reset.
    // Each line is read on its own, and only an open comment carries over to the next.
    ImportResult read(std::string_view text)
    {
        LineReader lines(text);
        std::string_view line;
        while (lines.next(line)) {
            m_line = lines.number();
            // Checked before comments are removed, so bad bytes inside a comment are refused too.
            if (!isValidUtf8(line))
                return badBytes(Format, m_line, line);
            if (!readLine(line))
                return failure(Format, ImportProblem::BadEntry, m_badLine, m_bad);
        }
        // An unclosed comment may have swallowed colours, so it is an error, reported at the line
        // where it opened.
        if (m_inComment)
            return failure(Format, ImportProblem::BadEntry, m_commentLine, "/*");
        if (m_palette.colors.empty())
            return failure(Format, ImportProblem::NoColors, 0);
        m_palette.format = Format;
        return success(std::move(m_palette));
    }

private:
    static constexpr PaletteFormat Format = PaletteFormat::ColorList;

    // The order matters: readPiece moves to the next finer separator by adding one to the value,
    // and None ends the sequence.
    enum class Split
    {
        Semicolons,
        Commas,
        Spaces,
        None,
    };

    // The line without its comments; a "/*" left open goes on to the next lines.
    std::string withoutComments(std::string_view line)
    {
        std::string kept;
        std::size_t at = 0;
        while (at < line.size()) {
            if (m_inComment) {
                const std::size_t close = line.find("*/", at);
                if (close == std::string_view::npos)
                    return kept;
                m_inComment = false;
                at = close + 2;
                kept += ' ';
                continue;
            }
            const std::size_t slash = line.find('/', at);
            // No slash, or one as the last character, cannot start a comment here, so the rest is
            // kept.
            if (slash == std::string_view::npos || slash + 1 >= line.size()) {
                kept.append(line.substr(at));
                return kept;
            }
            if (line[slash + 1] == '/') {
                kept.append(line.substr(at, slash - at));
                return kept;
            }
            if (line[slash + 1] == '*') {
                kept.append(line.substr(at, slash - at));
                m_inComment = true;
                m_commentLine = m_line;
                at = slash + 2;
                continue;
            }
            // A slash of its own, such as the one before an alpha in rgb().
            kept.append(line.substr(at, slash + 1 - at));
            at = slash + 1;
        }
        return kept;
    }

    bool readLine(std::string_view line)
    {
        const std::string text = withoutComments(line);
        // Selectors before "{" are read through, and so are the braces.
        std::string_view rest = text;
        // In ":root { --a: #112233; }" the text before "{" is dropped, the text before "}" is read
        // as pieces, and nothing remains. A line without braces is read whole.
        while (!rest.empty()) {
            const std::size_t brace = rest.find_first_of("{}");
            if (brace == std::string_view::npos)
                return readPiece(rest, Split::Semicolons);
            if (rest[brace] == '}' && !readPiece(rest.substr(0, brace), Split::Semicolons))
                return false;
            rest.remove_prefix(brace + 1);
        }
        return true;
    }

    // The pieces of the text split at the separator where no parenthesis is open.
    template <typename Take> static bool forEachPiece(std::string_view text, Split split, Take take)
    {
        // A separator inside parentheses does not split, so the commas of "rgb(1, 2, 3)" stay in
        // one piece. A stray ")" leaves the depth at 0 rather than making it negative.
        int depth = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ';';
            if (i < text.size() && c == '(')
                ++depth;
            else if (i < text.size() && c == ')')
                depth = depth > 0 ? depth - 1 : 0;
            // The end of the text closes the last piece even when a parenthesis is still open.
            // "a;" therefore gives "a" and an empty piece, which the readers skip.
            const bool separator =
                i == text.size() || (depth == 0 && (split == Split::Semicolons ? c == ';'
                                                    : split == Split::Commas   ? c == ','
                                                                               : isWhite(c)));
            if (!separator)
                continue;
            if (!take(text.substr(start, i - start)))
                return false;
            start = i + 1;
        }
        return true;
    }

    static bool hasTopLevel(std::string_view text, Split split)
    {
        int pieces = 0;
        // Returning false at the second piece ends the walk early, since more pieces would not
        // change the answer.
        forEachPiece(text, split, [&pieces](std::string_view) { return ++pieces < 2; });
        return pieces > 1;
    }

    // A whole colour, a "name: value" declaration, or pieces split at the given separator and
    // then, each of them, at the next.
    bool readPiece(std::string_view piece, Split split)
    {
        piece = trimmed(piece);
        if (piece.empty())
            return true;
        // Tried before any splitting, so a colour written with separators of its own is taken
        // whole.
        if (const std::optional<Rgb> color = parseColorText(piece)) {
            add(*color, {});
            return true;
        }
        if (split != Split::Spaces) {
            const std::size_t colon = topLevelColon(piece);
            // With a semicolon present the piece may hold several declarations, so it is split
            // first and each part comes back here.
            if (colon != std::string_view::npos && !hasTopLevel(piece, Split::Semicolons))
                return readDeclaration(trimmed(piece.substr(0, colon)), piece.substr(colon + 1));
        }
        // Uses the coarsest separator that occurs. "#112233 #445566, #778899" is split at the
        // comma, and its first part then at the space, where readToken takes each word.
        for (Split next = split; next != Split::None; next = Split(int(next) + 1)) {
            if (!hasTopLevel(piece, next))
                continue;
            const Split then = next == Split::Spaces ? Split::None : Split(int(next) + 1);
            return forEachPiece(piece, next, [this, then](std::string_view part) {
                return then == Split::None ? readToken(part) : readPiece(part, then);
            });
        }
        return refuse(piece);
    }

    bool readDeclaration(std::string_view name, std::string_view value)
    {
        value = trimmed(value);
        constexpr std::string_view Important = "!important";
        // The suffix is cut off before parsing, so "#112233 !important" is read as "#112233".
        if (value.size() >= Important.size() &&
            value.substr(value.size() - Important.size()) == Important)
            value = trimmed(value.substr(0, value.size() - Important.size()));
        const std::optional<Rgb> color = parseColorText(value);
        // A colour without a name before its colon is refused as well. The error shows the value,
        // or the name when there is no value.
        if (!color || name.empty())
            return refuse(value.empty() ? name : value);
        add(*color, name);
        return true;
    }

    bool readToken(std::string_view token)
    {
        token = trimmed(token);
        if (token.empty())
            return true;
        const std::optional<Rgb> color = parseColorText(token);
        if (!color)
            return refuse(token);
        add(*color, {});
        return true;
    }

    static std::size_t topLevelColon(std::string_view text)
    {
        int depth = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '(')
                ++depth;
            else if (text[i] == ')')
                depth = depth > 0 ? depth - 1 : 0;
            else if (text[i] == ':' && depth == 0)
                return i;
        }
        return std::string_view::npos;
    }

    void add(Rgb color, std::string_view name)
    {
        m_palette.colors.push_back(color);
        m_palette.colorNames.emplace_back(name);
    }

    // Always returns false, so a caller can return its result directly; that false then passes up
    // through forEachPiece and readLine to read.
    bool refuse(std::string_view text)
    {
        m_bad = detailOf(text);
        m_badLine = m_line;
        return false;
    }

    ImportedPalette m_palette;
    std::size_t m_line = 0;
    bool m_inComment = false;
    std::size_t m_commentLine = 0;
    // An owned string, because the refused text is a view into the comment-free copy of the line,
    // which is gone once readLine returns.
    std::string m_bad;
    std::size_t m_badLine = 0;
};

} // namespace

ImportResult readColorList(std::string_view bytes)
{
    if (bytes.size() > MaxImportBytes)
        return tooLarge(PaletteFormat::ColorList);
    // A new reader for each call, so no colours or open comment remain from an earlier list.
    return ColorListReader().read(withoutByteOrderMark(bytes));
}

ImportResult readPaletteFileFormat(std::string_view bytes)
{
    constexpr PaletteFormat Format = PaletteFormat::PaletteFile;
    if (bytes.size() > MaxImportBytes)
        return tooLarge(Format);
    const PaletteColors colors = parsePaletteText(withoutByteOrderMark(bytes));
    ImportedPalette palette;
    palette.format = Format;
    palette.colors.assign(colors.begin(), colors.end());
    // This path takes colours alone, so the names are filled with empty entries to match their
    // number.
    palette.colorNames.resize(colors.size());
    return success(std::move(palette));
}

} // namespace prismoda
