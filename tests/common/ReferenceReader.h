#pragma once

// A literal, line-holding reading of the palette file format, to check the streaming reader
// against. Slow and memory-hungry on purpose: it builds each line as a string first.

#include "Palette.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace prismoda::reference {

inline std::uint8_t accumulate(std::string_view digits, int base)
{
    unsigned value = 0;
    for (char c : digits) {
        const unsigned digit = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
        value = (value * unsigned(base) + digit) % 256;
    }
    return std::uint8_t(value);
}

inline bool allOf(std::string_view text, bool (*accept)(char))
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!accept(c))
            return false;
    }
    return true;
}

inline bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}
inline bool isHex(char c)
{
    return isDecimal(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// The characters at the front of text that accept takes.
inline std::string_view leading(std::string_view text, bool (*accept)(char))
{
    std::size_t count = 0;
    while (count < text.size() && accept(text[count]))
        ++count;
    return text.substr(0, count);
}

inline std::uint8_t convert(std::string_view field)
{
    // "$" and hexadecimal digits, maybe followed by anything: the value of those digits.
    if (!field.empty() && field[0] == '$')
        return accumulate(leading(field.substr(1), isHex), 16);
    std::string_view unsigned_ = field;
    const bool hasSign = !field.empty() && (field[0] == '+' || field[0] == '-');
    if (hasSign)
        unsigned_.remove_prefix(1);
    if (allOf(unsigned_, isDecimal)) {
        const std::uint8_t magnitude = accumulate(unsigned_, 10);
        return field[0] == '-' ? std::uint8_t(256 - magnitude) : magnitude;
    }
    return accumulate(leading(unsigned_, isDecimal), 10);
}

inline std::uint8_t takeField(std::string &line)
{
    const auto comma = line.find(',');
    std::string field = comma == std::string::npos ? std::string() : line.substr(0, comma);
    line.erase(0, comma == std::string::npos ? 1 : comma + 1);
    return convert(field);
}

inline PaletteColors readColors(std::string_view bytes)
{
    PaletteColors colors{};
    std::size_t position = 0;
    for (Rgb &color : colors) {
        std::string line;
        while (position < bytes.size()) {
            const char c = bytes[position++];
            line += (c == '\t' || c == ' ') ? ',' : c;
            if (line.ends_with("\r\n"))
                break;
        }
        const std::uint8_t red = takeField(line);
        const std::uint8_t green = takeField(line);
        const std::uint8_t blue = takeField(line);
        color = Rgb{red, green, blue};
    }
    return colors;
}

} // namespace prismoda::reference
