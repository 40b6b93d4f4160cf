#include "PaletteClipboard.h"

#include "ColorText.h"
#include "PaletteFile.h"

#include <QMimeData>

#include <algorithm>

using namespace prismoda;

std::unique_ptr<QMimeData> colorMimeData(const QColor &color)
{
    auto mime = std::make_unique<QMimeData>();
    // The text is for programs that take no colour data; colorFromMimeData() looks at the colour
    // data first.
    mime->setText(colorText(color));
    mime->setColorData(color);
    return mime;
}

namespace {

QString utf8TextFormat()
{
    return QStringLiteral("text/plain;charset=utf-8");
}

bool offersText(const QMimeData *mime)
{
    // The second test catches a source that offers its text only under the name with the charset.
    return mime && (mime->hasText() || mime->hasFormat(utf8TextFormat()));
}

// The clipboard's text, fetched once as bytes and decoded only when it is short enough; empty
// without text or when too long.
QString pastedText(const QMimeData *mime, bool *tooLong)
{
    if (!offersText(mime))
        return {};
    const QString utf8 = utf8TextFormat();
    const QByteArray bytes =
        mime->data(mime->hasFormat(utf8) ? utf8 : QStringLiteral("text/plain"));
    // The limit counts bytes, so text beyond ASCII reaches it with fewer characters. The empty
    // result looks the same as a clipboard without text; only tooLong tells them apart.
    if (bytes.size() > MaxPastedTextBytes) {
        if (tooLong)
            *tooLong = true;
        return {};
    }
    return QString::fromUtf8(bytes);
}

} // namespace

std::optional<QColor> colorFromMimeData(const QMimeData *mime, bool *tooLong)
{
    std::optional<QColor> color;
    if (mime && mime->hasColor())
        color = qvariant_cast<QColor>(mime->colorData());
    else
        color = parseColorText(pastedText(mime, tooLong));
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

std::optional<PaletteColors> paletteFromMimeData(const QMimeData *mime, bool *tooLong)
{
    // Text without a digit, empty text included, gives nothing.
    return paletteFromText(pastedText(mime, tooLong));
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
    // An eighth more leaves room for the characters added; the string still grows if there are
    // more short lines than that.
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            result += QLatin1String("\r\n");
            // Skips the LF of a CR LF pair, which would otherwise become a second line break and
            // shift the following lines by one. "a\nb\r\nc" becomes "a\r\nb\r\nc".
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

// Only the formats: on X11 fetching the text itself waits for the owner to send all of it.
// Empty text is refused at paste time.
bool offersPalette(const QMimeData *mime)
{
    return offersText(mime);
}
