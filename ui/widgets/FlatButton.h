#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLatin1String>

// The font whose "l" and "n" are a dot and a square, as the slot buttons show them.
constexpr QLatin1String SymbolFontFamily("Wingdings");

// A flat button: no face until the mouse is over it, a sunken edge while pressed, and a light
// dither while it is checked. Checkable buttons latch.
//
// The caption follows the palette's button text. A caption colour, once set, replaces it; the
// slot buttons use it to show each slot's colour in its symbol.
class FlatButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(
        QColor captionColor READ captionColor WRITE setCaptionColor NOTIFY captionColorChanged)
    Q_PROPERTY(int margin READ margin WRITE setMargin)

public:
    explicit FlatButton(QWidget *parent = nullptr);

    // Invalid while the caption follows the palette.
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color);
    int margin() const { return m_margin; }
    void setMargin(int margin);

    // Whether the caption is drawn as a symbol because the symbol font is missing.
    bool drawsSymbol() const;

    QSize sizeHint() const override;

signals:
    void captionColorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintSymbol(QPainter &painter, const QRect &area, const QColor &color) const;
    void paintFocusFrame(QPainter &painter) const;

    QColor m_captionColor;
    int m_margin = -1;
};
