// Feeds arbitrary bytes to the colour list reader and checks what must hold whatever they are.

#include "ImportInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    fuzzing::checkTextReader(prismoda::readColorList, prismoda::PaletteFormat::ColorList, bytes);
    return 0;
}
