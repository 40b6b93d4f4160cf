// Feeds arbitrary bytes to the palette file reader and checks it against the literal reading.

#include "PaletteFile.h"
#include "PieceSource.h"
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

    // The same bytes read in pieces, as long as the first byte says.
    const std::size_t piece = size == 0 ? 1 : std::size_t(1 + data[0] % 16);
    if (prismoda::ReadPaletteFile(piecesOf(bytes, [piece] { return piece; })) != streamed)
        std::abort();
    return 0;
}
