#pragma once

#include "FlatButton.h"
#include "Unit1.h"

#include <QScrollBar>
#include <QTest>

// Finds a control of the window by its name; fails the test when it is missing.
template <typename T> T *Control(QWidget *window, const QString &name)
{
    T *control = window->findChild<T *>(name);
    if (!control)
        qFatal("no control %s of the expected kind", qPrintable(name));
    return control;
}

inline FlatButton *Button(QWidget *window, const QString &name)
{
    return Control<FlatButton>(window, name);
}

inline QScrollBar *ScrollBar(QWidget *window, const QString &name)
{
    return Control<QScrollBar>(window, name);
}

inline void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

inline void ClickSlot(QWidget *window, int slot)
{
    Click(Button(window, QStringLiteral("Color%1").arg(slot)));
}

// Moves a scroll bar to a position the way a user does, with arrow and page steps.
inline void DragTo(QScrollBar *bar, int position)
{
    while (bar->value() - position >= bar->pageStep())
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    while (position - bar->value() >= bar->pageStep())
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    while (bar->value() > position)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    while (bar->value() < position)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

inline void MixColor(QWidget *window, int red, int green, int blue)
{
    DragTo(ScrollBar(window, QStringLiteral("Red")), red);
    DragTo(ScrollBar(window, QStringLiteral("Green")), green);
    DragTo(ScrollBar(window, QStringLiteral("Blue")), blue);
}

inline QString CaptionsOf(QWidget *window)
{
    QString captions;
    for (int slot = 1; slot <= 23; ++slot)
        captions += Button(window, QStringLiteral("Color%1").arg(slot))->text();
    return captions;
}

inline int PressedSlot(QWidget *window)
{
    int pressed = 0;
    for (int slot = 1; slot <= 23; ++slot) {
        if (Button(window, QStringLiteral("Color%1").arg(slot))->isChecked())
            pressed = pressed == 0 ? slot : -1;
    }
    return pressed;
}
