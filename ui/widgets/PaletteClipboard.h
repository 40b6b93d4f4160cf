#pragma once

#include "Palette.h"

#include <QColor>

#include <memory>
#include <optional>

class QMimeData;

// What Copy colour puts on the clipboard: "#RRGGBB" as text, and the colour itself.
std::unique_ptr<QMimeData> colorMimeData(const QColor &color);
// The most clipboard text, in bytes of UTF-8, that Paste colour and Paste palette take.
constexpr qsizetype MaxPastedTextBytes = 1024 * 1024;

// The colour that Paste colour takes: colour data first, else text in one of the forms of
// colorFromText(). Text over MaxPastedTextBytes gives nothing and sets tooLong when given; any
// other text that is no colour gives nothing and sets refusal, when given, to the message that
// says so, quoting the start of the text.
std::optional<QColor> colorFromMimeData(const QMimeData *mime, bool *tooLong = nullptr,
                                        QString *refusal = nullptr);
// Whether Paste colour has something to try. Asks only for the formats, never for the data.
bool offersColor(const QMimeData *mime);

// The start of text for a message: its first 40 characters without the spaces and line ends
// around them, "…" after them when there is more. So that the text cannot break the message,
// control characters are shown as their symbols (a tab as ␉, a line feed as ␊) and invisible
// ones, such as a right-to-left override or a line separator, as �.
QString quotedStart(const QString &text);

// What Copy palette puts on the clipboard: the text of a palette file.
std::unique_ptr<QMimeData> paletteMimeData(const prismoda::Palette &palette);
// The clipboard text that Paste palette reads, fetched once; empty without text, and when it is
// over MaxPastedTextBytes, which sets tooLong when given.
QString pastedPaletteText(const QMimeData *mime, bool *tooLong = nullptr);
// The colours that Paste palette loads: text in the form of a palette file, read as the file
// reader reads it once every line end in it (CR LF, LF or a lone CR) is CR LF. The text is in
// that form when each of its first 23 lines, those the reader reads, is either empty (or only
// spaces and tabs) or a palette line, and at least one is a palette line. A palette line starts
// with red, green and blue, each a whole number from 0 to 255 followed by a comma, a tab or a
// space, as in "255,136,0<tab>// 2"; the rest is its comment. Every file the program writes
// is in that form. A line that ends right after its blue, such as "255,136,0", is a colour and
// no palette line: the reader would read its blue as 0. So is "#ff8800" or "orange".
// Text in the form with fewer than 23 lines loads as Open loads such a file: the slots after
// its last line are black.
// Any other text gives nullopt and sets refusal, when given, to the message that says what the
// text holds: colours, no digits, or the first line that is not a palette line.
std::optional<prismoda::PaletteColors> paletteFromText(const QString &text,
                                                       QString *refusal = nullptr);
// Whether the text is meant as a palette file: its first line that is not empty (or only spaces
// and tabs), among the first 23, is a palette line.
bool startsAsPaletteFile(const QString &text);
QString withCrLfLineEnds(const QString &text);
// Whether Paste palette has something to try. Asks only for the formats, never for the data.
bool offersPalette(const QMimeData *mime);
