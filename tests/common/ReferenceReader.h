#pragma once

// A literal, line-holding reading of the palette file format, to check the streaming reader
// against. Slow and memory-hungry on purpose: it builds each line as a string first.

#include "Palette.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace prismoda::reference {

inline std::uint8_t Accumulate(std::string_view digits, int base)
{
    unsigned value = 0;
    for (char c : digits) {
        const unsigned digit = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
        value = (value * unsigned(base) + digit) % 256;
    }
    return std::uint8_t(value);
}

inline bool All(std::string_view text, bool (*accept)(char))
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!accept(c))
            return false;
    }
    return true;
}

inline bool IsDecimal(char c)
{
    return c >= '0' && c <= '9';
}
inline bool IsHex(char c)
{
    return IsDecimal(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// The characters at the front of text that accept takes.
inline std::string_view Leading(std::string_view text, bool (*accept)(char))
{
    std::size_t count = 0;
    while (count < text.size() && accept(text[count]))
        ++count;
    return text.substr(0, count);
}

inline std::uint8_t Convert(std::string_view field)
{
    // "$" and hexadecimal digits, maybe followed by anything: the value of those digits.
    if (!field.empty() && field[0] == '$')
        return Accumulate(Leading(field.substr(1), IsHex), 16);
    std::string_view unsigned_ = field;
    const bool hasSign = !field.empty() && (field[0] == '+' || field[0] == '-');
    if (hasSign)
        unsigned_.remove_prefix(1);
    if (All(unsigned_, IsDecimal)) {
        const std::uint8_t magnitude = Accumulate(unsigned_, 10);
        return field[0] == '-' ? std::uint8_t(256 - magnitude) : magnitude;
    }
    return Accumulate(Leading(unsigned_, IsDecimal), 10);
}

inline std::uint8_t TakeField(std::string &line)
{
    const auto comma = line.find(',');
    std::string field = comma == std::string::npos ? std::string() : line.substr(0, comma);
    line.erase(0, comma == std::string::npos ? 1 : comma + 1);
    return Convert(field);
}

inline PaletteColors Read(std::string_view bytes)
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
        const std::uint8_t red = TakeField(line);
        const std::uint8_t green = TakeField(line);
        const std::uint8_t blue = TakeField(line);
        color = Rgb{red, green, blue};
    }
    return colors;
}

} // namespace prismoda::reference
