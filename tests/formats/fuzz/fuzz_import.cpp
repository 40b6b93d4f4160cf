// Feeds arbitrary bytes to Import, under a few extensions, and checks that it reads them with the
// reader of the format it detects.

#include "ImportInvariants.h"

#include <array>

namespace {

// Checks that Import agrees with format detection and with the single readers. Each input is
// detected and imported under one extension, and the outcome must fall into one of three cases:
// too large, not recognised, or the same result that readAs gets by calling the detected format's
// reader directly. A broken rule aborts through require.
prismoda::ImportResult readAs(prismoda::PaletteFormat format, std::string_view bytes)
{
    using prismoda::PaletteFormat;
    switch (format) {
    case PaletteFormat::PaletteFile:
        return prismoda::readPaletteFileFormat(bytes);
    case PaletteFormat::Gimp:
        return prismoda::readGimpPalette(bytes);
    case PaletteFormat::JascPal:
        return prismoda::readJascPalette(bytes);
    case PaletteFormat::RiffPal:
        return prismoda::readRiffPalette(bytes);
    case PaletteFormat::Act:
        return prismoda::readActPalette(bytes);
    case PaletteFormat::Aco:
        return prismoda::readAcoPalette(bytes);
    case PaletteFormat::Ase:
        return prismoda::readAsePalette(bytes);
    case PaletteFormat::ColorList:
        return prismoda::readColorList(bytes);
    }
    // Reached only if the format matches no case above; with no default in the switch, a compiler
    // can still warn about an enumerator left out.
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using fuzzing::require;
    constexpr std::array<std::string_view, 6> Extensions{"", "act", "ACT", "pal", "gpl", "txt"};
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    // The last byte picks the extension and stays part of the input: 0x0A is 10, and 10 % 6 = 4
    // gives "gpl". Empty input has no last byte, so it takes entry 0.
    const std::string_view extension =
        Extensions[size == 0 ? 0 : data[size - 1] % Extensions.size()];

    const std::optional<prismoda::PaletteFormat> format =
        prismoda::detectPaletteFormat(bytes, extension);
    const prismoda::ImportResult result = prismoda::importPalette(bytes, extension);
    require(fuzzing::sameResult(prismoda::importPalette(bytes, extension), result));

    // The extension counts only for a table's two sizes, and never by its case.
    require(prismoda::detectPaletteFormat(bytes, "aCt") ==
            prismoda::detectPaletteFormat(bytes, "act"));
    if (size != 768 && size != 772)
        require(prismoda::detectPaletteFormat(bytes, "act") ==
                prismoda::detectPaletteFormat(bytes));

    // Size is tested first, so an oversized input must report TooLarge whether or not a format was
    // detected.
    if (size > prismoda::MaxImportBytes) {
        require(!result && result.error.problem == prismoda::ImportProblem::TooLarge);
    } else if (!format) {
        require(!result && result.error.problem == prismoda::ImportProblem::NotRecognised &&
                result.error.position == 0 && result.error.detail.empty());
    } else {
        fuzzing::checkResult(result, *format);
        // Failures are compared too: when both calls fail, sameResult compares their errors.
        require(fuzzing::sameResult(readAs(*format, bytes), result));
    }
    return 0;
}
