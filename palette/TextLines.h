#pragma once

// What the text readers and the detection share: lines, UTF-8 and the details of errors.

#include <cstddef>
#include <string>
#include <string_view>

namespace prismoda::textlines {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t MaxDetailBytes = 40;

inline std::string_view withoutByteOrderMark(std::string_view bytes)
{
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        bytes.remove_prefix(ByteOrderMark.size());
    return bytes;
}

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Spaces, tabs and the other white space of text.
inline bool isWhite(char c)
{
    return isBlank(c) || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

inline std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

inline bool isBlankLine(std::string_view line)
{
    return trimmed(line).empty();
}

// The length of the longest start of the text that is valid UTF-8 without a NUL.
inline std::size_t validUtf8Length(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead == 0) {
            return at;
        } else if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // no overlong forms
            else if (lead == 0xED)
                high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F; // nothing above U+10FFFF
        } else {
            return at;
        }
        if (text.size() - at < length)
            return at;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            const unsigned char from = i == 1 ? low : 0x80;
            const unsigned char to = i == 1 ? high : 0xBF;
            if (next < from || next > to)
                return at;
        }
        at += length;
    }
    return at;
}

inline bool isValidUtf8(std::string_view text)
{
    return validUtf8Length(text) == text.size();
}

// The start of the text for an error's detail: its valid UTF-8 up to a NUL or a broken
// sequence, at most MaxDetailBytes, cut between characters.
inline std::string detailOf(std::string_view text)
{
    std::size_t length = validUtf8Length(text.substr(0, MaxDetailBytes + 3));
    if (length > MaxDetailBytes) {
        length = MaxDetailBytes;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    return std::string(text.substr(0, length));
}

// Walks the lines of text, split at LF, CR LF or a lone CR, counting them from 1. A line end at
// the very end of the text starts no further line.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}

    // The next line without its end; false after the last.
    bool next(std::string_view &line)
    {
        if (m_rest.empty())
            return false;
        std::size_t end = 0;
        while (end < m_rest.size() && m_rest[end] != '\n' && m_rest[end] != '\r')
            ++end;
        line = m_rest.substr(0, end);
        if (end < m_rest.size()) {
            const bool crLf =
                m_rest[end] == '\r' && end + 1 < m_rest.size() && m_rest[end + 1] == '\n';
            end += crLf ? 2 : 1;
        }
        m_rest.remove_prefix(end);
        ++m_number;
        return true;
    }

    // The number of the line next() gave last; 0 before the first.
    std::size_t number() const { return m_number; }

private:
    std::string_view m_rest;
    std::size_t m_number = 0;
};

// A line of the program's own file: red, green and blue, each a whole number from 0 to 255
// followed by a comma, a tab or a space. The clipboard's palette text is told by the same rule.
inline bool isPaletteLine(std::string_view line)
{
    std::size_t at = 0;
    for (int field = 0; field < 3; ++field) {
        int value = 0;
        int digits = 0;
        for (; at < line.size() && isDigit(line[at]) && digits < 4; ++at, ++digits)
            value = value * 10 + (line[at] - '0');
        if (digits == 0 || digits > 3 || value > 255 || at == line.size())
            return false;
        const char separator = line[at++];
        if (separator != ',' && separator != '\t' && separator != ' ')
            return false;
    }
    return true;
}

} // namespace prismoda::textlines
