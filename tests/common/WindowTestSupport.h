#pragma once

#include "ExposedWindow.h"
#include "FlatButton.h"
#include "Unit1.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <memory>

// Finds a control of the window by its name; fails the test when it is missing.
template <typename T> T *findControl(QWidget *window, const QString &name)
{
    T *control = window->findChild<T *>(name);
    if (!control)
        qFatal("no control %s of the expected kind", qPrintable(name));
    return control;
}

inline FlatButton *findButton(QWidget *window, const QString &name)
{
    return findControl<FlatButton>(window, name);
}

inline QScrollBar *findScrollBar(QWidget *window, const QString &name)
{
    return findControl<QScrollBar>(window, name);
}

inline void clickOn(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

inline void clickSlot(QWidget *window, int slot)
{
    clickOn(findButton(window, QStringLiteral("Color%1").arg(slot)));
}

// Moves a scroll bar to a position the way a user does, with arrow and page steps.
inline void dragTo(QScrollBar *bar, int position)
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

inline void mixColor(QWidget *window, int red, int green, int blue)
{
    dragTo(findScrollBar(window, QStringLiteral("Red")), red);
    dragTo(findScrollBar(window, QStringLiteral("Green")), green);
    dragTo(findScrollBar(window, QStringLiteral("Blue")), blue);
}

inline QString captionsOf(QWidget *window)
{
    QString captions;
    for (int slot = 1; slot <= 23; ++slot)
        captions += findButton(window, QStringLiteral("Color%1").arg(slot))->text();
    return captions;
}

inline int pressedSlot(QWidget *window)
{
    int pressed = 0;
    for (int slot = 1; slot <= 23; ++slot) {
        if (findButton(window, QStringLiteral("Color%1").arg(slot))->isChecked())
            pressed = pressed == 0 ? slot : -1;
    }
    return pressed;
}

// The tooltip the control shows when the pointer rests at its centre; empty when none shows.
inline QString shownToolTip(QWidget *control)
{
    QToolTip::hideText();
    const QPoint centre = control->rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, control->mapToGlobal(centre));
    QApplication::sendEvent(control, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Makes a new main window into window and shows it; false when it was not exposed in time.
[[nodiscard]] inline bool showNewWindow(std::unique_ptr<TAnalyzer> &window)
{
    window = std::make_unique<TAnalyzer>();
    return showExposed(*window);
}

// Makes the window the active one again: the offscreen platform does not hand activation back
// after a popup or a modal dialog closes.
inline void activate(QWidget *window)
{
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

// A key press on the control, its window made active first.
inline void pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    activate(target->window());
    QTest::keyClick(target, key, modifiers);
}
