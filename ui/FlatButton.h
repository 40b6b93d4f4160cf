#pragma once

#include <QColor>
#include <QWidget>

// A flat button that can latch. Buttons of the same parent that share a non-zero group number
// form a group in which at most one is down; with allowAllUp a click on the down button
// releases it, otherwise it stays down. Group 0 means the button does not latch.
class FlatButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(
        QColor captionColor READ captionColor WRITE setCaptionColor NOTIFY captionColorChanged)
    Q_PROPERTY(bool down READ isDown WRITE setDown NOTIFY downChanged)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(int margin READ margin WRITE setMargin)

public:
    explicit FlatButton(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color);
    bool isDown() const { return m_down; }
    // Pressing a grouped button releases the others of its group.
    void setDown(bool down);
    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int group) { m_groupIndex = group; }
    bool allowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool allow) { m_allowAllUp = allow; }
    int margin() const { return m_margin; }
    void setMargin(int margin);

    // Whether the caption is drawn as a symbol because the symbol font is missing.
    bool drawsSymbol() const;

    QSize sizeHint() const override;

public slots:
    // What a mouse click does: latch as the group allows, then emit clicked().
    void click();

signals:
    void clicked();
    void textChanged(const QString &text);
    void captionColorChanged(const QColor &color);
    void downChanged(bool down);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintSymbol(QPainter &painter, const QRect &area, const QColor &color) const;

    QString m_text;
    QColor m_captionColor = Qt::black;
    bool m_down = false;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    int m_margin = -1;
    bool m_mousePressed = false;
    bool m_hovered = false;
};
