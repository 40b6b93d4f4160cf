#pragma once

#include "ColorSlot.h"

#include <QColor>
#include <QList>
#include <QPen>
#include <QRectF>

class QPainter;

// Paints colours side by side across area, every swatch as wide as the others and as high as
// area, in groups with groupGap between each two. With a frame pen each swatch is outlined by it
// inside its place; without one it fills its place whole.
void paintSwatchStrip(QPainter &painter, const QRectF &area, const QList<QList<QColor>> &groups,
                      qreal groupGap = 0, const QPen &frame = Qt::NoPen);

// The colours of the 23 slots as one group.
QList<QColor> slotColors(const prismoda::PaletteColors &colors);
// The colours of the 23 slots in their groups: the backgrounds, the spectrum, the oscilloscope.
QList<QList<QColor>> slotGroupColors(const prismoda::PaletteColors &colors);
