/*
 * Checks that a MixerScrollBar takes up and right as more, for keys as well as for the wheel, and
 * that it draws a highlighted frame while it has the focus. Each test builds its own bar from 0 to
 * 255, sends it input and reads back its value or its pixels.
 */
#include "MixerScrollBar.h"

#include <QApplication>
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

        // The bar starts at 100 with a single step of 1 and a page step of 64, so a page leads to
        // 164 or 36. Home and End go to the ends of the range.
        QTest::newRow("right") << Qt::Key_Right << 101;
        QTest::newRow("up") << Qt::Key_Up << 101;
        QTest::newRow("left") << Qt::Key_Left << 99;
        QTest::newRow("down") << Qt::Key_Down << 99;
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
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // A widget gets the keyboard focus only in the active window, so this comes before
        // setFocus.
        QApplication::setActiveWindow(&bar);
        bar.setFocus();

        QTest::keyClick(&bar, key);

        QCOMPARE(bar.value(), expected);
    }

    // A wheel notch moves three single steps. Up and a tilt to the right (a negative horizontal
    // delta) mean more.
    void wheelUpOrRightShouldMakeTheValueLarger_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<int>("expected");

        QTest::newRow("up") << QPoint(0, 120) << 103;
        QTest::newRow("down") << QPoint(0, -120) << 97;
        QTest::newRow("tilted right") << QPoint(-120, 0) << 103;
        QTest::newRow("tilted left") << QPoint(120, 0) << 97;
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
        // The event goes straight to the bar, which therefore need not be shown.
        QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);

        QApplication::sendEvent(&bar, &wheel);

        QCOMPARE(bar.value(), expected);
        // An event left unaccepted would travel on to the parent widget and could scroll that too.
        QVERIFY(wheel.isAccepted());
    }

    void focusShouldShowAsAFrame()
    {
        MixerScrollBar bar;
        bar.setRange(0, 255);
        bar.resize(89, 17);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QApplication::setActiveWindow(&bar);
        bar.setFocus();
        QTRY_VERIFY(bar.hasFocus());
        const QImage focused = bar.grab().toImage();
        bar.clearFocus();
        // The focus must be gone before the second picture, or both would show the frame.
        QTRY_VERIFY(!bar.hasFocus());
        const QImage unfocused = bar.grab().toImage();

        const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
        // The middles of the left, top, right and bottom edges: in 89 by 17 pixels x ends at 88
        // and y at 16.
        for (const QPoint edge : {QPoint(0, 8), QPoint(44, 0), QPoint(88, 8), QPoint(44, 16)}) {
            QCOMPARE(focused.pixel(edge), highlight);
            QVERIFY(unfocused.pixel(edge) != highlight);
        }
    }
};

QTEST_MAIN(MixerScrollBarTest)
#include "tst_mixerscrollbar.moc"
