/*
 * Sends a real window a long random run of clicks, drags and slider actions, and checks after each
 * one that the window still shows what it should. The reference is a second Palette with the mixer
 * values beside it, changed through Palette's own methods, so a mismatch points at the way from
 * event to widget rather than at the palette's rules. Each round changes the window, then the
 * reference, and then has differences() compare the two. Counters checked at the end prove that
 * the rarer cases came up.
 */
#include "ErrorReportWatch.h"
#include "FilledShape.h"
#include "WindowMirror.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

using prismoda::Palette;
using prismoda::SlotCount;

namespace {

// What the window should show, kept by the test from the events it sent.
struct Expected
{
    Palette palette;
    bool putEnabled = true;
    // Red, green and blue, in the order of controls.bars. The walk keeps each value within 0 to
    // 255, which QColor and the casts to std::uint8_t rely on.
    std::array<int, 3> mixer{255, 255, 255};

    QColor mixerColor() const { return QColor(mixer[0], mixer[1], mixer[2]); }
};

QColor colorOf(prismoda::Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

// Every difference between the window and the expected state, empty when there is none.
QStringList differences(const TAnalyzer &window, const Controls &controls, const Expected &expected)
{
    QStringList found;
    if (!(paletteOf(window) == expected.palette))
        found << QStringLiteral("palette is %1, expected %2")
                     .arg(describe(paletteOf(window)), describe(expected.palette));

    // 0 means that no button is pressed. The second pressed button turns the first one's number
    // into -1, and a third leaves it there, because -1 is not 0 either.
    int pressed = 0;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Slots count from 1, the array from 0.
        const FlatButton *button = controls.slotButtons[std::size_t(slot - 1)];
        const QString marker(QChar(expected.palette.MarkerOf(slot)));
        const QColor color = colorOf(expected.palette.SlotColor(slot));
        if (button->text() != marker)
            found << QStringLiteral("Color%1 caption \"%2\", expected \"%3\"")
                         .arg(slot)
                         .arg(button->text(), marker);
        if (button->captionColor() != color)
            found << QStringLiteral("Color%1 colour %2, expected %3")
                         .arg(slot)
                         .arg(describe(button->captionColor()), describe(color));
        if (button->isChecked())
            pressed = pressed == 0 ? slot : -1;
    }
    if (pressed != expected.palette.CurrentSlot())
        found << QStringLiteral("pressed slot %1 (-1: several), expected %2")
                     .arg(pressed)
                     .arg(expected.palette.CurrentSlot());

    if (controls.put->isEnabled() != expected.putEnabled)
        found << QStringLiteral("PutButton enabled %1").arg(controls.put->isEnabled());

    for (std::size_t bar = 0; bar < 3; ++bar) {
        if (controls.bars[bar]->value() != expected.mixer[bar])
            found << QStringLiteral("%1 at %2, expected %3")
                         .arg(BarNames[bar])
                         .arg(controls.bars[bar]->value())
                         .arg(expected.mixer[bar]);
        if (controls.values[bar]->text() != QString::number(expected.mixer[bar]))
            found << QStringLiteral("%1 shows \"%2\", expected %3")
                         .arg(ValueNames[bar], controls.values[bar]->text())
                         .arg(expected.mixer[bar]);
    }
    if (controls.preview->fillColor() != expected.mixerColor())
        found << QStringLiteral("preview %1, expected %2")
                     .arg(describe(controls.preview->fillColor()), describe(expected.mixerColor()));
    return found;
}

// How often the walk reached the cases that are easy to get wrong.
struct Reached
{
    int storedPuts = 0;
    int refusedPuts = 0;
    // Counts puts made with the button enabled although CanPut() of the expected palette was
    // false.
    int putsIntoDerivedSlot = 0;
    int getsThatMovedBars = 0;
    // Counts changes whose unclamped result lies outside 0 to 255, such as a page step from 250 to
    // 314.
    int stepsAgainstLimit = 0;
};

} // namespace

class WindowMirrorTest : public QObject
{
    Q_OBJECT

private slots:
    void windowShouldMirrorThePaletteAfterEveryEvent_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("events");

        QTest::newRow("seed 1") << 1u << 3000;
        QTest::newRow("seed 20230917") << 20230917u << 3000;
    }

    void windowShouldMirrorThePaletteAfterEveryEvent()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, events);

        ErrorReportWatch errors;
        TAnalyzer window;
        QVERIFY(showExposed(window));
        const Controls controls(&window);
        // Both ways of finding a slot's button must agree, since differences() reads the buttons
        // by their index in controls.slotButtons.
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(slotButtonOf(window, slot), controls.slotButtons[std::size_t(slot - 1)]);

        Expected expected;
        // Compared once before the walk, so that a wrong starting state is not blamed on the first
        // event.
        const QStringList atStart = differences(window, controls, expected);
        QVERIFY2(atStart.isEmpty(), qPrintable("at start: " + atStart.join("; ")));

        // A failing seed can be run again with the same events. That holds for one standard
        // library: the numbers of std::mt19937 are fixed by the standard, but the way
        // uniform_int_distribution maps them to a range is not.
        std::mt19937 random(seed);
        auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        Reached reached;

        for (int event = 1; event <= events; ++event) {
            QString done;
            // Out of 100 events, about 35 select a slot, 17 put, 8 get, 2 clear, 15 drag, 13
            // trigger a slider action and 10 click an arrow. Clear stays rare so that colours can
            // build up between two of them.
            const int kind = pick(0, 99);
            if (kind < 35) {
                const int slot = pick(1, SlotCount);
                clickSlot(&window, slot);
                // The one place where putEnabled changes. Put, Get and Clear leave it alone, so
                // the button is expected to keep its state until the next slot is selected.
                expected.putEnabled = expected.palette.SelectSlot(slot);
                done = QStringLiteral("click Color%1").arg(slot);
            } else if (kind < 52) {
                clickOn(controls.put);
                if (expected.putEnabled) {
                    // Has to be asked before PutColor() changes the palette. The put is carried
                    // out either way, because the button's state decides here and not CanPut().
                    if (!expected.palette.CanPut())
                        ++reached.putsIntoDerivedSlot;
                    expected.palette.PutColor({std::uint8_t(expected.mixer[0]),
                                               std::uint8_t(expected.mixer[1]),
                                               std::uint8_t(expected.mixer[2])});
                    ++reached.storedPuts;
                } else {
                    ++reached.refusedPuts;
                }
                done = QStringLiteral("click Put");
            } else if (kind < 60) {
                clickOn(controls.get);
                const prismoda::Rgb current = expected.palette.CurrentColor();
                const std::array<int, 3> fetched{current.red, current.green, current.blue};
                // A Get that finds the bars already at the current colour would prove nothing, so
                // it is not counted.
                if (fetched != expected.mixer)
                    ++reached.getsThatMovedBars;
                expected.mixer = fetched;
                done = QStringLiteral("click Get");
            } else if (kind < 62) {
                clickOn(controls.clear);
                expected.palette.Clear();
                done = QStringLiteral("click Clear");
            } else if (kind < 77) {
                const std::size_t bar = std::size_t(pick(0, 2));
                const int position = pick(0, 255);
                dragTo(controls.bars[bar], position);
                expected.mixer[bar] = position;
                done = QStringLiteral("drag %1 to %2").arg(BarNames[bar]).arg(position);
            } else if (kind < 90) {
                const std::size_t bar = std::size_t(pick(0, 2));
                // The second number is the change expected in the value before clamping. For the
                // two jumps it is larger than the whole range, so any start ends at the limit: 0 +
                // 256 and 255 + 256 both clamp to 255, and 255 - 256 clamps to 0. The jumps
                // therefore also count in stepsAgainstLimit.
                static const std::array<std::pair<QAbstractSlider::SliderAction, int>, 6> steps{{
                    {QAbstractSlider::SliderSingleStepAdd, 1},
                    {QAbstractSlider::SliderSingleStepSub, -1},
                    {QAbstractSlider::SliderPageStepAdd, 64},
                    {QAbstractSlider::SliderPageStepSub, -64},
                    {QAbstractSlider::SliderToMaximum, 256},
                    {QAbstractSlider::SliderToMinimum, -256},
                }};
                const auto [action, change] = steps[std::size_t(pick(0, 5))];
                controls.bars[bar]->triggerAction(action);
                const int target = expected.mixer[bar] + change;
                if (target < 0 || target > 255)
                    ++reached.stepsAgainstLimit;
                expected.mixer[bar] = std::clamp(target, 0, 255);
                done = QStringLiteral("step %1 by %2").arg(BarNames[bar]).arg(change);
            } else {
                const std::size_t bar = std::size_t(pick(0, 2));
                const bool up = pick(0, 1) == 1;
                // Goes through the mouse handling of the scroll bar, which triggerAction() above
                // bypasses.
                QTest::mouseClick(controls.bars[bar], Qt::LeftButton, {},
                                  arrowOf(controls.bars[bar], up ? QStyle::SC_ScrollBarAddLine
                                                                 : QStyle::SC_ScrollBarSubLine));
                const int target = expected.mixer[bar] + (up ? 1 : -1);
                if (target < 0 || target > 255)
                    ++reached.stepsAgainstLimit;
                expected.mixer[bar] = std::clamp(target, 0, 255);
                done = QStringLiteral("click %1 arrow of %2")
                           .arg(up ? "right" : "left", BarNames[bar]);
            }

            // Checking after each event makes the message name the first event that broke the
            // match, before later ones can hide it.
            QStringList found = differences(window, controls, expected);
            if (!errors.reports().isEmpty())
                found << "error report: " + errors.reports().join("; ");
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after event %1, %2: %3")
                                                     .arg(event)
                                                     .arg(done, found.join("; "))));
        }

        // Without these checks a change to the seeds, the shares or the number of events could
        // leave a case untested while the test still passes.
        QVERIFY(reached.storedPuts > 0);
        QVERIFY(reached.refusedPuts > 0);
        QVERIFY(reached.putsIntoDerivedSlot > 0);
        QVERIFY(reached.getsThatMovedBars > 0);
        QVERIFY(reached.stepsAgainstLimit > 0);
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included below, after the
// class definition.
QTEST_MAIN(WindowMirrorTest)
#include "tst_windowmirror.moc"
