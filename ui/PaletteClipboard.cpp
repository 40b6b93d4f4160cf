#include "PaletteClipboard.h"

#include "ColorText.h"
#include "PaletteFile.h"

#include <QMimeData>

#include <algorithm>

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
    // Text without a digit, empty text included, gives nothing.
    if (!mime || !mime->hasText())
        return std::nullopt;
    return paletteFromText(mime->text());
}

std::optional<PaletteColors> paletteFromText(const QString &text)
{
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!hasDigit)
        return std::nullopt;
    return parsePaletteText(withCrLfLineEnds(text).toStdString());
}

QString withCrLfLineEnds(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            result += QLatin1String("\r\n");
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

bool offersPalette(const QMimeData *mime)
{
    return mime && mime->hasText() && !mime->text().isEmpty();
}
