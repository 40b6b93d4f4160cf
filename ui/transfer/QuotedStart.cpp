#include "QuotedStart.h"

#include <QStringView>

QString quotedStart(const QString &text)
{
    constexpr qsizetype MaxCharacters = 40;
    const QString trimmed = text.trimmed();
    QString quoted;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        // Tested only while text remains, so exactly 40 characters come out whole and a 41st turns
        // into the ellipsis.
        if (characters == MaxCharacters) {
            quoted += QChar(0x2026);
            break;
        }
        ++characters;
        const QChar c = trimmed.at(i);
        if (c.isHighSurrogate() && i + 1 < trimmed.size() && trimmed.at(i + 1).isLowSurrogate()) {
            // Steps onto the low half, so a pair counts as one character and is never cut in two.
            const char32_t code = QChar::surrogateToUcs4(c, trimmed.at(++i));
            if (QChar::category(code) == QChar::Other_Format)
                quoted += QChar(QChar::ReplacementCharacter);
            else
                quoted += QStringView(trimmed).mid(i - 1, 2);
        } else if (c.unicode() < 0x20) {
            // The symbols follow the control codes in order: a tab, 0x09, becomes 0x2409.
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
