#pragma once

#include "Palette.h"

#include <QColor>

#include <memory>
#include <optional>

class QMimeData;

// What Copy colour puts on the clipboard: "#RRGGBB" as text, and the colour itself.
std::unique_ptr<QMimeData> colorMimeData(const QColor &color);
// The colour that Paste colour takes: colour data first, else "#RRGGBB", "#RGB" or "r,g,b".
std::optional<QColor> colorFromMimeData(const QMimeData *mime);
// Whether Paste colour has something to try.
bool offersColor(const QMimeData *mime);

// What Copy palette puts on the clipboard: the text of a palette file.
std::unique_ptr<QMimeData> paletteMimeData(const prismoda::Palette &palette);
// The colours that Paste palette loads: the text read as a palette file once every line end
// in it (CR LF, LF or a lone CR) is CR LF. nullopt without text or without a decimal digit.
std::optional<prismoda::PaletteColors> paletteFromMimeData(const QMimeData *mime);
std::optional<prismoda::PaletteColors> paletteFromText(const QString &text);
QString withCrLfLineEnds(const QString &text);
bool offersPalette(const QMimeData *mime);
