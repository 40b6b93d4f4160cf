/*
 * Turns colours and palettes into clipboard data and back, and words the refusal when pasted text
 * does not fit. Incoming text passes through pastedText(), which applies the size limit;
 * colorFromMimeData() hands it to colorFromText(), while paletteFromText() checks its lines before
 * parsePaletteText() sees them. The refusal helpers run only after reading has failed, and explain
 * why. The tooLong and refusal pointers may be null and are written only on failure, so a caller
 * must set their starting values.
 */
#include "PaletteClipboard.h"

#include "ColorSlot.h"
#include "ColorText.h"
#include "PaletteFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMimeData>
#include <QStringView>

#include <algorithm>

using namespace prismoda;

// Offers the colour twice: as text for editors, without its alpha, and as Qt colour data, which
// colorFromMimeData() prefers when it reads the clipboard back.
std::unique_ptr<QMimeData> colorMimeData(const QColor &color)
{
    auto mime = std::make_unique<QMimeData>();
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
    return mime && (mime->hasText() || mime->hasFormat(utf8TextFormat()));
}

// The clipboard's text, fetched once as bytes and decoded only when it is short enough; empty
// without text or when too long.
QString pastedText(const QMimeData *mime, bool *tooLong)
{
    if (!offersText(mime))
        return {};
    const QString utf8 = utf8TextFormat();
    // The format that names its charset goes first, because the bytes are decoded as UTF-8 below.
    const QByteArray bytes =
        mime->data(mime->hasFormat(utf8) ? utf8 : QStringLiteral("text/plain"));
    // Counts bytes, not characters, and a text of exactly the limit still passes. The empty result
    // alone does not tell too long from no text; only the flag does.
    if (bytes.size() > MaxPastedTextBytes) {
        if (tooLong)
            *tooLong = true;
        return {};
    }
    return QString::fromUtf8(bytes);
}

QString colorRefusal(const QString &text)
{
    // Text of nothing but spaces and line ends is reported as no text, since there would be
    // nothing to quote.
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate(
            "PaletteClipboard",
            "The clipboard holds no text. Paste colour takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, "
            "0xRRGGBB, rgb() or rgba() as in CSS, a CSS colour name such as orange, or r g b or "
            "r,g,b with each value from 0 to 255.");
    return QCoreApplication::translate(
               "PaletteClipboard",
               "The clipboard holds \u201c%1\u201d, which is not a colour. Paste colour "
               "takes #RRGGBB, #RGB, #RRGGBBAA, RRGGBB, 0xRRGGBB, rgb() or rgba() as in "
               "CSS, a CSS colour name such as orange, or r g b or r,g,b with each value "
               "from 0 to 255.")
        .arg(quotedStart(text));
}

} // namespace

QString quotedStart(const QString &text)
{
    constexpr qsizetype MaxCharacters = 40;
    const QString trimmed = text.trimmed();
    QString quoted;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (characters == MaxCharacters) {
            quoted += QChar(0x2026);
            break;
        }
        ++characters;
        const QChar c = trimmed.at(i);
        // Only a complete pair is taken here; a lone half falls through to the surrogate test
        // below and is replaced.
        if (c.isHighSurrogate() && i + 1 < trimmed.size() && trimmed.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, trimmed.at(++i));
            if (QChar::category(code) == QChar::Other_Format)
                quoted += QChar(QChar::ReplacementCharacter);
            else
                quoted += QStringView(trimmed).mid(i - 1, 2);
        } else if (c.unicode() < 0x20) {
            quoted += QChar(0x2400 + c.unicode());
        } else if (c.unicode() == 0x7F) {
            quoted += QChar(0x2421);
        } else if (c.isSurrogate() || c.category() == QChar::Other_Control ||
                   c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph) {
            quoted += QChar(QChar::ReplacementCharacter);
        } else {
            quoted += c;
        }
    }
    return quoted;
}

std::optional<QColor> colorFromMimeData(const QMimeData *mime, bool *tooLong, QString *refusal)
{
    std::optional<QColor> color;
    // Colour data settles the matter: when it is there but invalid, the paste fails even if the
    // clipboard also holds readable text.
    if (mime && mime->hasColor()) {
        color = qvariant_cast<QColor>(mime->colorData());
        if (!color->isValid()) {
            color.reset();
            if (refusal)
                *refusal = QCoreApplication::translate(
                    "PaletteClipboard", "The clipboard holds colour data that is no valid colour.");
        }
        return color;
    }
    bool over = false;
    const QString text = pastedText(mime, &over);
    // Text over the limit sets only the flag and leaves the refusal untouched, so a caller has to
    // look at both.
    if (over) {
        if (tooLong)
            *tooLong = true;
        return std::nullopt;
    }
    color = colorFromText(text);
    if (!color && refusal)
        *refusal = colorRefusal(text);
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

namespace {

// Calls take with each line of the text, split at CR LF, LF or a lone CR, until it returns false.
template <typename Take> void forEachLine(const QString &text, Take take)
{
    const QStringView all(text);
    qsizetype start = 0;
    // The views point into the text and leave out the line end. "a\r\n\r\nb" gives "a", an empty
    // line and "b"; a line end at the very end adds no further line, and empty text gives none at
    // all.
    while (start < all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        if (!take(all.sliced(start, end - start)))
            return;
        // Steps over the second half of a CR LF, which would otherwise count as an extra empty
        // line and shift the line numbers.
        if (end + 1 < all.size() && all[end] == u'\r' && all[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

bool isBlank(QStringView line)
{
    // An empty line is blank too, as all_of holds for an empty range.
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

// Red, green and blue, each 0 to 255 and followed by a comma, tab or space: all three are then
// read as written.
bool isPaletteLine(QStringView line)
{
    // For "255,136,0" and a tab, the three fields end at a comma, a comma and the tab, and the
    // rest of the line is not looked at. Without the tab the line is refused, because the last
    // value needs a separator as well. "255, 136" fails too: the space after the comma leaves the
    // second field without digits.
    qsizetype at = 0;
    for (int field = 0; field < 3; ++field) {
        int value = 0;
        int digits = 0;
        // Stops after a fourth digit, which is enough to refuse the field and keeps a long run of
        // digits from overflowing the value.
        for (; at < line.size() && line[at] >= u'0' && line[at] <= u'9' && digits < 4; ++at)
            value = value * 10 + (line[at].unicode() - u'0'), ++digits;
        if (digits == 0 || digits > 3 || value > 255 || at == line.size())
            return false;
        const QChar separator = line[at++];
        if (separator != u',' && separator != u'\t' && separator != u' ')
            return false;
    }
    return true;
}

// Looks for the most telling reason first: a list of colours, then text without digits, then the
// first line that does not fit. It expects text that paletteFromText() has refused, and the last
// message relies on that.
QString paletteRefusal(const QString &text)
{
    // A list of colours.
    qsizetype colors = 0;
    QString firstColor;
    bool onlyColors = true;
    forEachLine(text, [&](QStringView line) {
        if (isBlank(line))
            return true;
        // The assignment is also the return value: it notes the failure and ends the walk.
        if (!colorFromText(line.toString()))
            return onlyColors = false;
        if (colors++ == 0)
            firstColor = line.toString();
        return true;
    });
    // Blank text leaves onlyColors true with a count of zero, so it passes both colour messages
    // and ends at the one about digits.
    if (onlyColors && colors == 1)
        return QCoreApplication::translate(
                   "PaletteClipboard",
                   "The clipboard holds one colour, \u201c%1\u201d, not a palette. Paste "
                   "colour takes it into the mixer; Paste palette takes the text of a "
                   "palette file, as Copy palette and Save write it.")
            .arg(quotedStart(firstColor));
    // Here and below the opening quotation mark ends its literal: lupdate would take the digits
    // after it for more of its escape, and look the text up under another source text.
    if (onlyColors && colors > 1)
        return QCoreApplication::translate(
                   "PaletteClipboard",
                   "The clipboard holds %1 colours, not a palette. Paste palette takes the "
                   "text of a palette file, as Copy palette and Save write it: a line for "
                   "each slot, such as \u201c"
                   "255,136,0\u201d followed by a tab and a "
                   "comment.")
            .arg(QLocale().toString(colors));

    // Only ASCII digits count, as in isPaletteLine().
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!hasDigit)
        return QCoreApplication::translate(
            "PaletteClipboard", "The clipboard holds no palette: its text has no digits.");

    int number = 0;
    QString firstOther;
    forEachLine(text, [&](QStringView line) {
        // Covers the same lines as paletteFromText(). Blank lines are counted, so the number
        // matches what a text editor shows, starting from 1.
        if (++number > SlotCount)
            return false;
        if (isBlank(line) || isPaletteLine(line))
            return true;
        firstOther = line.toString();
        return false;
    });
    // A line kept here is not blank and so not empty; a null string therefore means that none was
    // found.
    if (!firstOther.isNull())
        return QCoreApplication::translate(
                   "PaletteClipboard",
                   "Line %1 of the clipboard text, \u201c%2\u201d, is not a line of a "
                   "palette file. Paste palette takes the text of a palette file, as Copy "
                   "palette and Save write it: a line for each slot, such as "
                   "\u201c"
                   "255,136,0\u201d followed by a tab and a comment.")
            .arg(QLocale().toString(number), quotedStart(firstOther));
    // By now the lines within the limit are all blank, since a palette line among them would have
    // been accepted. The digits found above stand further down.
    return QCoreApplication::translate(
               "PaletteClipboard",
               "The first %1 lines of the clipboard text hold no line of a palette file. "
               "Paste palette takes the text of a palette file, as Copy palette and Save "
               "write it: a line for each slot, such as \u201c"
               "255,136,0\u201d followed by "
               "a tab and a comment.")
        .arg(QLocale().toString(SlotCount));
}

} // namespace

QString pastedPaletteText(const QMimeData *mime, bool *tooLong)
{
    return pastedText(mime, tooLong);
}

// Judges by the first line that is not blank, if it lies within the first SlotCount lines. A true
// result does not promise that paletteFromText() takes the text, as a later line may still fail.
bool startsAsPaletteFile(const QString &text)
{
    int number = 0;
    bool paletteLine = false;
    forEachLine(text, [&](QStringView line) {
        if (++number > SlotCount)
            return false;
        if (isBlank(line))
            return true;
        paletteLine = isPaletteLine(line);
        return false;
    });
    return paletteLine;
}

// Within the first SlotCount lines, each must be blank or a palette line, and at least one must be
// a palette line. Lines beyond them are not checked here, though the parser is still given the
// whole text.
std::optional<PaletteColors> paletteFromText(const QString &text, QString *refusal)
{
    int number = 0;
    bool paletteLine = false;
    bool other = false;
    forEachLine(text, [&](QStringView line) {
        if (++number > SlotCount)
            return false;
        if (isPaletteLine(line))
            paletteLine = true;
        else if (!isBlank(line))
            other = true;
        // One unfitting line decides the matter, so the walk ends there.
        return !other;
    });
    if (!paletteLine || other) {
        if (refusal)
            *refusal = paletteRefusal(text);
        return std::nullopt;
    }
    return parsePaletteText(withCrLfLineEnds(text).toStdString());
}

QString withCrLfLineEnds(const QString &text)
{
    QString result;
    // The extra eighth is room for added characters, not a limit; a text of many short lines
    // simply makes the string grow.
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            result += QLatin1String("\r\n");
            // Takes the LF of a CR LF along with its CR, so text that already has such line ends
            // comes out unchanged. "a\nb\r\nc" becomes "a\r\nb\r\nc".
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
    // Colour data without text does not count here, so offersColor() asks for it separately.
    return offersText(mime);
}
