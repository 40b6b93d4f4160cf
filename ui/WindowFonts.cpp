#include "WindowFonts.h"

#include "FlatButton.h"

#include <QFontMetrics>
#include <QStringList>

// A substitute for the font the layout was made for gets the size at which its characters are
// as high.
QFont windowFont()
{
    const int characterHeight = 13;
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(characterHeight);
    const int height = QFontMetrics(font).height();
    if (height > characterHeight)
        font.setPixelSize(qMax(8, characterHeight * characterHeight / height));
    return font;
}

QFont symbolFont()
{
    QFont font(SymbolFontFamily);
    font.setPixelSize(17);
    return font;
}
