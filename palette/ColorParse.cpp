/*
 * Turns colour text into an Rgb, or nullopt when no form fits. parseColorText trims and
 * lower-cases the text, then picks a single reader from its first or last characters: hexColor,
 * cssRgb, namedColor or numberTriple. That reader's answer is final, so a failed reader never
 * falls back to another. The two readers of separated numbers share Cursor, which eats the text
 * from the front and must be at its end for the text to count. The helpers below the table expect
 * lower case, so the lower-casing has to come first.
 */
#include "ColorParse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace prismoda {

namespace {

// One row of the table below. Names must be in lower case, because the lookup lower-cases what it
// is given and then compares exactly.
struct NamedColor
{
    std::string_view name;
    Rgb color;
};

// Splits 0xRRGGBB into its bytes: 0xffa500 gives (255, 165, 0).
constexpr Rgb hex(std::uint32_t value)
{
    return Rgb{std::uint8_t(value >> 16 & 0xFF), std::uint8_t(value >> 8 & 0xFF),
               std::uint8_t(value & 0xFF)};
}

// The 148 named colours of CSS, sorted by name.
constexpr NamedColor NamedColors[] = {
    {"aliceblue", hex(0xf0f8ff)},
    {"antiquewhite", hex(0xfaebd7)},
    {"aqua", hex(0x00ffff)},
    {"aquamarine", hex(0x7fffd4)},
    {"azure", hex(0xf0ffff)},
    {"beige", hex(0xf5f5dc)},
    {"bisque", hex(0xffe4c4)},
    {"black", hex(0x000000)},
    {"blanchedalmond", hex(0xffebcd)},
    {"blue", hex(0x0000ff)},
    {"blueviolet", hex(0x8a2be2)},
    {"brown", hex(0xa52a2a)},
    {"burlywood", hex(0xdeb887)},
    {"cadetblue", hex(0x5f9ea0)},
    {"chartreuse", hex(0x7fff00)},
    {"chocolate", hex(0xd2691e)},
    {"coral", hex(0xff7f50)},
    {"cornflowerblue", hex(0x6495ed)},
    {"cornsilk", hex(0xfff8dc)},
    {"crimson", hex(0xdc143c)},
    {"cyan", hex(0x00ffff)},
    {"darkblue", hex(0x00008b)},
    {"darkcyan", hex(0x008b8b)},
    {"darkgoldenrod", hex(0xb8860b)},
    {"darkgray", hex(0xa9a9a9)},
    {"darkgreen", hex(0x006400)},
    {"darkgrey", hex(0xa9a9a9)},
    {"darkkhaki", hex(0xbdb76b)},
    {"darkmagenta", hex(0x8b008b)},
    {"darkolivegreen", hex(0x556b2f)},
    {"darkorange", hex(0xff8c00)},
    {"darkorchid", hex(0x9932cc)},
    {"darkred", hex(0x8b0000)},
    {"darksalmon", hex(0xe9967a)},
    {"darkseagreen", hex(0x8fbc8f)},
    {"darkslateblue", hex(0x483d8b)},
    {"darkslategray", hex(0x2f4f4f)},
    {"darkslategrey", hex(0x2f4f4f)},
    {"darkturquoise", hex(0x00ced1)},
    {"darkviolet", hex(0x9400d3)},
    {"deeppink", hex(0xff1493)},
    {"deepskyblue", hex(0x00bfff)},
    {"dimgray", hex(0x696969)},
    {"dimgrey", hex(0x696969)},
    {"dodgerblue", hex(0x1e90ff)},
    {"firebrick", hex(0xb22222)},
    {"floralwhite", hex(0xfffaf0)},
    {"forestgreen", hex(0x228b22)},
    {"fuchsia", hex(0xff00ff)},
    {"gainsboro", hex(0xdcdcdc)},
    {"ghostwhite", hex(0xf8f8ff)},
    {"gold", hex(0xffd700)},
    {"goldenrod", hex(0xdaa520)},
    {"gray", hex(0x808080)},
    {"green", hex(0x008000)},
    {"greenyellow", hex(0xadff2f)},
    {"grey", hex(0x808080)},
    {"honeydew", hex(0xf0fff0)},
    {"hotpink", hex(0xff69b4)},
    {"indianred", hex(0xcd5c5c)},
    {"indigo", hex(0x4b0082)},
    {"ivory", hex(0xfffff0)},
    {"khaki", hex(0xf0e68c)},
    {"lavender", hex(0xe6e6fa)},
    {"lavenderblush", hex(0xfff0f5)},
    {"lawngreen", hex(0x7cfc00)},
    {"lemonchiffon", hex(0xfffacd)},
    {"lightblue", hex(0xadd8e6)},
    {"lightcoral", hex(0xf08080)},
    {"lightcyan", hex(0xe0ffff)},
    {"lightgoldenrodyellow", hex(0xfafad2)},
    {"lightgray", hex(0xd3d3d3)},
    {"lightgreen", hex(0x90ee90)},
    {"lightgrey", hex(0xd3d3d3)},
    {"lightpink", hex(0xffb6c1)},
    {"lightsalmon", hex(0xffa07a)},
    {"lightseagreen", hex(0x20b2aa)},
    {"lightskyblue", hex(0x87cefa)},
    {"lightslategray", hex(0x778899)},
    {"lightslategrey", hex(0x778899)},
    {"lightsteelblue", hex(0xb0c4de)},
    {"lightyellow", hex(0xffffe0)},
    {"lime", hex(0x00ff00)},
    {"limegreen", hex(0x32cd32)},
    {"linen", hex(0xfaf0e6)},
    {"magenta", hex(0xff00ff)},
    {"maroon", hex(0x800000)},
    {"mediumaquamarine", hex(0x66cdaa)},
    {"mediumblue", hex(0x0000cd)},
    {"mediumorchid", hex(0xba55d3)},
    {"mediumpurple", hex(0x9370db)},
    {"mediumseagreen", hex(0x3cb371)},
    {"mediumslateblue", hex(0x7b68ee)},
    {"mediumspringgreen", hex(0x00fa9a)},
    {"mediumturquoise", hex(0x48d1cc)},
    {"mediumvioletred", hex(0xc71585)},
    {"midnightblue", hex(0x191970)},
    {"mintcream", hex(0xf5fffa)},
    {"mistyrose", hex(0xffe4e1)},
    {"moccasin", hex(0xffe4b5)},
    {"navajowhite", hex(0xffdead)},
    {"navy", hex(0x000080)},
    {"oldlace", hex(0xfdf5e6)},
    {"olive", hex(0x808000)},
    {"olivedrab", hex(0x6b8e23)},
    {"orange", hex(0xffa500)},
    {"orangered", hex(0xff4500)},
    {"orchid", hex(0xda70d6)},
    {"palegoldenrod", hex(0xeee8aa)},
    {"palegreen", hex(0x98fb98)},
    {"paleturquoise", hex(0xafeeee)},
    {"palevioletred", hex(0xdb7093)},
    {"papayawhip", hex(0xffefd5)},
    {"peachpuff", hex(0xffdab9)},
    {"peru", hex(0xcd853f)},
    {"pink", hex(0xffc0cb)},
    {"plum", hex(0xdda0dd)},
    {"powderblue", hex(0xb0e0e6)},
    {"purple", hex(0x800080)},
    {"rebeccapurple", hex(0x663399)},
    {"red", hex(0xff0000)},
    {"rosybrown", hex(0xbc8f8f)},
    {"royalblue", hex(0x4169e1)},
    {"saddlebrown", hex(0x8b4513)},
    {"salmon", hex(0xfa8072)},
    {"sandybrown", hex(0xf4a460)},
    {"seagreen", hex(0x2e8b57)},
    {"seashell", hex(0xfff5ee)},
    {"sienna", hex(0xa0522d)},
    {"silver", hex(0xc0c0c0)},
    {"skyblue", hex(0x87ceeb)},
    {"slateblue", hex(0x6a5acd)},
    {"slategray", hex(0x708090)},
    {"slategrey", hex(0x708090)},
    {"snow", hex(0xfffafa)},
    {"springgreen", hex(0x00ff7f)},
    {"steelblue", hex(0x4682b4)},
    {"tan", hex(0xd2b48c)},
    {"teal", hex(0x008080)},
    {"thistle", hex(0xd8bfd8)},
    {"tomato", hex(0xff6347)},
    {"turquoise", hex(0x40e0d0)},
    {"violet", hex(0xee82ee)},
    {"wheat", hex(0xf5deb3)},
    {"white", hex(0xffffff)},
    {"whitesmoke", hex(0xf5f5f5)},
    {"yellow", hex(0xffff00)},
    {"yellowgreen", hex(0x9acd32)},
};

// The binary search in namedColor needs this order. The strict comparison also rejects a name
// entered twice.
constexpr bool namesAreSorted()
{
    for (std::size_t i = 1; i < std::size(NamedColors); ++i) {
        if (!(NamedColors[i - 1].name < NamedColors[i].name))
            return false;
    }
    return true;
}
// Both checks run at compile time, so a row lost, added or put in the wrong place stops the build
// instead of making some names unfindable.
static_assert(std::size(NamedColors) == 148);
static_assert(namesAreSorted());

// A fixed ASCII set: unlike std::isspace it ignores the locale and accepts negative char values.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Changes A to Z only; other bytes, such as those of UTF-8 letters, pass through and match no form
// later.
char lowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}

// Knows lower case only, so the text must have been through lowerCase.
bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// The value of a hexadecimal digit in lower case, or -1.
int hexDigit(char c)
{
    if (isDecimal(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Returns a view into the same characters, copying nothing; text of whitespace alone comes back
// empty.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Six or eight hexadecimal digits as RRGGBB or RRGGBBAA, three as RGB.
std::optional<Rgb> hexColor(std::string_view digits)
{
    // Four digits, the CSS #RGBA form, are refused here too.
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Every digit is checked, those of the alpha included, so "#ff0000zz" is refused although
        // its alpha would be ignored.
        values[i] = hexDigit(digits[i]);
        if (values[i] < 0)
            return std::nullopt;
    }
    // Times 17 doubles a digit, as d * 16 + d: 8 becomes 136, which is 0x88, and f becomes 255.
    if (digits.size() == 3)
        return Rgb{std::uint8_t(values[0] * 17), std::uint8_t(values[1] * 17),
                   std::uint8_t(values[2] * 17)};
    // With eight digits the last two values, the alpha, are left out.
    return Rgb{std::uint8_t(values[0] * 16 + values[1]), std::uint8_t(values[2] * 16 + values[3]),
               std::uint8_t(values[4] * 16 + values[5])};
}

// Walks through the text inside rgb() or a triple of numbers.
class Cursor
{
public:
    // Holds only a view of what is still unread, so the characters must outlive the cursor.
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_text.empty(); }

    // Returns whether there were any.
    bool skipSpaces()
    {
        const std::size_t before = m_text.size();
        while (!m_text.empty() && isSpace(m_text.front()))
            m_text.remove_prefix(1);
        return m_text.size() != before;
    }

    // Spaces and tabs only; returns whether there were any.
    bool skipBlanks()
    {
        const std::size_t before = m_text.size();
        while (!m_text.empty() && (m_text.front() == ' ' || m_text.front() == '\t'))
            m_text.remove_prefix(1);
        return m_text.size() != before;
    }

    // Moves on only when c comes next; otherwise the cursor stays put, which lets callers use it
    // for optional signs and separators.
    bool take(char c)
    {
        if (m_text.empty() || m_text.front() != c)
            return false;
        m_text.remove_prefix(1);
        return true;
    }

    // A whole number of one to three digits, up to 255.
    std::optional<std::uint8_t> byte()
    {
        int value = 0;
        std::size_t digits = 0;
        // Reads a fourth digit just to notice that there is one: "0255" is refused rather than
        // read as 025 with a 5 left over. The limit also keeps value from overflowing on a long
        // run of digits.
        while (digits < m_text.size() && isDecimal(m_text[digits]) && digits < 4)
            value = value * 10 + (m_text[digits++] - '0');
        if (digits == 0 || digits > 3 || value > 255)
            return std::nullopt;
        // The cursor moves only on success; a refused number stays unread.
        m_text.remove_prefix(digits);
        return std::uint8_t(value);
    }

    // whole turns false as soon as a point is read, so 1.0 does not count as whole although its
    // value does.
    struct Number
    {
        double value = 0;
        bool percent = false;
        bool whole = true;
    };

    // A CSS number or percentage without an exponent: an optional sign, digits with an optional
    // fraction, and an optional "%".
    std::optional<Number> number()
    {
        Number number;
        // At most one sign is taken; in "-+5" the plus is left standing and the number fails for
        // want of digits.
        const bool negative = take('-');
        if (!negative)
            take('+');
        std::size_t digits = 0;
        for (; !m_text.empty() && isDecimal(m_text.front()); ++digits) {
            number.value = number.value * 10 + (m_text.front() - '0');
            m_text.remove_prefix(1);
        }
        // Digits may be missing before the point but not after it: ".5" is read and "5." is
        // refused.
        if (take('.')) {
            number.whole = false;
            double scale = 1;
            std::size_t fraction = 0;
            for (; !m_text.empty() && isDecimal(m_text.front()); ++fraction) {
                // Each further digit weighs a tenth of the last: "12.25" adds 2 * 0.1 and then 5 *
                // 0.01 to 12.
                scale /= 10;
                number.value += (m_text.front() - '0') * scale;
                m_text.remove_prefix(1);
            }
            if (fraction == 0)
                return std::nullopt;
            digits += fraction;
        }
        // Catches a lone sign and empty text. Unlike byte(), a failure here may leave the cursor
        // moved, so the caller has to give up.
        if (digits == 0)
            return std::nullopt;
        number.percent = take('%');
        if (negative)
            number.value = -number.value;
        return number;
    }

private:
    std::string_view m_text;
};

// Clamping comes before the conversion, since a double outside the range of the byte type has no
// defined result there. 50% is 127.5, plus 0.5 and floored 128; 300 becomes 255 and -5 becomes 0.
std::uint8_t clampedChannel(const Cursor::Number &number)
{
    const double value = number.percent ? number.value * 255 / 100 : number.value;
    return std::uint8_t(std::floor(std::clamp(value, 0.0, 255.0) + 0.5));
}

// The arguments of rgb() or rgba(), between the parentheses: three channels and an optional
// alpha, all with commas between them or all with spaces and "/" before the alpha.
std::optional<Rgb> cssRgb(std::string_view arguments)
{
    Cursor cursor(arguments);
    std::array<Cursor::Number, 3> channels;
    bool commas = false;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (i > 0) {
            const bool spaced = cursor.skipSpaces();
            const bool comma = cursor.take(',');
            // The first separator settles the style, and the second must follow it: "1, 2 3" and
            // "1 2, 3" are both refused.
            if (i == 1)
                commas = comma;
            // Without a comma there must be a space, or "1+2 3" would pass as three numbers.
            if (comma != commas || (!comma && !spaced))
                return std::nullopt;
        }
        cursor.skipSpaces();
        const auto channel = cursor.number();
        if (!channel)
            return std::nullopt;
        channels[i] = *channel;
    }
    cursor.skipSpaces();
    // The alpha's separator follows the style of the channels, so "1 2 3, 0.5" leaves a comma
    // unread and fails at the end check. The alpha must be a readable number, but its value is
    // dropped and its range is not checked.
    if (cursor.take(commas ? ',' : '/')) {
        cursor.skipSpaces();
        if (!cursor.number())
            return std::nullopt;
        cursor.skipSpaces();
    }
    if (!cursor.atEnd())
        return std::nullopt;
    for (const Cursor::Number &channel : channels) {
        // Kinds may not be mixed, so "50%, 0, 0" is refused. A fraction is allowed in a percentage
        // but not in a plain number: "12.5%" passes and "12.5" does not.
        if (channel.percent != channels[0].percent || (!channel.percent && !channel.whole))
            return std::nullopt;
    }
    return Rgb{clampedChannel(channels[0]), clampedChannel(channels[1]),
               clampedChannel(channels[2])};
}

// "r g b" or "r,g,b", spaces and tabs allowed around the commas.
std::optional<Rgb> numberTriple(std::string_view text)
{
    Cursor cursor(text);
    std::array<std::uint8_t, 3> values{};
    bool commas = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            // skipBlanks rather than skipSpaces: a line break between the numbers makes the text
            // no triple, so numbers on separate lines are not joined into a colour.
            const bool spaced = cursor.skipBlanks();
            const bool comma = cursor.take(',');
            if (i == 1)
                commas = comma;
            if (comma != commas || (!comma && !spaced))
                return std::nullopt;
            cursor.skipBlanks();
        }
        const auto value = cursor.byte();
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    // Refuses a fourth number or any other text left over. Trailing whitespace would fail here as
    // well, but parseColorText has already trimmed it.
    if (!cursor.atEnd())
        return std::nullopt;
    return Rgb{values[0], values[1], values[2]};
}

// substr stops at the end of the text, so text shorter than start just compares unequal.
bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

} // namespace

std::optional<Rgb> parseColorText(std::string_view text)
{
    // Trimming comes before the length check, so padding does not count towards the limit, and the
    // check in turn keeps the copy within buffer.
    text = trimmed(text);
    if (text.empty() || text.size() > MaxColorTextLength)
        return std::nullopt;
    std::array<char, MaxColorTextLength> buffer{};
    std::transform(text.begin(), text.end(), buffer.begin(), lowerCase);
    // Views the local buffer, which is fine because each reader returns its colour by value. It is
    // never empty, so front() and back() below are valid.
    const std::string_view lower(buffer.data(), text.size());

    if (lower.front() == '#')
        return hexColor(lower.substr(1));
    // Eight characters are "0x" and six digits. Without this check hexColor would also accept
    // three or eight digits after the prefix.
    if (startsWith(lower, "0x"))
        return lower.size() == 8 ? hexColor(lower.substr(2)) : std::nullopt;
    // Digits alone count as hexadecimal too: "100200" is (16, 2, 0). No name in the table consists
    // of six such characters, so this hides none of them.
    if (lower.size() == 6 &&
        std::all_of(lower.begin(), lower.end(), [](char c) { return hexDigit(c) >= 0; }))
        return hexColor(lower);
    if (lower.back() == ')') {
        for (const std::string_view function : {"rgb(", "rgba("}) {
            // The parenthesis is part of the prefix, so "rgb(" cannot match "rgba(" and "rgb ("
            // matches neither. For "rgb(1,2,3)" the length is 10 - 4 - 1 = 5, which leaves
            // "1,2,3".
            if (startsWith(lower, function))
                return cssRgb(lower.substr(function.size(), lower.size() - function.size() - 1));
        }
        return std::nullopt;
    }
    // Letters alone can only be a name; a name with a space in it goes to numberTriple and fails
    // there.
    if (std::all_of(lower.begin(), lower.end(), isLetter))
        return namedColor(lower);
    return numberTriple(lower);
}

std::optional<Rgb> namedColor(std::string_view name)
{
    // Room enough for the longest name in the table, "lightgoldenrodyellow" with 20 letters. A
    // longer name added to the table needs a larger array. Nothing is trimmed here, so " red" is
    // not found.
    std::array<char, 24> lower{};
    if (name.size() > lower.size())
        return std::nullopt;
    std::transform(name.begin(), name.end(), lower.begin(), lowerCase);
    const std::string_view key(lower.data(), name.size());
    const auto found = std::lower_bound(
        std::begin(NamedColors), std::end(NamedColors), key,
        [](const NamedColor &named, std::string_view wanted) { return named.name < wanted; });
    // lower_bound gives the first name not below the key, which need not be equal: "blu" lands on
    // "blue" and must be refused.
    if (found == std::end(NamedColors) || found->name != key)
        return std::nullopt;
    return found->color;
}

} // namespace prismoda
