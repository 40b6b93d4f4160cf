#pragma once

#include "ColorSlot.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prismoda {

// The formats Import reads.
enum class PaletteFormat
{
    PaletteFile, // the program's own 23-line file, read as Open reads it
    Gimp,        // GIMP palette (.gpl): "GIMP Palette", Name:, Columns:, "# comments", "R G B name"
    JascPal,     // JASC-PAL text (.pal): "JASC-PAL", "0100", the count, then "R G B" lines
    RiffPal,     // RIFF PAL (.pal): "RIFF", size, "PAL ", a "data" chunk holding a LOGPALETTE
    Act,         // Adobe colour table (.act): 256 RGB triples, optionally a count and a
                 // transparent index after them (768 or 772 bytes)
    Aco,         // Adobe colour swatches (.aco): version 1, optionally followed by version 2
    Ase,         // Adobe swatch exchange (.ase): "ASEF", version 1.0, blocks
    ColorList,   // text: colours in the forms Paste colour reads, one per line or separated by
                 // commas, spaces or semicolons, CSS custom properties included
};

// The largest file Import reads; larger ones are refused before they are read.
constexpr std::size_t MaxImportBytes = 1024 * 1024;

// What is wrong with a file, for a message that names the format and the place.
enum class ImportProblem
{
    TooLarge,         // over MaxImportBytes
    NotRecognised,    // the content is in no format Import reads
    BadHeader,        // the format's header is missing or not what it must be
    Truncated,        // ends before the colours or the blocks its header announced
    BadEntry,         // an entry, line or block that cannot be read
    ValueOutOfRange,  // a value outside what the format allows, such as 300 for a byte
    UnsupportedColor, // a colour in a model other than RGB or grey, such as CMYK or Lab
    NoColors,         // well formed, but holds no colour
};

struct ImportError
{
    PaletteFormat format = PaletteFormat::ColorList;
    ImportProblem problem = ImportProblem::NotRecognised;
    // The line, counting from 1, in a text format; the byte offset, counting from 0, in a
    // binary one (see isTextFormat in FormatTable.h); 0 for TooLarge, NotRecognised and NoColors.
    std::size_t position = 0;
    // UTF-8. BadHeader, BadEntry and ValueOutOfRange: the start of the text or the field found,
    // at most 40 bytes, cut on a character boundary; UnsupportedColor: the model's name as the
    // file writes it, such as "CMYK", "LAB " or "2" for an .aco colour space; may be empty.
    std::string detail;

    friend bool operator==(const ImportError &, const ImportError &) = default;
};

struct ImportedPalette
{
    PaletteFormat format = PaletteFormat::ColorList;
    // The palette's own name where the format has one (GIMP's Name:), else empty. UTF-8.
    std::string name;
    std::vector<Rgb> colors;
    // One for each colour, empty where the file gives none. UTF-8.
    std::vector<std::string> colorNames;
};

struct ImportResult
{
    std::optional<ImportedPalette> palette;
    // What went wrong, when there is no palette.
    ImportError error;

    explicit operator bool() const { return palette.has_value(); }
};

// Each reader takes the whole file and refuses it, never reading past the bytes given, when it
// is not wholly in its format: over MaxImportBytes, a wrong header, a truncated or malformed
// entry. A leading UTF-8 byte order mark is skipped by the text readers; their line ends may be
// LF, CR LF or CR.
ImportResult readGimpPalette(std::string_view bytes);
ImportResult readJascPalette(std::string_view bytes);
ImportResult readRiffPalette(std::string_view bytes);
ImportResult readActPalette(std::string_view bytes);
// RGB entries only; any other colour space is refused by name (UnsupportedColor). 16-bit
// values become bytes rounded to the nearest (v * 255 / 65535).
ImportResult readAcoPalette(std::string_view bytes);
// RGB and grey entries; CMYK and LAB are refused by name. Groups are read through.
ImportResult readAsePalette(std::string_view bytes);
// Comments (/* */ and // to the end of the line) are skipped; "name: value" declarations, as
// in CSS custom properties, give their value; "selector {" and "}" are read through.
ImportResult readColorList(std::string_view bytes);
// The program's own file as Open reads it: always 23 colours.
ImportResult readPaletteFileFormat(std::string_view bytes);

// The format of the bytes by their content: the headers of GIMP, JASC, RIFF and ASE; the
// structure of an .aco; the program's own file (its first line a palette line, such as
// "255,136,0<tab>// 0"); then text as a colour list. The extension (without its dot, any case)
// settles only what content cannot: 768 or 772 bytes are an Adobe colour table unless they are
// text and the extension is not "act". nullopt when nothing fits.
std::optional<PaletteFormat> detectPaletteFormat(std::string_view bytes,
                                                 std::string_view extension = {});

} // namespace prismoda
