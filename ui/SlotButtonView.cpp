#include "SlotButtonView.h"

#include "ColorText.h"
#include "DisplayColor.h"
#include "FlatButton.h"
#include "Legibility.h"

using namespace prismoda;

namespace {

QString groupName(SlotGroup group)
{
    switch (group) {
    case SlotGroup::Background:
        return QStringLiteral("Background");
    case SlotGroup::Spectrum:
        return QStringLiteral("Spectrum");
    case SlotGroup::Oscilloscope:
        break;
    }
    return QStringLiteral("Oscilloscope");
}

} // namespace

QString slotDescription(const Palette &palette, int slot)
{
    QString description = QStringLiteral("%1 %2 - %3 - %4")
                              .arg(groupName(groupOf(slot)))
                              .arg(slot)
                              .arg(palette.MarkerOf(slot) == KeyMarker ? QStringLiteral("key")
                                                                       : QStringLiteral("derived"),
                                   colorText(displayColor(palette.SlotColor(slot))));
    if (slot == 1)
        return description;
    const double ratio = contrastRatio(palette.SlotColor(slot), palette.SlotColor(1));
    description += QStringLiteral(" - %1:1 against the background").arg(ratio, 0, 'f', 1);
    if (ratio < LegibleContrast)
        description += QStringLiteral(", hard to see");
    return description;
}

void showSlot(FlatButton &button, const Palette &palette, int slot)
{
    const Rgb color = palette.SlotColor(slot);
    const bool key = palette.MarkerOf(slot) == KeyMarker;
    const QString description = slotDescription(palette, slot);
    button.setText(QString(QChar(palette.MarkerOf(slot))));
    button.setCaptionColor(displayColor(color));
    button.setToolTip(description);
    button.setAccessibleName(description);
    button.setAccessibleDescription(
        QStringLiteral("%1: red %2, green %3, blue %4. %5")
            .arg(description)
            .arg(color.red)
            .arg(color.green)
            .arg(color.blue)
            .arg(key ? QStringLiteral("A key colour, set by hand with Put.")
                     : QStringLiteral("A derived colour, filled in between the key colours.")));
}
