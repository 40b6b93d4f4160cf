/*
 * Implements a button directly on QWidget. The mouse and hover handlers record m_mousePressed and
 * m_hovered, and paintEvent derives the look from these and m_down. A release inside the button or
 * a key leads to click(), which latches through setDown and then emits clicked(). Changes of state
 * call update(), so the repaint follows later from the event loop.
 */
#include "FlatButton.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

const QString SymbolFontFamily = QStringLiteral("Wingdings");

// The second pair of lines overwrites the corners it shares with the first. Light before dark
// looks raised, dark before light sunken.
void DrawEdge(QPainter &painter, const QRect &rect, const QColor &topLeft,
              const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

FlatButton::FlatButton(QWidget *parent) : QWidget(parent)
{
    // Neither a mouse click nor Tab gives the button focus, so the keys work only after setFocus
    // or with another focus policy.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void FlatButton::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
    emit textChanged(text);
}

void FlatButton::setCaptionColor(const QColor &color)
{
    if (color == m_captionColor)
        return;
    m_captionColor = color;
    update();
    emit captionColorChanged(color);
}

void FlatButton::setDown(bool down)
{
    // The others are released first, so their downChanged(false) comes before this button's
    // downChanged(true). The nested calls pass false and skip this block, so the recursion ends
    // after one level. A button without a parent has no group.
    if (down && m_groupIndex != 0 && parentWidget()) {
        const auto siblings =
            parentWidget()->findChildren<FlatButton *>(Qt::FindDirectChildrenOnly);
        for (FlatButton *other : siblings) {
            if (other != this && other->m_groupIndex == m_groupIndex)
                other->setDown(false);
        }
    }
    if (down == m_down)
        return;
    m_down = down;
    update();
    emit downChanged(down);
}

void FlatButton::setMargin(int margin)
{
    m_margin = margin;
    update();
}

void FlatButton::click()
{
    if (!isEnabled())
        return;
    // A button that is up always goes down. One that is down goes up if allowAllUp is set;
    // otherwise setDown(true) changes nothing and emits no downChanged, yet clicked() still
    // follows.
    if (m_groupIndex != 0)
        setDown(m_down ? !m_allowAllUp : true);
    emit clicked();
}

bool FlatButton::drawsSymbol() const
{
    // family() is the font asked for and QFontInfo gives the one actually found; they differ when
    // the symbol font is missing.
    return font().family() == SymbolFontFamily && QFontInfo(font()).family() != SymbolFontFamily;
}

QSize FlatButton::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(m_text) + 8, fontMetrics().height() + 6);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const QPalette &colors = palette();
    // While the mouse button is held, the look follows the pointer: sliding off raises an
    // unlatched button, which shows that letting go there does nothing.
    const bool sunken = m_down || (m_mousePressed && m_hovered);

    if (m_down && !m_mousePressed) {
        // A latched button shows a light dither, as classic toolbars do.
        painter.fillRect(rect(), colors.color(QPalette::Button));
        painter.fillRect(rect(), QBrush(colors.color(QPalette::Light), Qt::Dense4Pattern));
    }
    if (sunken)
        DrawEdge(painter, frame, colors.color(QPalette::Dark), colors.color(QPalette::Light));
    else if (m_hovered && isEnabled())
        DrawEdge(painter, frame, colors.color(QPalette::Light), colors.color(QPalette::Dark));

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    QRect area = rect();
    if (sunken)
        area.translate(1, 1);

    // A disabled caption looks engraved: a light copy one pixel down and right, with the dark one
    // over it. The caption colour is not used.
    if (!isEnabled()) {
        if (drawsSymbol()) {
            paintSymbol(painter, area.translated(1, 1), colors.color(QPalette::Light));
            paintSymbol(painter, area, colors.color(QPalette::Dark));
            return;
        }
        painter.setPen(colors.color(QPalette::Light));
        painter.drawText(area.translated(1, 1), Qt::AlignCenter, m_text);
        painter.setPen(colors.color(QPalette::Dark));
        painter.drawText(area, Qt::AlignCenter, m_text);
        return;
    }
    if (drawsSymbol()) {
        paintSymbol(painter, area, m_captionColor);
        return;
    }
    painter.setPen(m_captionColor);
    painter.drawText(area, Qt::AlignCenter, m_text);
}

// The symbol font draws "l" as a round dot and "n" as a square, a little over half the
// character height across. Drawn as shapes they stay crisp at any scale.
void FlatButton::paintSymbol(QPainter &painter, const QRect &area, const QColor &color) const
{
    // pixelSize() is -1 for a font set in points, so the resolved size is used then. A height of
    // 20 gives a side of 11; at 7 the result, 3.85, is raised to 4.
    const int height = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    const qreal side = qMax(4.0, height * 0.55);
    const QRectF box(area.x() + (area.width() - side) / 2.0,
                     area.y() + (area.height() - side) / 2.0, side, side);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (m_text == QLatin1String("l")) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(box);
    } else if (m_text == QLatin1String("n")) {
        painter.drawRect(box);
    } else {
        painter.setPen(color);
        painter.drawText(area, Qt::AlignCenter, m_text);
    }
    painter.restore();
}

void FlatButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_mousePressed = true;
    // Set here too, so the button sinks even if no enter event came before the press.
    m_hovered = true;
    update();
}

void FlatButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mousePressed)
        return;
    // While the mouse button is held, moves keep arriving from outside the widget, so the position
    // decides rather than enter and leave events.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_hovered) {
        m_hovered = inside;
        update();
    }
}

void FlatButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_mousePressed) {
        event->ignore();
        return;
    }
    // Cleared before click(), so a slot that opens a dialog does not leave the button drawn as
    // pressed behind it.
    m_mousePressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        click();
}

void FlatButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding the key down clicks once, not again with each repeat.
        if (!event->isAutoRepeat())
            click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FlatButton::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void FlatButton::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void FlatButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        // Forgets a press when the button is disabled, or a release after it is enabled again
        // would count as a click.
        if (!isEnabled())
            m_mousePressed = false;
        update();
    }
    QWidget::changeEvent(event);
}
