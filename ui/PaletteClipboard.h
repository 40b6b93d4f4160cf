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

// The colour that Paste colour takes: colour data first, else "#RRGGBB", "#RGB" or "r,g,b".
// Text over MaxPastedTextBytes gives nothing and sets tooLong when given.
std::optional<QColor> colorFromMimeData(const QMimeData *mime, bool *tooLong = nullptr);
// Whether Paste colour has something to try. Asks only for the formats, never for the data.
bool offersColor(const QMimeData *mime);

// What Copy palette puts on the clipboard: the text of a palette file.
std::unique_ptr<QMimeData> paletteMimeData(const prismoda::Palette &palette);
// The colours that Paste palette loads: the text read as a palette file once every line end
// in it (CR LF, LF or a lone CR) is CR LF. nullopt without text or without a decimal digit, and
// for text over MaxPastedTextBytes, which also sets tooLong when given.
std::optional<prismoda::PaletteColors> paletteFromMimeData(const QMimeData *mime,
                                                           bool *tooLong = nullptr);
std::optional<prismoda::PaletteColors> paletteFromText(const QString &text);
QString withCrLfLineEnds(const QString &text);
// Whether Paste palette has something to try. Asks only for the formats, never for the data.
bool offersPalette(const QMimeData *mime);
