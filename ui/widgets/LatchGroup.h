#pragma once

#include <QAbstractButton>
#include <QList>
#include <QObject>

// Checkable buttons of which at most one is checked; a click on the checked one releases it, so
// all may be up. Unlike a QButtonGroup, it leaves every button in the tab chain.
class LatchGroup : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void addButton(QAbstractButton *button);

private:
    void release(const QAbstractButton *pressed);

    QList<QAbstractButton *> m_buttons;
};

// Shows a latching button checked while a command runs, however the command ends.
class CheckedWhileRunning
{
public:
    explicit CheckedWhileRunning(QAbstractButton *button) : m_button(button)
    {
        button->setChecked(true);
    }
    ~CheckedWhileRunning() { m_button->setChecked(false); }
    CheckedWhileRunning(const CheckedWhileRunning &) = delete;
    CheckedWhileRunning &operator=(const CheckedWhileRunning &) = delete;

private:
    QAbstractButton *m_button;
};
