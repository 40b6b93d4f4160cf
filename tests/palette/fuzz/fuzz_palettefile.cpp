// Feeds arbitrary bytes to the palette file reader and checks it against the literal reading.

#include "PaletteFile.h"
#include "ReferenceReader.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const prismoda::PaletteColors streamed = prismoda::ParsePaletteText(bytes);

    std::istringstream in{std::string(bytes)};
    if (prismoda::ReadPaletteFile(in) != streamed)
        std::abort();
    if (prismoda::reference::Read(bytes) != streamed)
        std::abort();
    return 0;
}
