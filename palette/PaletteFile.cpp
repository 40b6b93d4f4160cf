#include "PaletteFile.h"

#include <streambuf>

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
        const std::string lineEnd =
            "\t" + std::string(LineComments[static_cast<std::size_t>(slot - 1)]) + "\r\n";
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

std::string FormatPaletteFile(const Palette &palette)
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
// Its first three comma-separated fields are red, green and blue; when no comma is left, the
// field being read and the ones after it are empty.
//
// Fields are converted as they stream past, keeping only their value modulo 256. A number
// beyond the 32-bit range therefore gives the low 8 bits of its exact value, as every number
// within the range does.
bool PaletteFileParser::Feed(unsigned char byte)
{
    if (Done())
        return true;

    const bool lineEnds = m_lastWasCr && byte == '\n';
    m_lastWasCr = byte == '\r';
    if (lineEnds) {
        EndLine();
        return Done();
    }
    if (m_field < 3) {
        if (byte == ',' || byte == '\t' || byte == ' ')
            EndField();
        else
            FeedField(byte);
    }
    return false;
}

PaletteColors PaletteFileParser::Finish()
{
    if (!Done())
        EndLine();
    // Every line after the end of the input is empty.
    while (!Done())
        EndLine();
    return m_colors;
}

void PaletteFileParser::StartField()
{
    m_state = FieldState::Empty;
    m_negative = false;
    m_decimal = 0;
    m_hex = 0;
}

void PaletteFileParser::EndField()
{
    m_values[static_cast<std::size_t>(m_field)] = FieldValue();
    ++m_field;
    StartField();
}

void PaletteFileParser::EndLine()
{
    // The field that found no comma before the line's end is empty, and so are those after it.
    for (int field = m_field; field < 3; ++field)
        m_values[static_cast<std::size_t>(field)] = 0;
    m_colors[static_cast<std::size_t>(m_slot - 1)] = Rgb{m_values[0], m_values[1], m_values[2]};
    ++m_slot;
    m_field = 0;
    m_lastWasCr = false;
    m_values = {};
    StartField();
}

namespace {

int HexDigit(unsigned char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return -1;
}

std::uint8_t Shift(std::uint8_t value, int base, int digit)
{
    return static_cast<std::uint8_t>((value * base + digit) & 0xFF);
}

} // namespace

void PaletteFileParser::FeedField(unsigned char byte)
{
    const bool digit = byte >= '0' && byte <= '9';
    switch (m_state) {
    case FieldState::Empty:
        if (byte == '+' || byte == '-') {
            m_negative = byte == '-';
            m_state = FieldState::Sign;
        } else if (byte == '$') {
            m_state = FieldState::Dollar;
        } else if (digit) {
            m_decimal = Shift(m_decimal, 10, byte - '0');
            m_state = FieldState::Decimal;
        } else {
            m_state = FieldState::Invalid;
        }
        break;
    case FieldState::Sign:
        if (digit) {
            m_decimal = Shift(m_decimal, 10, byte - '0');
            m_state = FieldState::Decimal;
        } else {
            m_state = FieldState::Invalid;
        }
        break;
    case FieldState::Decimal:
        if (digit)
            m_decimal = Shift(m_decimal, 10, byte - '0');
        else
            m_state = FieldState::DecimalThenOther;
        break;
    case FieldState::Dollar:
    case FieldState::Hex:
        if (const int value = HexDigit(byte); value >= 0) {
            m_hex = Shift(m_hex, 16, value);
            m_state = FieldState::Hex;
        } else {
            m_state = FieldState::Invalid;
        }
        break;
    case FieldState::DecimalThenOther:
    case FieldState::Invalid:
        break;
    }
}

std::uint8_t PaletteFileParser::FieldValue() const
{
    switch (m_state) {
    case FieldState::Decimal:
        return m_negative ? static_cast<std::uint8_t>(-m_decimal & 0xFF) : m_decimal;
    case FieldState::Hex:
        return m_hex;
    case FieldState::DecimalThenOther:
        return m_decimal; // the digits before the other character, without the sign
    case FieldState::Empty:
    case FieldState::Sign:
    case FieldState::Dollar:
    case FieldState::Invalid:
        break;
    }
    return 0;
}

PaletteColors ReadPaletteFile(std::istream &in)
{
    PaletteFileParser parser;
    std::streambuf *buffer = in.rdbuf();
    if (buffer) {
        for (;;) {
            const auto next = buffer->sbumpc();
            if (std::char_traits<char>::eq_int_type(next, std::char_traits<char>::eof()))
                break;
            if (parser.Feed(static_cast<unsigned char>(std::char_traits<char>::to_char_type(next))))
                break;
        }
    }
    return parser.Finish();
}

PaletteColors ParsePaletteText(std::string_view text)
{
    PaletteFileParser parser;
    for (char c : text) {
        if (parser.Feed(static_cast<unsigned char>(c)))
            break;
    }
    return parser.Finish();
}

} // namespace prismoda
