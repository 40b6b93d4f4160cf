// Feeds arbitrary bytes to the JASC palette reader and checks what must hold whatever they are.

#include "ImportInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    fuzzing::checkTextReader(prismoda::readJascPalette, prismoda::PaletteFormat::JascPal, bytes);
    return 0;
}
