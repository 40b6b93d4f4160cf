/*
 * Converts a palette to display colours and paints lists of colours as a row of equal swatches.
 * slotGroupColors() cuts the list from slotColors() at the slot ranges, and paintSwatchStrip()
 * takes such groups without knowing about slots.
 */
#include "SwatchStrip.h"

#include "DisplayColor.h"

#include <QPainter>

void paintSwatchStrip(QPainter &painter, const QRectF &area, const QList<QList<QColor>> &groups,
                      qreal groupGap, const QPen &frame)
{
    qsizetype count = 0;
    for (const QList<QColor> &group : groups)
        count += group.size();
    // Without a colour the width below would be divided by zero.
    if (count == 0)
        return;
    // Three groups with 23 colours in all, 250 wide with a gap of 10, leave 230, so 10 for each
    // swatch.
    const qreal gaps = groupGap * qreal(groups.size() - 1);
    const qreal width = (area.width() - gaps) / qreal(count);
    const bool framed = frame.style() != Qt::NoPen;
    if (framed)
        painter.setPen(frame);
    qsizetype index = 0;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        for (const QColor &color : groups[g]) {
            // index runs on across the groups, while g adds one gap for each group before this
            // one.
            const QRectF place(area.left() + qreal(index) * width + qreal(g) * groupGap,
                               area.top(), width, area.height());
            if (framed) {
                painter.setBrush(color);
                // The outline's right and bottom lines fall on the place's last pixels.
                painter.drawRect(place.adjusted(0, 0, -1, -1));
            } else {
                painter.fillRect(place, color);
            }
            ++index;
        }
    }
}

QList<QColor> slotColors(const prismoda::PaletteColors &colors)
{
    QList<QColor> shown;
    shown.reserve(qsizetype(colors.size()));
    for (const prismoda::Rgb color : colors)
        shown << displayColor(color);
    return shown;
}

QList<QList<QColor>> slotGroupColors(const prismoda::PaletteColors &colors)
{
    const QList<QColor> all = slotColors(colors);
    QList<QList<QColor>> groups;
    // Slots count from 1 and the list from 0, so slot 3 is at index 2.
    for (const prismoda::SlotRange range :
         {prismoda::BackgroundSlots, prismoda::SpectrumSlots, prismoda::OscilloscopeSlots})
        groups << all.mid(range.first - 1, range.count());
    return groups;
}
