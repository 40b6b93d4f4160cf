#include "PaletteFile.h"

#include <bit>
#include <climits>
#include <cstring>
#include <streambuf>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PRISMODA_AVX2_SCAN 1
#endif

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
    // Every line after the end of the input is empty: its slot keeps the black it started with.
    m_slot = SlotCount + 1;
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

namespace {

bool IsDecimalDigit(unsigned char byte)
{
    return byte >= '0' && byte <= '9';
}

bool IsSeparatorOrCr(unsigned char byte)
{
    return byte == ',' || byte == '\t' || byte == ' ' || byte == '\r';
}

#if defined(__SSE2__)
// A non-zero byte for each byte outside first to last.
__m128i BeyondRange(__m128i bytes, char first, char last)
{
    return _mm_subs_epu8(_mm_sub_epi8(bytes, _mm_set1_epi8(first)),
                         _mm_set1_epi8(char(last - first)));
}

__m128i Load(const char *bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
}

// One bit for each non-zero byte.
unsigned NonZero(__m128i marks)
{
    return ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(marks, _mm_setzero_si128()))) & 0xFFFFu;
}
#endif

#if defined(PRISMODA_AVX2_SCAN)
// The same over 32-byte blocks, for processors that have AVX2.
[[gnu::target("avx2")]] __m256i BeyondRange(__m256i bytes, char first, char last)
{
    return _mm256_subs_epu8(_mm256_sub_epi8(bytes, _mm256_set1_epi8(first)),
                            _mm256_set1_epi8(char(last - first)));
}

[[gnu::target("avx2")]] __m256i LoadWide(const char *bytes)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes));
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Where a run ends: Byte tells for one byte; Block, where SSE2 is at hand, gives a non-zero
// byte for each byte of a 16-byte block that ends the run, and Wide the same for 32 bytes.
struct NotDecimal
{
    static bool Byte(unsigned char byte) { return !IsDecimalDigit(byte); }
#if defined(__SSE2__)
    static __m128i Block(__m128i bytes)
    {
        return BeyondRange(bytes, '0', '9');
    }
#endif
#if defined(PRISMODA_AVX2_SCAN)
    [[gnu::target("avx2")]] static __m256i Wide(__m256i bytes)
    {
        return BeyondRange(bytes, '0', '9');
    }
#endif
};

struct NotHex
{
    static bool Byte(unsigned char byte) { return HexDigit(byte) < 0; }
#if defined(__SSE2__)
    static __m128i Block(__m128i bytes)
    {
        const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        return _mm_min_epu8(BeyondRange(bytes, '0', '9'), BeyondRange(lower, 'a', 'f'));
    }
#endif
#if defined(PRISMODA_AVX2_SCAN)
    [[gnu::target("avx2")]] static __m256i Wide(__m256i bytes)
    {
        const __m256i lower = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
        return _mm256_min_epu8(BeyondRange(bytes, '0', '9'), BeyondRange(lower, 'a', 'f'));
    }
#endif
};

struct SeparatorOrCr
{
    static bool Byte(unsigned char byte) { return IsSeparatorOrCr(byte); }
#if defined(__SSE2__)
    static __m128i Block(__m128i bytes)
    {
        const __m128i comma = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
        const __m128i tab = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'));
        const __m128i space = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
        const __m128i cr = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'));
        return _mm_or_si128(_mm_or_si128(comma, tab), _mm_or_si128(space, cr));
    }
#endif
#if defined(PRISMODA_AVX2_SCAN)
    [[gnu::target("avx2")]] static __m256i Wide(__m256i bytes)
    {
        const __m256i comma = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(','));
        const __m256i tab = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\t'));
        const __m256i space = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(' '));
        const __m256i cr = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r'));
        return _mm256_or_si256(_mm256_or_si256(comma, tab), _mm256_or_si256(space, cr));
    }
#endif
};

#if defined(PRISMODA_AVX2_SCAN)
// Passes over the whole 128-byte blocks at next that hold no end of the run.
template <typename Finder>
[[gnu::target("avx2")]] const char *PassWholeBlocks(const char *next, const char *end)
{
    while (end - next >= 128) {
        __m256i marks = Finder::Wide(LoadWide(next));
        for (int offset = 32; offset < 128; offset += 32)
            marks = _mm256_or_si256(marks, Finder::Wide(LoadWide(next + offset)));
        if (!_mm256_testz_si256(marks, marks))
            break;
        next += 128;
    }
    return next;
}
#endif

// The first byte from next on at which the run ends; end when it does not.
template <typename Finder> const char *FindRunEnd(const char *next, const char *end)
{
#if defined(PRISMODA_AVX2_SCAN)
    if (HasAvx2())
        next = PassWholeBlocks<Finder>(next, end);
#endif
#if defined(__SSE2__)
    while (end - next >= 128) {
        __m128i marks = Finder::Block(Load(next));
        for (int offset = 16; offset < 128; offset += 16)
            marks = _mm_or_si128(marks, Finder::Block(Load(next + offset)));
        if (NonZero(marks) != 0)
            break;
        next += 128;
    }
    while (end - next >= 16) {
        if (const unsigned marks = NonZero(Finder::Block(Load(next))); marks != 0)
            return next + std::countr_zero(marks);
        next += 16;
    }
#endif
    while (next != end && !Finder::Byte(static_cast<unsigned char>(*next)))
        ++next;
    return next;
}

// Only the last digits of a run can change a value kept modulo 256, since 10^8 and 16^2 are
// multiples of 256: the earlier ones are passed over without changing the result.
const char *LastDigitsThatCount(const char *begin, const char *end, std::ptrdiff_t count)
{
    return end - begin > count ? end - count : begin;
}

} // namespace

// A run passed over holds no CR, so a line ends only at a byte that Feed takes.
const char *PaletteFileParser::SkipRun(const char *next, const char *end)
{
    if (m_field >= 3) {
        const void *cr = std::memchr(next, '\r', std::size_t(end - next));
        return cr ? static_cast<const char *>(cr) : end;
    }
    switch (m_state) {
    case FieldState::Decimal: {
        const char *runEnd = FindRunEnd<NotDecimal>(next, end);
        const char *first = LastDigitsThatCount(next, runEnd, 8);
        if (first != next)
            m_decimal = 0;
        for (; first != runEnd; ++first)
            m_decimal = Shift(m_decimal, 10, *first - '0');
        return runEnd;
    }
    case FieldState::Hex: {
        const char *runEnd = FindRunEnd<NotHex>(next, end);
        const char *first = LastDigitsThatCount(next, runEnd, 2);
        if (first != next)
            m_hex = 0;
        for (; first != runEnd; ++first)
            m_hex = Shift(m_hex, 16, HexDigit(static_cast<unsigned char>(*first)));
        return runEnd;
    }
    case FieldState::DecimalThenOther:
    case FieldState::Invalid:
        return FindRunEnd<SeparatorOrCr>(next, end);
    case FieldState::Empty:
    case FieldState::Sign:
    case FieldState::Dollar:
        break;
    }
    return next;
}

const char *PaletteFileParser::FeedRun(const char *next, const char *end)
{
    while (next != end) {
        // After a CR the next byte may end the line, so it goes through Feed.
        if (!m_lastWasCr) {
            if (const char *runEnd = SkipRun(next, end); runEnd != next) {
                next = runEnd;
                continue;
            }
        }
        if (Feed(static_cast<unsigned char>(*next++)))
            break;
    }
    return next;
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

namespace {

// The stream buffer's get area, through pointers to its protected members.
class GetArea : public std::streambuf
{
public:
    static const char *Next(std::streambuf &buffer) { return (buffer.*&GetArea::gptr)(); }
    static const char *End(std::streambuf &buffer) { return (buffer.*&GetArea::egptr)(); }
    static void Advance(std::streambuf &buffer, std::ptrdiff_t count)
    {
        for (; count > INT_MAX; count -= INT_MAX)
            (buffer.*&GetArea::gbump)(INT_MAX);
        (buffer.*&GetArea::gbump)(int(count));
    }
};

} // namespace

PaletteColors ReadPaletteFile(std::istream &in)
{
    using Traits = std::char_traits<char>;
    PaletteFileParser parser;
    std::streambuf *buffer = in.rdbuf();
    while (buffer && !parser.Done()) {
        if (GetArea::Next(*buffer) == GetArea::End(*buffer)) {
            if (Traits::eq_int_type(buffer->sgetc(), Traits::eof()))
                break;
            if (GetArea::Next(*buffer) == GetArea::End(*buffer)) {
                // A buffer without a get area gives one byte at a time.
                parser.Feed(static_cast<unsigned char>(Traits::to_char_type(buffer->sbumpc())));
                continue;
            }
        }
        const char *next = GetArea::Next(*buffer);
        GetArea::Advance(*buffer, parser.FeedRun(next, GetArea::End(*buffer)) - next);
    }
    return parser.Finish();
}

PaletteColors ParsePaletteText(std::string_view text)
{
    PaletteFileParser parser;
    parser.FeedRun(text.data(), text.data() + text.size());
    return parser.Finish();
}

} // namespace prismoda
