#pragma once

#include <QWidget>

// A decorative 3D edge: a box around its area, or a line along its top edge. It takes no
// mouse input, so clicks reach whatever lies beneath it.
class Bevel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(BevelStyle bevelStyle READ bevelStyle WRITE setBevelStyle)

public:
    enum Shape
    {
        Box,
        TopLine
    };
    Q_ENUM(Shape)
    enum BevelStyle
    {
        Lowered,
        Raised
    };
    Q_ENUM(BevelStyle)

    explicit Bevel(QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    BevelStyle bevelStyle() const { return m_bevelStyle; }
    void setBevelStyle(BevelStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape = Box;
    BevelStyle m_bevelStyle = Lowered;
};
