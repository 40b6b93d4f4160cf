// Feeds arbitrary bytes to the palette file reader and checks it against the literal reading.

#include "PaletteFile.h"
#include "ReferenceReader.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const prismoda::PaletteColors streamed = prismoda::parsePaletteText(bytes);

    std::istringstream in{std::string(bytes)};
    if (prismoda::ReadPaletteFile(in) != streamed)
        std::abort();
    if (prismoda::reference::readColors(bytes) != streamed)
        std::abort();

    // The same bytes fed in pieces, as long as the first byte says.
    prismoda::PaletteFileParser parser;
    const std::size_t piece = size == 0 ? 1 : std::size_t(1 + data[0] % 16);
    for (std::size_t at = 0; at < size; at += piece)
        parser.feed(bytes.substr(at, piece));
    if (parser.finish() != streamed)
        std::abort();
    return 0;
}
