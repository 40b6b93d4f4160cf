// Feeds arbitrary bytes to the colour swatches (.aco) reader.

#include "BinaryReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return prismoda::fuzz::checkReader(prismoda::readAcoPalette, prismoda::PaletteFormat::Aco, data,
                                       size);
}
