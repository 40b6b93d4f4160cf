#pragma once

#include "FlatButton.h"

#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QtMath>

// Where a slot button draws its symbol when the symbol font is missing: a square (or the dot
// inscribed in it) 0.55 of the font's pixel height across, at least 4, centred in the button
// and moved one pixel right and down while the button is sunken.
inline QRectF symbolBox(const FlatButton &button)
{
    const QFont font = button.font();
    const int height = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const qreal side = qMax(4.0, height * 0.55);
    QRectF area = button.rect();
    if (button.isDown() || button.isChecked())
        area.translate(1, 1);
    QRectF box(0, 0, side, side);
    box.moveCenter(area.center());
    return box;
}

// The device pixel under the middle of the symbol in a rendering at the given scale.
inline QPoint symbolCentrePixel(const QRectF &box, qreal scale)
{
    const QPointF centre = box.center() * scale;
    return QPoint(qFloor(centre.x()), qFloor(centre.y()));
}

// The top left device pixel that lies wholly inside the square; its middle lies outside the
// inscribed dot, so the square paints it in the symbol colour and the dot does not.
inline QPoint squareCornerPixel(const QRectF &box, qreal scale)
{
    return QPoint(qCeil(box.left() * scale), qCeil(box.top() * scale));
}

inline bool outsideInscribedDot(const QRectF &box, qreal scale, QPoint pixel)
{
    const QPointF offset = QPointF(pixel) + QPointF(0.5, 0.5) - box.center() * scale;
    const qreal radius = box.width() * scale / 2;
    return qSqrt(offset.x() * offset.x() + offset.y() * offset.y()) > radius;
}

inline QRgb pixelAt(const QPixmap &pixmap, QPoint pixel)
{
    return pixmap.toImage().pixel(pixel);
}
