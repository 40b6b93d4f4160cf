#include "FlatButton.h"

#include "DisplayColor.h"
#include "Legibility.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>

namespace {

void drawEdge(QPainter &painter, const QRect &rect, const QColor &topLeft,
              const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

double contrast(const QColor &first, const QColor &second)
{
    return prismoda::contrastRatio(paletteColor(first), paletteColor(second));
}

// Asked once and without loading a font: matching a family that is not installed goes through
// fontconfig's fallbacks and loads a font of their first, which no slot then uses.
bool symbolFontInstalled()
{
    static const bool installed = QFontDatabase::families().contains(SymbolFontFamily);
    return installed;
}

} // namespace

FlatButton::FlatButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void FlatButton::setCaptionColor(const QColor &color)
{
    if (color == m_captionColor)
        return;
    m_captionColor = color;
    update();
    emit captionColorChanged(color);
}

void FlatButton::setMargin(int margin)
{
    m_margin = margin;
    update();
}

bool FlatButton::drawsSymbol() const
{
    return font().family() == SymbolFontFamily && !symbolFontInstalled();
}

QSize FlatButton::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(text()) + 8, fontMetrics().height() + 6);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colors = palette();
    const bool sunken = isDown() || isChecked();

    if (isChecked() && !isDown()) {
        // A latched button shows a light dither, as classic toolbars do.
        painter.fillRect(rect(), colors.color(QPalette::Button));
        painter.fillRect(rect(), QBrush(colors.color(QPalette::Light), Qt::Dense4Pattern));
    }
    if (sunken)
        drawEdge(painter, rect(), colors.color(QPalette::Dark), colors.color(QPalette::Light));
    else if (underMouse() && isEnabled())
        drawEdge(painter, rect(), colors.color(QPalette::Light), colors.color(QPalette::Dark));

    if (hasFocus())
        paintFocusFrame(painter);

    QRect area = rect();
    if (sunken)
        area.translate(1, 1);

    QColor caption = colors.color(QPalette::Disabled, QPalette::ButtonText);
    if (isEnabled())
        caption = m_captionColor.isValid() ? m_captionColor : colors.color(QPalette::ButtonText);
    if (drawsSymbol()) {
        paintSymbol(painter, area, caption);
        return;
    }
    painter.setPen(caption);
    painter.drawText(area, Qt::AlignCenter, text());
}

// Two rings, in the highlight colour and its text colour, so that one of them stands out from
// any face and any symbol.
void FlatButton::paintFocusFrame(QPainter &painter) const
{
    const QPalette &colors = palette();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QRect outer =
        drawsSymbol() ? rect().adjusted(0, 0, -1, -1) : rect().adjusted(2, 2, -3, -3);
    painter.setPen(colors.color(QPalette::Highlight));
    painter.drawRect(outer);
    painter.setPen(colors.color(QPalette::HighlightedText));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    painter.restore();
}

// The symbol font draws "l" as a round dot and "n" as a square, a little over half the
// character height across. Drawn as shapes they stay crisp at any scale.
void FlatButton::paintSymbol(QPainter &painter, const QRect &area, const QColor &color) const
{
    const int height = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    const qreal side = qMax(4.0, height * 0.55);
    QRectF box(area.x() + (area.width() - side) / 2.0,
                     area.y() + (area.height() - side) / 2.0, side, side);
    const bool dot = text() == QLatin1String("l");
    if (!dot && text() != QLatin1String("n")) {
        painter.setPen(color);
        painter.drawText(area, Qt::AlignCenter, text());
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, dot);
    if (isChecked()) {
        // The current slot is ringed just outside its symbol, in the text or the face colour,
        // whichever stands out more from the symbol, so that a symbol as pale or as dark as
        // the pressed face still shows.
        const QColor text = palette().color(QPalette::ButtonText);
        const QColor face = palette().color(QPalette::Button);
        painter.setPen(QPen(contrast(text, color) >= contrast(face, color) ? text : face, 1.0));
        painter.setBrush(Qt::NoBrush);
        const QRectF ring = box.adjusted(-1, -1, 1, 1);
        dot ? painter.drawEllipse(ring) : painter.drawRect(ring);
    }
    painter.setPen(Qt::NoPen);
    // Up, the button has no face of its own: the window shows through.
    const QColor face = palette().color(isChecked() ? QPalette::Button : QPalette::Window);
    if (contrast(color, face) < prismoda::LegibleContrast) {
        // A symbol that would melt into its face keeps a thin edge in the text or the face
        // colour, whichever stands out more from it, as the ring does.
        const QColor text = palette().color(QPalette::ButtonText);
        painter.setBrush(contrast(text, color) >= contrast(face, color) ? text : face);
        dot ? painter.drawEllipse(box) : painter.drawRect(box);
        box = box.adjusted(1, 1, -1, -1);
    }
    painter.setBrush(color);
    dot ? painter.drawEllipse(box) : painter.drawRect(box);
    painter.restore();
}

// Space is handled by the base class; Enter presses the button too.
void FlatButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
