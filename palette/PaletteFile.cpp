#include "PaletteFile.h"

#include <algorithm>
#include <cstring>

namespace prismoda {

const std::array<std::string_view, SlotCount> LineComments{
    "// 0 = black (background color #1)",
    "// 1 = grey (background color #2)",
    "// 2",
    "// 3",
    "// 4",
    "// 5",
    "// 6",
    "// 7",
    "// 8",
    "// 9",
    "// 10 = mid of spec",
    "// 11",
    "// 12",
    "// 13",
    "// 14",
    "// 15",
    "// 16",
    "// 17 = bottom of spec",
    "// 18 = osc 1 (brightest)",
    "// 19 = osc 2",
    "// 20 = osc 3",
    "// 21 = osc 4",
    "// 22 = osc 5 (dimmest)",
};

bool WritePaletteFile(const ByteSink &sink, const Palette &palette)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const Rgb color = palette.SlotColor(slot);
        std::string lineEnd = "\t";
        lineEnd.append(LineComments[static_cast<std::size_t>(slot - 1)]).append("\r\n");
        if (!sink(std::to_string(color.red) + ",") || !sink(std::to_string(color.green) + ",") ||
            !sink(std::to_string(color.blue)) || !sink(lineEnd))
            return false;
    }
    return true;
}

bool WritePaletteFile(std::ostream &out, const Palette &palette)
{
    return WritePaletteFile(
        [&out](std::string_view bytes) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return bool(out);
        },
        palette);
}

std::string formatPaletteFile(const Palette &palette)
{
    std::string text;
    WritePaletteFile(
        [&text](std::string_view bytes) {
            text.append(bytes);
            return true;
        },
        palette);
    return text;
}

// A line runs to CR LF or the end of the input, with every tab and space counted as a comma.
// Its first three comma-separated fields are red, green and blue; a field that no comma ends
// is empty, and so are those after it.
//
// A field is an optional sign and decimal digits, or "$" and hexadecimal digits. Its value is
// kept modulo 256 as it streams past, so a number of any length gives the low 8 bits of its
// exact value. At the first character that does not fit, the value stops there, without its
// sign: "12a" gives 12, "-12a" 12, "$1fg" 31, "a1" and "-$1" 0.

namespace {

bool isDecimal(char byte)
{
    return static_cast<unsigned char>(byte - '0') < 10;
}

bool isHex(char byte)
{
    return isDecimal(byte) || static_cast<unsigned char>((byte | 0x20) - 'a') < 6;
}

bool isDigit(char byte, int base)
{
    return base == 10 ? isDecimal(byte) : isHex(byte);
}

// The value of a byte that is a digit.
int digitValue(char byte)
{
    return byte <= '9' ? byte - '0' : (byte | 0x20) - 'a' + 10;
}

bool isSeparator(char byte)
{
    return byte == ',' || byte == '\t' || byte == ' ';
}

// The end of the decimal digits at next. Whole blocks are tested first, eight bytes at a time
// and without an early exit, which the compiler turns into vector code: a byte is a digit
// exactly when neither subtracting '0' nor adding 0x46 sets its top bit.
const char *decimalsEnd(const char *next, const char *end)
{
    constexpr std::size_t Words = 32;
    constexpr std::uint64_t Ones = 0x0101010101010101;
    for (; std::size_t(end - next) >= Words * 8; next += Words * 8) {
        std::uint64_t outside = 0;
        for (std::size_t i = 0; i < Words; ++i) {
            std::uint64_t word;
            std::memcpy(&word, next + i * 8, 8);
            outside |= (word - '0' * Ones) | (word + 0x46 * Ones);
        }
        if (outside & 0x80 * Ones)
            break;
    }
    return std::find_if_not(next, end, isDecimal);
}

// The first byte at or after next that may end the line: the CR of a CR LF, or a CR as the last
// byte, which the next piece may follow with an LF; with Fields, also the first separator. Whole
// blocks are tested first, as in decimalsEnd(), each reading one byte past itself.
template <bool Fields> const char *runEnd(const char *next, const char *end)
{
    // All ones where a test holds; byte arithmetic without branches, so that the block loop
    // becomes vector code. At most one separator test holds, so they are added: or-ed, g++ turns
    // them into a bit test that it cannot vectorise.
    const auto endsRun = [](char byte, char following) {
        const auto all = [](bool holds) { return std::uint8_t(-int(holds)); };
        std::uint8_t ends = all(byte == '\r') & all(following == '\n');
        if constexpr (Fields)
            ends |= std::uint8_t(all(byte == ',') + all(byte == '\t') + all(byte == ' '));
        return ends;
    };
    constexpr std::size_t Block = 256;
    for (; std::size_t(end - next) > Block; next += Block) {
        std::uint8_t found = 0;
        for (std::size_t i = 0; i < Block; ++i)
            found |= endsRun(next[i], next[i + 1]);
        if (found)
            break;
    }
    for (; next != end; ++next) {
        if (end - next == 1 ? endsRun(*next, '\n') : endsRun(next[0], next[1]))
            break;
    }
    return next;
}

} // namespace

std::size_t PaletteFileParser::feed(std::string_view bytes)
{
    const char *next = bytes.data();
    const char *const end = next + bytes.size();
    while (next != end && !isDone()) {
        // After a CR the next byte may end the line, so it is taken on its own.
        if (!m_afterCr)
            next = skipRun(next, end);
        if (next != end)
            take(*next++);
    }
    return std::size_t(next - bytes.data());
}

PaletteColors PaletteFileParser::finish()
{
    if (!isDone())
        endLine();
    // The lines after the end of the input are empty: their slots stay black.
    m_line = SlotCount;
    return m_colors;
}

// The run holds no CR LF and does not end in CR, so a line can only end at a byte that take()
// gets.
const char *PaletteFileParser::skipRun(const char *next, const char *end)
{
    if (m_field == 3) {
        // Up to the first CR memchr() is faster still; most comments hold no other CR.
        const void *cr = std::memchr(next, '\r', std::size_t(end - next));
        return cr ? runEnd<false>(static_cast<const char *>(cr), end) : end;
    }
    if (m_state == FieldState::Stopped)
        return runEnd<true>(next, end);
    if (m_state == FieldState::Start)
        return next;

    const char *runEnd = m_base == 10 ? decimalsEnd(next, end) : std::find_if_not(next, end, isHex);
    // 10^8 and 16^2 are multiples of 256: only the last digits of a run can change the value.
    const std::ptrdiff_t last = m_base == 10 ? 8 : 2;
    if (runEnd - next > last) {
        m_value = 0;
        next = runEnd - last;
    }
    for (; next != runEnd; ++next)
        m_value = static_cast<std::uint8_t>(m_value * m_base + digitValue(*next));
    return runEnd;
}

void PaletteFileParser::take(char byte)
{
    if (m_afterCr && byte == '\n') {
        endLine();
        return;
    }
    m_afterCr = byte == '\r';
    if (m_field == 3)
        return;
    if (isSeparator(byte)) {
        endField();
    } else if (m_state == FieldState::Stopped) {
        return;
    } else if (m_state == FieldState::Start && (byte == '+' || byte == '-')) {
        m_negative = byte == '-';
        m_state = FieldState::Number;
    } else if (m_state == FieldState::Start && byte == '$') {
        m_base = 16;
        m_state = FieldState::Number;
    } else if (isDigit(byte, m_base)) {
        m_value = static_cast<std::uint8_t>(m_value * m_base + digitValue(byte));
        m_state = FieldState::Number;
    } else {
        m_negative = false;
        m_state = FieldState::Stopped;
    }
}

void PaletteFileParser::endField()
{
    m_values[static_cast<std::size_t>(m_field)] =
        m_negative ? static_cast<std::uint8_t>(-m_value) : m_value;
    ++m_field;
    startField();
}

void PaletteFileParser::endLine()
{
    m_colors[static_cast<std::size_t>(m_line)] = Rgb{m_values[0], m_values[1], m_values[2]};
    ++m_line;
    m_field = 0;
    m_afterCr = false;
    m_values = {};
    startField();
}

void PaletteFileParser::startField()
{
    m_state = FieldState::Start;
    m_negative = false;
    m_base = 10;
    m_value = 0;
}

namespace {

// The one reading loop. unused gets the count of bytes of the last chunk after the 23rd line.
std::optional<PaletteColors> readChunks(const ByteSource &source, const ChunkProgress &progress,
                                        std::size_t &unused)
{
    PaletteFileParser parser;
    std::array<char, 16 * 1024> chunk;
    std::uint64_t done = 0;
    unused = 0;
    while (!parser.isDone()) {
        if (done > 0 && progress && !progress(done))
            return std::nullopt;
        const std::ptrdiff_t count = source(chunk.data(), chunk.size());
        if (count <= 0)
            break; // a failed read counts as the end of the file
        done += std::uint64_t(count);
        unused = std::size_t(count) - parser.feed({chunk.data(), std::size_t(count)});
    }
    return parser.finish();
}

} // namespace

std::optional<PaletteColors> ReadPaletteFile(const ByteSource &source,
                                             const ChunkProgress &progress)
{
    std::size_t unused = 0;
    return readChunks(source, progress, unused);
}

PaletteColors ReadPaletteFile(std::istream &in)
{
    std::streambuf *buffer = in.rdbuf();
    std::size_t unused = 0;
    const std::optional<PaletteColors> colors = readChunks(
        [buffer](char *into, std::size_t size) {
            return buffer ? std::ptrdiff_t(buffer->sgetn(into, std::streamsize(size))) : 0;
        },
        {}, unused);
    // Puts back what follows the 23rd line, where the stream can seek.
    if (unused > 0)
        buffer->pubseekoff(-std::streamoff(unused), std::ios::cur, std::ios::in);
    return *colors;
}

PaletteColors parsePaletteText(std::string_view text)
{
    PaletteFileParser parser;
    parser.feed(text);
    return parser.finish();
}

} // namespace prismoda
