#pragma once

#include "ColorSlot.h"
#include "PaletteExport.h"
#include "PaletteImport.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prismoda {

class Palette;

// What a file of a format does when it is dropped on the window.
enum class DropRule
{
    Imports,          // always imported
    ImportsWhenNamed, // imported when its extension is one of dropNames, else opened
    Opens,            // opened as the program's own file
};

using SlotNames = std::array<std::string, SlotCount>;

// One file format of the program: what Import reads, what Export writes, or both.
struct FormatRow
{
    // The format Import reads it as, where Import reads it.
    std::optional<PaletteFormat> imported = std::nullopt;
    // The format Export writes it as, where Export writes it.
    std::optional<ExportFormat> exported = std::nullopt;
    // The name for people in messages (English, translated in the context "PaletteTransfer"),
    // such as "GIMP palette"; null for a format Import does not read.
    const char *displayName = nullptr;
    // The file dialogs' filter (English, translated in the context "TransferDialogs"), such as
    // "GIMP palette (*.gpl)"; formats that share one follow each other.
    const char *filter = nullptr;
    // The extensions without their dot, in the order the filters list them.
    std::span<const std::string_view> extensions = {};
    // The short name of the command line: Import's formatName, Export's exportFormatName.
    std::string_view shortName = {};
    // Whether positions in its errors are lines rather than byte offsets.
    bool text = false;
    ImportResult (*read)(std::string_view bytes) = nullptr;
    // Null where the Qt side writes the file itself (the PNG strip).
    std::string (*write)(const Palette &palette, std::string_view paletteName,
                         const SlotNames &slotNames) = nullptr;
    // Whether the Export dialog offers it; the command line offers every format with a writer.
    bool inExportDialog = false;
    DropRule drop = DropRule::Opens;
    std::span<const std::string_view> dropNames = {};
    // Its phrase in the prose lists of the formats Import reads from other programs (the
    // Import command's tooltip, --help, the manual page), such as "a GIMP palette" (English,
    // translated in the context "FormatList"); null for a format these lists leave out.
    const char *listedAs = nullptr;
    // What the manual page says --export writes in it, such as "CSS custom properties";
    // English only, as the manual page is.
    std::string_view describedAs = {};
};

// Every format, in the order the Import dialog lists them, then those only Export writes.
std::span<const FormatRow> formatTable();
// The row of a format Import reads, or of one Export writes; both exist for every value.
const FormatRow &formatRow(PaletteFormat format);
const FormatRow &formatRow(ExportFormat format);

// Whether positions in the format's errors are lines (true) or byte offsets (false).
bool isTextFormat(PaletteFormat format);
// The format's short name for the command line and for tests: "prismoda", "gpl", "jasc-pal",
// "riff-pal", "act", "aco", "ase", "list".
std::string_view formatName(PaletteFormat format);
// Detects the format and reads the bytes with its reader; NotRecognised when no format fits.
ImportResult importPalette(std::string_view bytes, std::string_view extension = {});

// The formats --export writes, in the order --help and the manual page list them: those the
// Export dialog offers, then the rest.
std::vector<ExportFormat> commandLineExports();
// "prismoda", "gpl", "css", "hex", "png": the names of the command line.
std::string_view exportFormatName(ExportFormat format);
std::optional<ExportFormat> exportFormatNamed(std::string_view name);
// The file name extension, without its dot: "txt", "gpl", "css", "hex", "png".
std::string_view exportExtension(ExportFormat format);

// Whether a dropped file is imported rather than opened, given the format detected in it, if
// any, and its extension (without its dot, any case): a file detected as the program's own
// opens whatever its name; otherwise it is imported when its format or its name is one that a
// drop imports (FormatRow::drop), so that a damaged palette is refused rather than opened.
bool importsWhenDropped(std::optional<PaletteFormat> format, std::string_view extension);

} // namespace prismoda
