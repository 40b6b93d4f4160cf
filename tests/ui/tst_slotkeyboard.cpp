/*
 * Tests the slot buttons from the keyboard: Tab into them, arrows among them, Space and Enter to
 * select, and the mark that shows the focus. Each test starts with a new, activated window,
 * because keys are sent to whichever widget has the focus. The tests set the focus on a button,
 * send keys and read back where the focus went, separately from which slot is selected and what
 * the palette holds. Selecting by key is checked against a second window that gets a real click.
 */
#include "FlatButton.h"
#include "PaletteTestSupport.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QTest>

using namespace prismoda;

namespace {

// Slots count from 1, so 0 stands for no slot button having the focus.
int focusedSlot(TAnalyzer &window)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (slotButtonOf(window, slot)->hasFocus())
            return slot;
    }
    return 0;
}

} // namespace

class SlotKeyboardTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

    // Looks up the focus widget anew for each key, so in a sequence every key goes to where the
    // one before it left the focus.
    void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

private slots:
    void init()
    {
        QVERIFY(showNewWindow(m_window));
        // Widgets report the focus only in the active window, so hasFocus() would stay false
        // without this.
        QApplication::setActiveWindow(w());
    }
    void cleanup() { m_window.reset(); }

    void tabShouldReachTheSlotsAsOneStopAtTheCurrentSlot()
    {
        findButton(w(), "ByeButton")->setFocus();
        QTRY_VERIFY(findButton(w(), "ByeButton")->hasFocus());
        // Slot 3 is current in a new window, so the first Tab lands there; the second leaves the
        // slots at once.
        key(Qt::Key_Tab);
        QCOMPARE(focusedSlot(*w()), 3);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Red"));

        clickSlot(w(), 12); // the stop follows the current slot
        findButton(w(), "ByeButton")->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(focusedSlot(*w()), 12);
    }

    void arrowsShouldMoveAmongTheSlotsByTheirPlaces_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("to");

        QTest::newRow("down the spectrum") << 3 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 5;
        QTest::newRow("up from the top stays") << 3 << QList<int>{Qt::Key_Up} << 3;
        QTest::newRow("down from the bottom stays") << 18 << QList<int>{Qt::Key_Down} << 18;
        QTest::newRow("right to the oscilloscope") << 3 << QList<int>{Qt::Key_Right} << 19;
        // Left and Right are not inverse here: 10 goes right to 1, but 1 goes left to 11.
        QTest::newRow("right to the nearest height") << 10 << QList<int>{Qt::Key_Right} << 1;
        QTest::newRow("left back") << 19 << QList<int>{Qt::Key_Left} << 3;
        QTest::newRow("left from the background") << 1 << QList<int>{Qt::Key_Left} << 11;
        QTest::newRow("right from the right column stays") << 21 << QList<int>{Qt::Key_Right} << 21;
        QTest::newRow("down from the oscilloscope to the background")
            << 23 << QList<int>{Qt::Key_Down} << 1;
        QTest::newRow("up from the background") << 1 << QList<int>{Qt::Key_Up} << 23;
    }

    void arrowsShouldMoveAmongTheSlotsByTheirPlaces()
    {
        QFETCH(int, from);
        QFETCH(QList<int>, keys);
        QFETCH(int, to);

        const Palette before = paletteOf(w());
        slotButtonOf(w(), from)->setFocus();
        QTRY_COMPARE(focusedSlot(*w()), from);
        for (int each : keys)
            key(Qt::Key(each));

        QCOMPARE(focusedSlot(*w()), to);
        QCOMPARE(paletteOf(w()), before); // moving the focus selects nothing
        // The focused slot has become the Tab stop, though another slot may be current.
        QCOMPARE(slotButtonOf(w(), to)->focusPolicy(), Qt::TabFocus);
    }

    void spaceAndEnterShouldSelectTheFocusedSlotAsAClickDoes_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }

    void spaceAndEnterShouldSelectTheFocusedSlotAsAClickDoes()
    {
        QFETCH(int, pressed);

        // A second window takes a plain click on slot 11 as the reference; here 3 plus eight steps
        // down gives the same slot.
        TAnalyzer clicked;
        clickSlot(&clicked, 11);

        slotButtonOf(w(), 3)->setFocus();
        QTRY_COMPARE(focusedSlot(*w()), 3);
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Down);
        QCOMPARE(focusedSlot(*w()), 11);
        key(Qt::Key(pressed));

        QCOMPARE(paletteOf(w()), paletteOf(clicked));
        QCOMPARE(pressedSlot(w()), 11);
        QCOMPARE(captionsOf(w()), captionsOf(&clicked));
        QVERIFY(findButton(w(), "PutButton")->isEnabled());
    }

    void focusedSlotShouldShowItsFocus()
    {
        FlatButton *slot = slotButtonOf(w(), 7);
        const QImage before = slot->grab().toImage();
        slot->setFocus();
        QTRY_VERIFY(slot->hasFocus());
        const QImage focused = slot->grab().toImage();
        const QRgb highlight = slot->palette().color(QPalette::Highlight).rgb();
        // The same pixel is also checked before the focus, so a slot already in the highlight
        // colour cannot pass.
        QCOMPARE(focused.pixel(0, 7), highlight);
        QVERIFY(before.pixel(0, 7) != highlight);
    }
};

QTEST_MAIN(SlotKeyboardTest)
#include "tst_slotkeyboard.moc"
