/*
 * Draws the edge from two palette colours, whose order decides whether it looks sunken or raised;
 * the setters store a value and request a repaint.
 */
#include "Bevel.h"

#include <QPainter>

Bevel::Bevel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

void Bevel::setBevelStyle(BevelStyle style)
{
    m_bevelStyle = style;
    update();
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const QColor first = m_bevelStyle == Lowered ? shadow : light;
    const QColor second = m_bevelStyle == Lowered ? light : shadow;
    // Lines include both end points, so the last column is width - 1.
    const int right = width() - 1;
    const int bottom = height() - 1;

    if (m_shape == TopLine) {
        painter.setPen(first);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(second);
        painter.drawLine(0, 1, right, 1);
        return;
    }
    painter.setPen(first);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn second, this colour takes the two corners it shares with the first.
    painter.setPen(second);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}
