#pragma once

#include "Palette.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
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
std::string formatPaletteFile(const Palette &palette);

// Turns the bytes of a palette file into 23 colours in constant memory, fed in pieces of any
// size. Never fails: whatever the bytes, missing slots are black.
class PaletteFileParser
{
public:
    // Returns how many of the bytes it took: all of them, or those up to the end of the 23rd line.
    std::size_t feed(std::string_view bytes);
    bool isDone() const { return m_line == SlotCount; }
    // Ends the input (end of file or a failed read) and gives the colours.
    PaletteColors finish();

private:
    enum class FieldState : std::uint8_t
    {
        Start,   // nothing yet
        Number,  // a sign, a "$" or digits so far
        Stopped, // a character that is no digit: the value stays as it is
    };

    // The end of the run at next that cannot end the line or the field, with its digits taken.
    const char *skipRun(const char *next, const char *end);
    void take(char byte);
    void endField();
    void endLine();
    void startField();

    PaletteColors m_colors{};
    int m_line = 0;
    int m_field = 0; // 0 red, 1 green, 2 blue, 3 the rest of the line
    bool m_afterCr = false;
    std::array<std::uint8_t, 3> m_values{};
    FieldState m_state = FieldState::Start;
    bool m_negative = false;
    int m_base = 10;
    std::uint8_t m_value = 0; // modulo 256, without the sign
};

// Copies up to size bytes of the file into buffer and returns how many; 0 at the end of the file,
// and a negative count for a failed read, which counts as the end.
using ByteSource = std::function<std::ptrdiff_t(char *buffer, std::size_t size)>;
// Told after each chunk that did not end the 23rd line how many bytes were read so far; returns
// whether to read on.
using ChunkProgress = std::function<bool(std::uint64_t done)>;

// Reads the file in chunks of 16 KiB from the source, in constant memory, and stops after the
// 23rd line: no chunk is asked for after the one that ends it. nullopt when progress stopped the
// read.
std::optional<PaletteColors> ReadPaletteFile(const ByteSource &source,
                                             const ChunkProgress &progress = {});
// Reads from the stream's current position as above; it then seeks back to just after the 23rd
// line, and a stream that cannot seek is left up to a chunk further.
PaletteColors ReadPaletteFile(std::istream &in);
PaletteColors parsePaletteText(std::string_view text);

} // namespace prismoda
