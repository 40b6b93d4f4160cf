// Feeds arbitrary bytes to the RIFF PAL reader.

#include "BinaryReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return prismoda::fuzz::checkReader(prismoda::readRiffPalette, prismoda::PaletteFormat::RiffPal,
                                       data, size);
}
