/*
 * Keeps one constant table with a row for each palette format and answers questions about formats
 * by looking up a row. A lookup by enum value goes through formatRow; a lookup by name or by
 * dropped extension scans the table. An import runs from the size check through
 * detectPaletteFormat to the row's read function, which takes the whole file as bytes. Exports are
 * reached through the row's write function, and the small functions at the top give the formatters
 * of the other files that one signature. The table is constant, so nothing here changes state
 * between calls.
 */
#include "FormatTable.h"

#include "PaletteFile.h"

#include <algorithm>

// The texts are English sources that the Qt side translates; lupdate finds them by this macro,
// which needs no Qt here.
#define QT_TRANSLATE_NOOP(context, text) text

namespace prismoda {
namespace {

// FormatRow::write has one signature for all formats, so this and the functions below accept the
// palette name and slot names even where the format has no place for them.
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

// The rows hold spans, which own nothing, so these arrays need static storage to stay valid as
// long as the table. The first entry matters: exportExtension returns it.
constexpr std::string_view Gpl[] = {"gpl"};
constexpr std::string_view Pal[] = {"pal"};
constexpr std::string_view Act[] = {"act"};
constexpr std::string_view Aco[] = {"aco"};
constexpr std::string_view Ase[] = {"ase"};
constexpr std::string_view ListNames[] = {"txt", "css", "hex"};
// Leaves out "txt", which the program's own palette file uses too: a dropped .txt detected as a
// colour list therefore opens instead of being imported, while the Import dialog's filter still
// offers it.
constexpr std::string_view ListDropNames[] = {"css", "hex"};
constexpr std::string_view Txt[] = {"txt"};
constexpr std::string_view Css[] = {"css"};
constexpr std::string_view Hex[] = {"hex"};
constexpr std::string_view Png[] = {"png"};

// Fields a row doesn't name keep the defaults of FormatRow: no format, null pointers, false,
// DropRule::Opens. Each value of PaletteFormat and of ExportFormat needs a row here, because
// formatRow dereferences its search result without testing for the end, and a row with imported
// set needs a read function, because importPalette calls it untested. Row order shows outside:
// commandLineExports and formatTable pass it on.
constexpr FormatRow Rows[] = {
    {.imported = PaletteFormat::Gimp,
     .exported = ExportFormat::Gimp,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "GIMP palette"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "GIMP palette (*.gpl)"),
     .extensions = Gpl,
     .shortName = "gpl",
     .text = true,
     .read = readGimpPalette,
     .write = writeGimp,
     .inExportDialog = true,
     .drop = DropRule::Imports,
     .listedAs = QT_TRANSLATE_NOOP("FormatList", "a GIMP palette"),
     .describedAs = "a GIMP palette, each colour named by its slot"},
    {.imported = PaletteFormat::JascPal,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "JASC palette"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "JASC or RIFF palette (*.pal)"),
     .extensions = Pal,
     .shortName = "jasc-pal",
     .text = true,
     .read = readJascPalette,
     .drop = DropRule::Imports,
     .listedAs = QT_TRANSLATE_NOOP("FormatList", "a JASC palette")},
    {.imported = PaletteFormat::RiffPal,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "RIFF palette"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "JASC or RIFF palette (*.pal)"),
     .extensions = Pal,
     .shortName = "riff-pal",
     .read = readRiffPalette,
     .drop = DropRule::Imports,
     .listedAs = QT_TRANSLATE_NOOP("FormatList", "a RIFF palette")},
    // 768 bytes of anything are a colour table, so only the name tells a dropped one.
    {.imported = PaletteFormat::Act,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "Adobe colour table"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "Adobe colour table (*.act)"),
     .extensions = Act,
     .shortName = "act",
     .read = readActPalette,
     .drop = DropRule::ImportsWhenNamed,
     .dropNames = Act,
     .listedAs = QT_TRANSLATE_NOOP("FormatList", "an Adobe colour table")},
    {.imported = PaletteFormat::Aco,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "Adobe colour swatches"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "Adobe colour swatches (*.aco)"),
     .extensions = Aco,
     .shortName = "aco",
     .read = readAcoPalette,
     .drop = DropRule::Imports,
     .listedAs = QT_TRANSLATE_NOOP("FormatList", "Adobe colour swatches")},
    {.imported = PaletteFormat::Ase,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "Adobe swatch exchange"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "Adobe swatch exchange (*.ase)"),
     .extensions = Ase,
     .shortName = "ase",
     .read = readAsePalette,
     .drop = DropRule::Imports,
     .listedAs = QT_TRANSLATE_NOOP("FormatList", "an Adobe swatch exchange file")},
    // Most text is a colour list, a damaged palette file included, so only the name tells a
    // dropped one.
    {.imported = PaletteFormat::ColorList,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "colour list"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "Colour list (*.txt *.css *.hex)"),
     .extensions = ListNames,
     .shortName = "list",
     .text = true,
     .read = readColorList,
     .drop = DropRule::ImportsWhenNamed,
     .dropNames = ListDropNames,
     .listedAs = QT_TRANSLATE_NOOP("FormatList", "a list of colours")},
    {.imported = PaletteFormat::PaletteFile,
     .exported = ExportFormat::PaletteFile,
     .displayName = QT_TRANSLATE_NOOP("PaletteTransfer", "Prismoda palette file"),
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "Prismoda palette (*.txt)"),
     .extensions = Txt,
     .shortName = "prismoda",
     .text = true,
     .read = readPaletteFileFormat,
     .write = writePaletteFile,
     .drop = DropRule::Opens,
     .describedAs = "the palette file"},
    {.exported = ExportFormat::Css,
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "CSS custom properties (*.css)"),
     .extensions = Css,
     .shortName = "css",
     .text = true,
     .write = writeCss,
     .inExportDialog = true,
     .drop = DropRule::Opens,
     .describedAs = "CSS custom properties"},
    {.exported = ExportFormat::HexList,
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "Hex list (*.hex)"),
     .extensions = Hex,
     .shortName = "hex",
     .text = true,
     .write = writeHexList,
     .inExportDialog = true,
     .drop = DropRule::Opens,
     .describedAs = "one #RRGGBB a line"},
    {.exported = ExportFormat::Png,
     .filter = QT_TRANSLATE_NOOP("TransferDialogs", "PNG swatch strip (*.png)"),
     .extensions = Png,
     .shortName = "png",
     .inExportDialog = true,
     .drop = DropRule::Opens,
     .describedAs = "a strip of the 23 slots in order"},
};

// Compares without regard to ASCII case and independently of the locale: setting bit 0x20 turns
// 'A' (0x41) into 'a' (0x61), and only A to Z are changed. Texts of different lengths are unequal.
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

// The value is wrapped in an optional to match the type of the field searched; a row that Import
// doesn't read holds nullopt there and so can't match.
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
    // Tested before detection, which may scan the whole content. A file of exactly MaxImportBytes
    // still passes.
    if (bytes.size() > MaxImportBytes) {
        result.error.problem = ImportProblem::TooLarge;
        return result;
    }
    const std::optional<PaletteFormat> format = detectPaletteFormat(bytes, extension);
    if (!format) {
        // No format was found, so error.format keeps its default and says nothing about the file.
        result.error.problem = ImportProblem::NotRecognised;
        return result;
    }
    // The reader makes its own checks, so a file whose header was recognised can still come back
    // with an error.
    return formatRow(*format).read(bytes);
}

// Two lists keep the table's order within each group: GIMP, CSS, hex list and PNG come first as
// the dialog's formats, then the palette file, although its row stands before three of them.
std::vector<ExportFormat> commandLineExports()
{
    std::vector<ExportFormat> offered;
    std::vector<ExportFormat> others;
    for (const FormatRow &row : Rows) {
        if (row.exported)
            (row.inExportDialog ? offered : others).push_back(*row.exported);
    }
    offered.insert(offered.end(), others.begin(), others.end());
    return offered;
}

std::string_view exportFormatName(ExportFormat format)
{
    return formatRow(format).shortName;
}

std::optional<ExportFormat> exportFormatNamed(std::string_view name)
{
    // The name must match exactly, case included. Rows without an export format are passed over,
    // so "act" gives nullopt although a row has that short name.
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

// A detected format whose rule is fixed decides alone. Otherwise the extension is looked up across
// the whole table, not just in the detected format's row.
bool importsWhenDropped(std::optional<PaletteFormat> format, std::string_view extension)
{
    const auto named = [extension](std::span<const std::string_view> names) {
        return std::ranges::any_of(
            names, [extension](std::string_view name) { return sameLetters(name, extension); });
    };
    // A format that always imports is known by all its extensions; one with ImportsWhenNamed only
    // by its dropNames, which may be fewer.
    const auto namesOf = [](const FormatRow &row) {
        return row.drop == DropRule::Imports ? row.extensions : row.dropNames;
    };
    // Colour tables and colour lists fall through to the name test, as does content in no known
    // format. Text detected as a colour list but named "gpl" is thus imported, because the GIMP
    // row claims that extension.
    if (format) {
        const FormatRow &row = formatRow(*format);
        if (row.drop != DropRule::ImportsWhenNamed)
            return row.drop == DropRule::Imports;
    }
    // The program's own extensions must not count here, so rows that open are excluded: "txt"
    // finds no match and gives false, while "css" matches through the colour list's dropNames, not
    // through the CSS export row.
    return std::ranges::any_of(formatTable(), [&](const FormatRow &row) {
        return row.imported && row.drop != DropRule::Opens && named(namesOf(row));
    });
}

} // namespace prismoda
