// Feeds arbitrary bytes to the swatch exchange (.ase) reader.

#include "BinaryReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return prismoda::fuzz::checkReader(prismoda::readAsePalette, prismoda::PaletteFormat::Ase, data,
                                       size);
}
