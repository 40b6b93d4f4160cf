#pragma once

#include "Palette.h"

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace prismoda {

constexpr const char *DefaultPaletteFileName = "prismoda.txt";

// The comment that ends line i of the file, i = 0 for slot 1.
extern const std::array<std::string_view, SlotCount> LineComments;

// Receives one piece of the file; returns false when it could not take all of it.
using ByteSink = std::function<bool(std::string_view bytes)>;

// Writes the 23 lines, four writes a slot. Stops at the first write the sink refuses and
// returns false then.
bool WritePaletteFile(const ByteSink &sink, const Palette &palette);
// Writes to a stream; returns false when the stream went bad.
bool WritePaletteFile(std::ostream &out, const Palette &palette);
std::string FormatPaletteFile(const Palette &palette);

// Turns the bytes of a palette file into 23 colours, one byte at a time, in constant memory.
// Never fails: whatever the bytes, missing slots are black.
class PaletteFileParser
{
public:
    // Returns true once the 23rd line is complete; further bytes are ignored.
    bool Feed(unsigned char byte);
    bool Done() const { return m_slot > SlotCount; }
    // Ends the input (end of file or a failed read) and gives the colours.
    PaletteColors Finish();

private:
    friend PaletteColors ReadPaletteFile(std::istream &in);
    friend PaletteColors ParsePaletteText(std::string_view text);

    enum class FieldState : std::uint8_t
    {
        Empty,
        Sign,
        Decimal,
        Dollar,
        Hex,
        DecimalThenOther,
        Invalid,
    };

    // Feeds the bytes from next to end as Feed does, one by one, but passes over runs that
    // cannot end a line or field in one go. Returns where it stopped: at end, or just after
    // the byte that completed the 23rd line.
    const char *FeedRun(const char *next, const char *end);
    // The end of the run at next that FeedRun may pass over, with its effect applied; next
    // itself when the state has no such run.
    const char *SkipRun(const char *next, const char *end);
    void EndLine();
    void EndField();
    void FeedField(unsigned char byte);
    std::uint8_t FieldValue() const;
    void StartField();

    PaletteColors m_colors{};
    int m_slot = 1;
    int m_field = 0; // 0 red, 1 green, 2 blue, 3 rest of the line
    bool m_lastWasCr = false;
    FieldState m_state = FieldState::Empty;
    bool m_negative = false;
    std::uint8_t m_decimal = 0;
    std::uint8_t m_hex = 0;
    std::array<std::uint8_t, 3> m_values{};
};

// Reads from the stream's current position; stops after the 23rd line.
PaletteColors ReadPaletteFile(std::istream &in);
PaletteColors ParsePaletteText(std::string_view text);

} // namespace prismoda
