/*
 * Paints one outlined rectangle and repaints when its colour changes.
 */
#include "FilledShape.h"

#include <QPainter>

FilledShape::FilledShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FilledShape::setFillColor(const QColor &color)
{
    // An unchanged colour causes neither a repaint nor a signal.
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    update();
    emit fillColorChanged(color);
}

void FilledShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(m_fillColor);
    // A one-pixel outline extends one pixel past the rectangle's size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
