#include "FormatTable.h"

#include "PaletteFile.h"

#include <algorithm>

// The texts are English sources that the Qt side translates; lupdate finds them by this macro,
// which needs no Qt here.
#define QT_TRANSLATE_NOOP(context, text) text

namespace prismoda {
namespace {

std::string writePaletteFile(const Palette &palette, std::string_view, const SlotNames &)
{
    return formatPaletteFile(palette);
}

std::string writeGimp(const Palette &palette, std::string_view paletteName,
                      const SlotNames &slotNames)
{
    return formatGimpPalette(palette.colors(), paletteName, slotNames);
}

std::string writeCss(const Palette &palette, std::string_view, const SlotNames &)
{
    return formatCssPalette(palette.colors());
}

std::string writeHexList(const Palette &palette, std::string_view, const SlotNames &)
{
    return formatHexList(palette.colors());
}

constexpr std::string_view Gpl[] = {"gpl"};
constexpr std::string_view Pal[] = {"pal"};
constexpr std::string_view Act[] = {"act"};
constexpr std::string_view Aco[] = {"aco"};
constexpr std::string_view Ase[] = {"ase"};
constexpr std::string_view ListNames[] = {"txt", "css", "hex"};
constexpr std::string_view ListDropNames[] = {"css", "hex"};
constexpr std::string_view Txt[] = {"txt"};
constexpr std::string_view Css[] = {"css"};
constexpr std::string_view Hex[] = {"hex"};
constexpr std::string_view Png[] = {"png"};

constexpr FormatRow Rows[] = {
    {PaletteFormat::Gimp,
     ExportFormat::Gimp,
     QT_TRANSLATE_NOOP("PaletteTransfer", "GIMP palette"),
     QT_TRANSLATE_NOOP("TransferDialogs", "GIMP palette (*.gpl)"),
     Gpl,
     "gpl",
     true,
     readGimpPalette,
     writeGimp,
     true,
     DropRule::Imports,
     {},
     "GIMP"},
    {PaletteFormat::JascPal,
     std::nullopt,
     QT_TRANSLATE_NOOP("PaletteTransfer", "JASC palette"),
     QT_TRANSLATE_NOOP("TransferDialogs", "JASC or RIFF palette (*.pal)"),
     Pal,
     "jasc-pal",
     true,
     readJascPalette,
     nullptr,
     false,
     DropRule::Imports,
     {},
     "JASC"},
    {PaletteFormat::RiffPal,
     std::nullopt,
     QT_TRANSLATE_NOOP("PaletteTransfer", "RIFF palette"),
     QT_TRANSLATE_NOOP("TransferDialogs", "JASC or RIFF palette (*.pal)"),
     Pal,
     "riff-pal",
     false,
     readRiffPalette,
     nullptr,
     false,
     DropRule::Imports,
     {},
     "RIFF"},
    // 768 bytes of anything are a colour table, so only the name tells a dropped one.
    {PaletteFormat::Act, std::nullopt, QT_TRANSLATE_NOOP("PaletteTransfer", "Adobe colour table"),
     QT_TRANSLATE_NOOP("TransferDialogs", "Adobe colour table (*.act)"), Act, "act", false,
     readActPalette, nullptr, false, DropRule::ImportsWhenNamed, Act, "Adobe"},
    {PaletteFormat::Aco,
     std::nullopt,
     QT_TRANSLATE_NOOP("PaletteTransfer", "Adobe colour swatches"),
     QT_TRANSLATE_NOOP("TransferDialogs", "Adobe colour swatches (*.aco)"),
     Aco,
     "aco",
     false,
     readAcoPalette,
     nullptr,
     false,
     DropRule::Imports,
     {},
     "Adobe"},
    {PaletteFormat::Ase,
     std::nullopt,
     QT_TRANSLATE_NOOP("PaletteTransfer", "Adobe swatch exchange"),
     QT_TRANSLATE_NOOP("TransferDialogs", "Adobe swatch exchange (*.ase)"),
     Ase,
     "ase",
     false,
     readAsePalette,
     nullptr,
     false,
     DropRule::Imports,
     {},
     "Adobe"},
    // Most text is a colour list, a damaged palette file included, so only the name tells a
    // dropped one.
    {PaletteFormat::ColorList, std::nullopt, QT_TRANSLATE_NOOP("PaletteTransfer", "colour list"),
     QT_TRANSLATE_NOOP("TransferDialogs", "Colour list (*.txt *.css *.hex)"), ListNames, "list",
     true, readColorList, nullptr, false, DropRule::ImportsWhenNamed, ListDropNames,
     "list of colours"},
    {PaletteFormat::PaletteFile,
     ExportFormat::PaletteFile,
     QT_TRANSLATE_NOOP("PaletteTransfer", "Prismoda palette file"),
     QT_TRANSLATE_NOOP("TransferDialogs", "Prismoda palette (*.txt)"),
     Txt,
     "prismoda",
     true,
     readPaletteFileFormat,
     writePaletteFile,
     false,
     DropRule::Opens,
     {},
     {}},
    {std::nullopt,
     ExportFormat::Css,
     nullptr,
     QT_TRANSLATE_NOOP("TransferDialogs", "CSS custom properties (*.css)"),
     Css,
     "css",
     true,
     nullptr,
     writeCss,
     true,
     DropRule::Opens,
     {},
     {}},
    {std::nullopt,
     ExportFormat::HexList,
     nullptr,
     QT_TRANSLATE_NOOP("TransferDialogs", "Hex list (*.hex)"),
     Hex,
     "hex",
     true,
     nullptr,
     writeHexList,
     true,
     DropRule::Opens,
     {},
     {}},
    {std::nullopt,
     ExportFormat::Png,
     nullptr,
     QT_TRANSLATE_NOOP("TransferDialogs", "PNG swatch strip (*.png)"),
     Png,
     "png",
     false,
     nullptr,
     nullptr,
     true,
     DropRule::Opens,
     {},
     {}},
};

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

std::span<const FormatRow> formatTable()
{
    return Rows;
}

const FormatRow &formatRow(PaletteFormat format)
{
    return *std::ranges::find(Rows, std::optional(format), &FormatRow::imported);
}

const FormatRow &formatRow(ExportFormat format)
{
    return *std::ranges::find(Rows, std::optional(format), &FormatRow::exported);
}

bool isTextFormat(PaletteFormat format)
{
    return formatRow(format).text;
}

std::string_view formatName(PaletteFormat format)
{
    return formatRow(format).shortName;
}

ImportResult importPalette(std::string_view bytes, std::string_view extension)
{
    ImportResult result;
    if (bytes.size() > MaxImportBytes) {
        result.error.problem = ImportProblem::TooLarge;
        return result;
    }
    const std::optional<PaletteFormat> format = detectPaletteFormat(bytes, extension);
    if (!format) {
        result.error.problem = ImportProblem::NotRecognised;
        return result;
    }
    return formatRow(*format).read(bytes);
}

std::string_view exportFormatName(ExportFormat format)
{
    return formatRow(format).shortName;
}

std::optional<ExportFormat> exportFormatNamed(std::string_view name)
{
    for (const FormatRow &row : Rows) {
        if (row.exported && row.shortName == name)
            return row.exported;
    }
    return std::nullopt;
}

std::string_view exportExtension(ExportFormat format)
{
    return formatRow(format).extensions.front();
}

bool importsWhenDropped(std::optional<PaletteFormat> format, std::string_view extension)
{
    const auto named = [extension](std::span<const std::string_view> names) {
        return std::ranges::any_of(
            names, [extension](std::string_view name) { return sameLetters(name, extension); });
    };
    const auto namesOf = [](const FormatRow &row) {
        return row.drop == DropRule::Imports ? row.extensions : row.dropNames;
    };
    if (format) {
        const FormatRow &row = formatRow(*format);
        if (row.drop != DropRule::ImportsWhenNamed)
            return row.drop == DropRule::Imports;
    }
    return std::ranges::any_of(formatTable(), [&](const FormatRow &row) {
        return row.imported && row.drop != DropRule::Opens && named(namesOf(row));
    });
}

} // namespace prismoda
