// Feeds arbitrary bytes to the colour table (.act) reader.

#include "BinaryReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return prismoda::fuzz::checkReader(prismoda::readActPalette, prismoda::PaletteFormat::Act, data,
                                       size);
}
