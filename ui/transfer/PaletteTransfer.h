#pragma once

#include "FormatTable.h"
#include "Palette.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Import and export between the palette and the files of other colour tools, shared by the
// window and the command line. No window is needed.

// The message for a file Import refused: names the format and the line or byte offset, such
// as "The GIMP palette "warm.gpl" cannot be imported: line 7 holds "12 34", which is not a
// colour." fileName may be empty for the clipboard or the standard input.
QString importErrorText(const prismoda::ImportError &error, const QString &fileName);
// The format's name for people, such as "GIMP palette" or "Adobe swatch exchange".
QString paletteFormatText(prismoda::PaletteFormat format);
// The formats Import reads from other programs as one phrase for a sentence, in the order of
// the table of formats: "a GIMP palette, a JASC palette, ... or a list of colours".
QString importedFormatsText();

// Reads a file of any format Import reads. Refuses, with the reason in whyNot, anything but a
// regular file, a file over prismoda::MaxImportBytes before reading it, a failed read and
// content Import refuses.
std::optional<prismoda::ImportedPalette> importPaletteFile(const QString &fileName,
                                                           QString *whyNot);
// Reads at most prismoda::MaxImportBytes + 1 bytes from the device (the standard input of the
// command line) and imports them; refuses as above. sourceName names it in messages.
std::optional<prismoda::ImportedPalette>
importPaletteDevice(QIODevice &device, const QString &sourceName, QString *whyNot);
// Imports text from the clipboard: the same readers, without the binary formats.
std::optional<prismoda::ImportedPalette> importPaletteText(const QString &text, QString *whyNot);

// What a file dropped on the window does.
struct DroppedFile
{
    enum class Action
    {
        Open,   // opened as the program's own file, which reports what is wrong with it
        Import, // imported: palette holds what was read
        Refuse, // plainly a palette Import reads, but refused: refusal says why, as Import does
    };
    Action action = Action::Open;
    std::optional<prismoda::ImportedPalette> palette;
    QString refusal;
    // Open: the colours as Open reads them, when the drop has read the whole file already.
    std::optional<prismoda::PaletteColors> colors;
};

// Reads a dropped file once and tells what the drop does with it (importsWhenDropped): a file
// of a format that a drop imports, or named as one, is read as Import reads it and refused with
// Import's words when it is damaged or too large, judged by its start when it is over the
// bound; any other file, and one that is not a regular file or cannot be read, is opened, with
// its colours when the drop has read all of it.
DroppedFile readDroppedFile(const QString &fileName);

// Why the count cannot be mapped onto the slots (fewer than 2 or more than 256 colours), or
// an empty string when it can.
QString unmappableCountText(qsizetype count);

// The bytes of the palette in the format; paletteName names it inside the file where the
// format has a name (GIMP's Name:). PNG: a strip of 23 swatches in slot order.
QByteArray exportPaletteBytes(const prismoda::Palette &palette, prismoda::ExportFormat format,
                              const QString &paletteName);
// Writes the palette to fileName in the format through the same safe replacement as Save;
// throws SaveError on any failure.
void exportPaletteFile(const QString &fileName, const prismoda::Palette &palette,
                       prismoda::ExportFormat format);
