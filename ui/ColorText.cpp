/*
 * Converts colours to and from text. Writing gives one fixed form, while reading tries the hex
 * forms first and then three decimal numbers.
 */
#include "ColorText.h"

#include <QRegularExpression>
#include <QStringList>

QString colorText(const QColor &color)
{
    // Each channel is padded to two digits, so 10 becomes 0A. Alpha is left out.
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> parseColorText(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    if (const auto match = hex.match(trimmed); match.hasMatch()) {
        QString digits = match.captured(1);
        // The short form doubles each digit: "#1af" reads as 11aaff.
        if (digits.size() == 3)
            digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
        const uint value = digits.toUInt(nullptr, 16);
        return QColor(int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF));
    }
    // At most three digits per number keeps toInt far from overflow, but 256 to 999 still match
    // and are refused by the range check below.
    static const QRegularExpression triple(
        QStringLiteral("^(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})$"));
    if (const auto match = triple.match(trimmed); match.hasMatch()) {
        const int red = match.captured(1).toInt();
        const int green = match.captured(2).toInt();
        const int blue = match.captured(3).toInt();
        if (red <= 255 && green <= 255 && blue <= 255)
            return QColor(red, green, blue);
    }
    return std::nullopt;
}
