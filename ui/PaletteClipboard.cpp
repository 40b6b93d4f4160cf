#include "PaletteClipboard.h"

#include "ColorText.h"
#include "PaletteFile.h"

#include <QMimeData>

using namespace prismoda;

std::unique_ptr<QMimeData> colorMimeData(const QColor &color)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(colorText(color));
    mime->setColorData(color);
    return mime;
}

std::optional<QColor> colorFromMimeData(const QMimeData *mime)
{
    std::optional<QColor> color;
    if (mime && mime->hasColor())
        color = qvariant_cast<QColor>(mime->colorData());
    else if (mime && mime->hasText())
        color = parseColorText(mime->text());
    if (color && !color->isValid())
        color.reset();
    return color;
}

bool offersColor(const QMimeData *mime)
{
    return offersPalette(mime) || (mime && mime->hasColor());
}

std::unique_ptr<QMimeData> paletteMimeData(const Palette &palette)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QString::fromLatin1(formatPaletteFile(palette)));
    return mime;
}

std::optional<PaletteColors> paletteFromMimeData(const QMimeData *mime)
{
    if (!offersPalette(mime))
        return std::nullopt;
    return parsePaletteText(mime->text().toStdString());
}

bool offersPalette(const QMimeData *mime)
{
    return mime && mime->hasText() && !mime->text().isEmpty();
}
