#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

// Makes the slot buttons one stop of the tab chain. The arrow keys move the focus among them by
// their places in the window: up and down within a column, left and right across the columns.
// Only one of them takes the focus from Tab: the last one focused or clicked.
class SlotKeyboard : public QObject
{
    Q_OBJECT

public:
    SlotKeyboard(const QList<QAbstractButton *> &buttons, QObject *parent);

    // The slot button that Tab reaches.
    void setStop(QAbstractButton *button);
    QAbstractButton *stop() const { return m_stop; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *neighbour(const QAbstractButton *from, int key) const;

    QList<QAbstractButton *> m_buttons;
    QAbstractButton *m_stop = nullptr;
};
