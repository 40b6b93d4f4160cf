#include "SlotButtonView.h"

#include "ColorText.h"
#include "DisplayColor.h"
#include "FlatButton.h"
#include "Legibility.h"
#include "SlotName.h"

#include <QCoreApplication>
#include <QLocale>

using namespace prismoda;

QString slotDescription(const Palette &palette, int slot)
{
    const bool key = palette.MarkerOf(slot) == KeyMarker;
    const QString name = slotName(slot);
    const QString color = colorText(displayColor(palette.SlotColor(slot)));
    if (slot == 1) {
        return (key ? QCoreApplication::translate("SlotButtonView", "%1, key colour %2")
                    : QCoreApplication::translate("SlotButtonView", "%1, derived colour %2"))
            .arg(name, color);
    }
    const double ratio = contrastRatio(palette.SlotColor(slot), palette.SlotColor(1));
    QString text;
    if (ratio < LegibleContrast) {
        text = key ? QCoreApplication::translate(
                         "SlotButtonView",
                         "%1, key colour %2, %3:1 against the background, hard to see")
                   : QCoreApplication::translate(
                         "SlotButtonView",
                         "%1, derived colour %2, %3:1 against the background, hard to see");
    } else {
        text = key ? QCoreApplication::translate("SlotButtonView",
                                                 "%1, key colour %2, %3:1 against the background")
                   : QCoreApplication::translate(
                         "SlotButtonView", "%1, derived colour %2, %3:1 against the background");
    }
    return text.arg(name, color, QLocale().toString(ratio, 'f', 1));
}

void showSlot(FlatButton &button, const Palette &palette, int slot)
{
    const Rgb color = palette.SlotColor(slot);
    const bool key = palette.MarkerOf(slot) == KeyMarker;
    const QString description = slotDescription(palette, slot);
    const QLocale locale;
    button.setText(QString(QChar(palette.MarkerOf(slot))));
    button.setCaptionColor(displayColor(color));
    button.setToolTip(description);
    button.setAccessibleName(description);
    button.setAccessibleDescription(
        (key ? QCoreApplication::translate(
                   "SlotButtonView",
                   "%1: red %2, green %3, blue %4. A key colour, set by hand with Put.")
             : QCoreApplication::translate("SlotButtonView",
                                           "%1: red %2, green %3, blue %4. A derived colour, "
                                           "filled in between the key colours."))
            .arg(description, locale.toString(color.red), locale.toString(color.green),
                 locale.toString(color.blue)));
}
