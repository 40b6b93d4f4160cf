/*
 * Converts between QColor and text, leaving the reading of the colour forms to
 * prismoda::parseColorText.
 */
#include "ColorText.h"

#include "ColorParse.h"

QString colorText(const QColor &color)
{
    // Each channel is padded to two hex digits, so 10 gives "0A"; alpha is not written.
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> colorFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Measured after trimming, so surrounding spaces do not count, and before the conversion to
    // UTF-8.
    if (trimmed.size() > qsizetype(prismoda::MaxColorTextLength))
        return std::nullopt;
    const std::optional<prismoda::Rgb> color =
        prismoda::parseColorText(trimmed.toUtf8().toStdString());
    if (!color)
        return std::nullopt;
    return QColor(color->red, color->green, color->blue);
}
