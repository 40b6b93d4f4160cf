/*
 * Drives a MixerScrollBar with real key and wheel events and checks the value it ends at, whether
 * it accepted the last wheel event and how often it signalled a change. The wheel tests send
 * events straight to a bar that is never shown, while the key and focus tests first show and
 * activate it. The last test compares pixels grabbed with and without focus.
 */
#include "ExposedWindow.h"
#include "MixerScrollBar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class MixerScrollBarTest : public QObject
{
    Q_OBJECT

private slots:
    void keysShouldMoveTheValueTheWayTheyPoint_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("expected");

        QTest::newRow("right") << Qt::Key_Right << 101;
        QTest::newRow("up") << Qt::Key_Up << 101;
        QTest::newRow("left") << Qt::Key_Left << 99;
        QTest::newRow("down") << Qt::Key_Down << 99;
        // A page is 64 here, so from 100 the keys reach 164 and 36, both inside 0 to 255, and the
        // range limits play no part.
        QTest::newRow("page up") << Qt::Key_PageUp << 164;
        QTest::newRow("page down") << Qt::Key_PageDown << 36;
        QTest::newRow("home") << Qt::Key_Home << 0;
        QTest::newRow("end") << Qt::Key_End << 255;
    }

    void keysShouldMoveTheValueTheWayTheyPoint()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, expected);

        MixerScrollBar bar;
        bar.setRange(0, 255);
        bar.setPageStep(64);
        bar.setValue(100);
        bar.resize(89, 17);
        QVERIFY(showExposed(bar));
        // Focus only takes effect in an active window, so the window is activated before setFocus.
        QApplication::setActiveWindow(&bar);
        bar.setFocus();

        QTest::keyClick(&bar, key);

        QCOMPARE(bar.value(), expected);
    }

    // A wheel notch moves one single step, whatever the desktop's scroll setting. Up and a tilt
    // to the right (a negative horizontal delta) mean more.
    void wheelUpOrRightShouldMakeTheValueLarger_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<int>("expected");

        QTest::newRow("up") << QPoint(0, 120) << 101;
        QTest::newRow("down") << QPoint(0, -120) << 99;
        QTest::newRow("tilted right") << QPoint(-120, 0) << 101;
        QTest::newRow("tilted left") << QPoint(120, 0) << 99;
    }

    void wheelUpOrRightShouldMakeTheValueLarger()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(int, expected);

        MixerScrollBar bar;
        bar.setRange(0, 255);
        bar.setValue(100);
        bar.resize(89, 17);
        const QPointF at(40, 8);
        // The pixel delta is left empty, so the bar has only the angle delta to go by. Qt counts
        // 120 units of it as one notch.
        QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);

        QApplication::sendEvent(&bar, &wheel);

        QCOMPARE(bar.value(), expected);
        QVERIFY(wheel.isAccepted());
    }

    // High-resolution wheels and touchpads send parts of a notch; a step is made for every full
    // notch turned one way. Ctrl and Shift move a page per notch, as Qt's scroll bars do.
    void wheelShouldStepOncePerNotch_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<QPoint>>("deltas");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("lastAccepted");

        const QPoint up(0, 120);
        const QPoint quarterUp(0, 30);
        const QPoint none;
        // The defaults suit the common row: no modifier, and a last event that is accepted even
        // when it only adds part of a notch and moves nothing.
        const auto row = [](const char *name, int start, const QList<QPoint> &deltas, int expected,
                            bool lastAccepted = true,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::newRow(name) << start << deltas << modifiers << expected << lastAccepted;
        };
        row("three quarters up", 100, {quarterUp, quarterUp, quarterUp}, 100);
        row("four quarters up", 100, {quarterUp, quarterUp, quarterUp, quarterUp}, 101);
        row("four quarters down", 100, QList<QPoint>(4, -quarterUp), 99);
        row("four quarters tilted right", 100, QList<QPoint>(4, QPoint(-30, 0)), 101);
        // Seven times 30 is 210: one full notch of 120 makes a step and the 90 left over make
        // none. The eighth quarter in the next row completes the second notch.
        row("seven quarters up", 100, QList<QPoint>(7, quarterUp), 101);
        row("eight quarters up", 100, QList<QPoint>(8, quarterUp), 102);
        row("two notches at once", 100, {QPoint(0, 240)}, 102);
        row("two notches tilted left at once", 100, {QPoint(240, 0)}, 98);
        // The 90 upward is dropped when the wheel turns back, so -30 and -90 make a full notch
        // down and the value ends at 99. A plain sum would be -30 and move nothing.
        row("part turned back is dropped", 100, {QPoint(0, 90), QPoint(0, -30), QPoint(0, -90)},
            99);
        row("mostly up, a little sideways", 100, {QPoint(20, 120)}, 101);
        row("up at the maximum", 255, {up}, 255, false);
        // The event is refused although a quarter notch would not move the bar anywhere else
        // either: at the end of the range there is nothing to collect for.
        row("a quarter up at the maximum", 255, {quarterUp}, 255, false);
        row("down at the minimum", 0, {-up}, 0, false);
        // Three notches from 254 would reach 257; the value stops at 255, and the event counts as
        // accepted because the bar did move.
        row("up near the maximum", 254, {QPoint(0, 360)}, 255);
        row("no delta", 100, {none}, 100, false);
        row("ctrl: a page", 100, {up}, 164, true, Qt::ControlModifier);
        row("shift: a page down", 100, {-up}, 36, true, Qt::ShiftModifier);
        row("ctrl tilted right: a page", 100, {QPoint(-120, 0)}, 164, true, Qt::ControlModifier);
    }

    void wheelShouldStepOncePerNotch()
    {
        QFETCH(int, start);
        QFETCH(QList<QPoint>, deltas);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expected);
        QFETCH(bool, lastAccepted);

        MixerScrollBar bar;
        bar.setRange(0, 255);
        bar.setPageStep(64);
        bar.setValue(start);
        bar.resize(89, 17);
        // Created after setValue, so the jump to the start value is not among the changes counted.
        QSignalSpy changes(&bar, &QScrollBar::valueChanged);
        const QPointF at(40, 8);
        bool accepted = false;
        for (const QPoint delta : deltas) {
            QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&bar, &wheel);
            // Overwritten on each pass, so only the answer to the last event is compared.
            accepted = wheel.isAccepted();
        }

        QCOMPARE(bar.value(), expected);
        QCOMPARE(accepted, lastAccepted);
        // One change for each event that moved the bar, never a step at a time.
        QVERIFY(changes.size() <= deltas.size());
        // A bar that ends where it started must not have signalled at all, not even by moving away
        // and back.
        QCOMPARE(changes.isEmpty(), expected == start);
    }

    void focusShouldShowAsAFrame()
    {
        MixerScrollBar bar;
        bar.setRange(0, 255);
        bar.resize(89, 17);
        QVERIFY(showExposed(bar));
        QApplication::setActiveWindow(&bar);
        bar.setFocus();
        // The focus change may arrive later through the event loop, and a grab made before it
        // would still show the old state.
        QTRY_VERIFY(bar.hasFocus());
        const QImage focused = bar.grab().toImage();
        bar.clearFocus();
        QTRY_VERIFY(!bar.hasFocus());
        const QImage unfocused = bar.grab().toImage();

        const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
        // The middle of each of the four sides: the bar is 89 by 17 pixels, so its last column is
        // 88 and its last row 16.
        for (const QPoint edge : {QPoint(0, 8), QPoint(44, 0), QPoint(88, 8), QPoint(44, 16)}) {
            QCOMPARE(focused.pixel(edge), highlight);
            QVERIFY(unfocused.pixel(edge) != highlight);
        }
    }
};

QTEST_MAIN(MixerScrollBarTest)
#include "tst_mixerscrollbar.moc"
