#pragma once

#include "Palette.h"
#include "PaletteExport.h"
#include "PaletteImport.h"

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

// Whether a file of this name and content is imported rather than opened when it is dropped:
// a format Import detects by its header or structure, or a colour list named .css or .hex.
bool isImportedWhenDropped(const QString &fileName);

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
