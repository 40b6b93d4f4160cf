/*
 * Gathers the window's controls by object name and turns colours, palettes and dialogs into text.
 * Controls is built once from a finished window and then gives direct access by index. Its
 * pointers are not owned, so it must not outlive the window. arrowOf stands apart: it works out
 * where to click to press an arrow of a scroll bar.
 */
#pragma once

// The controls that a walk over the window checks after every step, and how it describes them.

#include "FilledShape.h"
#include "WindowTestSupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionSlider>

#include <array>
#include <sstream>

// Index 0 is red, 1 green and 2 blue in both name lists, and so in bars and values too; the four
// must keep one order.
inline const std::array<QString, 3> BarNames{QStringLiteral("Red"), QStringLiteral("Green"),
                                             QStringLiteral("Blue")};
inline const std::array<QString, 3> ValueNames{
    QStringLiteral("RedValue"), QStringLiteral("GreenValue"), QStringLiteral("BlueValue")};

// The controls that show the palette and the mixer, looked up once by name.
struct Controls
{
    // A name that is missing, or belongs to a control of another type, ends the run in
    // findControl, so no pointer is null afterwards.
    explicit Controls(QWidget *window)
        : put(findButton(window, QStringLiteral("PutButton"))),
          get(findButton(window, QStringLiteral("GetButton"))),
          clear(findButton(window, QStringLiteral("ClearButton"))),
          open(findButton(window, QStringLiteral("OpenButton"))),
          save(findButton(window, QStringLiteral("SaveButton"))),
          preview(findControl<FilledShape>(window, QStringLiteral("Color")))
    {
        // Names count from 1 and the array from 0: Color1 goes to slotButtons[0].
        for (int slot = 1; slot <= prismoda::SlotCount; ++slot)
            slotButtons[std::size_t(slot - 1)] =
                findButton(window, QStringLiteral("Color%1").arg(slot));
        for (std::size_t bar = 0; bar < 3; ++bar) {
            bars[bar] = findScrollBar(window, BarNames[bar]);
            values[bar] = findControl<QLabel>(window, ValueNames[bar]);
        }
    }

    std::array<FlatButton *, prismoda::SlotCount> slotButtons{};
    std::array<QScrollBar *, 3> bars{};
    std::array<QLabel *, 3> values{};
    FlatButton *put;
    FlatButton *get;
    FlatButton *clear;
    FlatButton *open;
    FlatButton *save;
    FilledShape *preview;
};

// Alpha is left out: an opaque and a transparent red both give "(255, 0, 0)".
inline QString describe(const QColor &color)
{
    return QStringLiteral("(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

inline QString describe(const prismoda::Palette &palette)
{
    std::ostringstream text;
    text << palette;
    return QString::fromStdString(text.str());
}

// A dialog, by class and name, with the text of a message box.
inline QString describe(QWidget *modal)
{
    // Both texts go into one arg call, so a "%1" inside an object name is not replaced in turn.
    QString text =
        QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(modal->metaObject()->className()), modal->objectName());
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        text += QStringLiteral(" saying \"%1\"").arg(box->text());
    return text;
}

// Where a click lands on one of the scroll bar's arrows.
inline QPoint arrowOf(QScrollBar *bar, QStyle::SubControl arrow)
{
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand from the
    // bar's public state.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    // Styles also read the direction from this flag, not just from orientation.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
}
