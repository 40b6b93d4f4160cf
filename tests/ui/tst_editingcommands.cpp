/*
 * Drives a real palette window through simulated clicks and drags, and checks that the slot
 * buttons, mixer labels, preview and underlying palette agree after each editing command. Slots
 * captioned "l" hold a stored colour, while those captioned "n" get theirs by interpolation
 * between the nearest stored ones. Each test gets a new window from init, so it starts with slot 3
 * current, a white mixer and a white palette. The last test covers the command wrapper, which
 * turns an escaping exception into a message box.
 */
#include "DisplayColor.h"
#include "ErrorReport.h"
#include "FilledShape.h"
#include "FlatButton.h"
#include "PaletteTestSupport.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace prismoda;

namespace {

QColor previewColor(QWidget *window)
{
    return findControl<FilledShape>(window, "Color")->fillColor();
}

QString valueLabels(QWidget *window)
{
    return findControl<QLabel>(window, "RedValue")->text() + ',' +
           findControl<QLabel>(window, "GreenValue")->text() + ',' +
           findControl<QLabel>(window, "BlueValue")->text();
}

// Slots count from 1. A failed QCOMPARE returns only from this helper, so the calling test records
// the failure and runs on.
void expectCaptionColoursMirrorThePalette(TAnalyzer &window)
{
    for (int k = 1; k <= SlotCount; ++k)
        QCOMPARE(slotButtonOf(window, k)->captionColor(),
                 displayColor(paletteOf(window).SlotColor(k)));
}

} // namespace

class EditingCommandsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TAnalyzer> window;
    TAnalyzer *w() { return window.get(); }

private slots:
    // QtTest runs this before each test function and each data row, and skips the test body if the
    // check fails.
    void init()
    {
        QVERIFY(showNewWindow(window));
    }
    void cleanup() { window.reset(); }

    void shouldPutTheMixedColourAndFillTheSpectrum()
    {
        // The mixer starts at 255,255,255, so moving Red alone to 0 gives 0,255,255.
        dragTo(findScrollBar(w(), "Red"), 0);
        clickOn(findButton(w(), "PutButton"));

        QCOMPARE(paletteOf(w()).SlotColor(3), (Rgb{0, 255, 255}));
        // Red climbs from 0 in slot 3 to 255 in slot 18, which is 255 / 15 = 17 per slot: slot 4
        // gets 17 and slot 17 gets 238.
        for (int k = 4; k <= 17; ++k)
            QCOMPARE(paletteOf(w()).SlotColor(k), (Rgb{std::uint8_t(17 * (k - 3)), 255, 255}));
        QCOMPARE(paletteOf(w()).SlotColor(18), White);
        expectCaptionColoursMirrorThePalette(*w());
        QCOMPARE(slotButtonOf(w(), 3)->captionColor(), QColor(0, 255, 255));
        // Put moves no marker, pressed button, scroll bar or preview.
        QCOMPARE(captionsOf(w()), QString("lllnnnnnnnnnnnnnnllnnnl"));
        QCOMPARE(pressedSlot(w()), 3);
        QCOMPARE(previewColor(w()), QColor(0, 255, 255));
        QCOMPARE(valueLabels(w()), QString("0,255,255"));
    }

    void shouldToggleADerivedSlotOnEachClick()
    {
        FlatButton *put = findButton(w(), "PutButton");
        clickSlot(w(), 10);
        QCOMPARE(slotButtonOf(w(), 10)->text(), QString("l"));
        QVERIFY(put->isEnabled());
        QCOMPARE(pressedSlot(w()), 10);

        // The second click turns the slot back into a derived one. Put follows the caption, while
        // the pressed state and the current slot stay put.
        clickSlot(w(), 10);
        QCOMPARE(slotButtonOf(w(), 10)->text(), QString("n"));
        QVERIFY(!put->isEnabled());
        QCOMPARE(pressedSlot(w()), 10); // a repeated click leaves it pressed
        QCOMPARE(paletteOf(w()).CurrentSlot(), 10);

        clickOn(put); // disabled: nothing happens
        // The expected value is a fresh palette taken through the same two selections, so anything
        // stored by the disabled button would show as a difference.
        QCOMPARE(paletteOf(w()), [] {
            Palette expected;
            expected.SelectSlot(10);
            expected.SelectSlot(10);
            return expected;
        }());
    }

    void shouldNeverToggleAFixedKeySlot_data()
    {
        QTest::addColumn<int>("slot");
        for (int slot : FixedKeySlots)
            QTest::newRow(qPrintable(QString::number(slot))) << slot;
    }

    void shouldNeverToggleAFixedKeySlot()
    {
        QFETCH(int, slot);
        // Two clicks leave slot 10 derived and Put disabled, so the first pass of the loop proves
        // that selecting a fixed slot enables Put again.
        clickSlot(w(), 10);
        clickSlot(w(), 10); // Put disabled
        for (int i = 0; i < 3; ++i) {
            clickSlot(w(), slot);
            QCOMPARE(slotButtonOf(w(), slot)->text(), QString("l"));
            QVERIFY(findButton(w(), "PutButton")->isEnabled());
            QCOMPARE(pressedSlot(w()), slot);
        }
    }

    void shouldChangeNothingButTheMixerWhileDragging()
    {
        const Palette before = paletteOf(w());
        mixColor(w(), 12, 34, 56);
        QCOMPARE(paletteOf(w()), before);
        QCOMPARE(previewColor(w()), QColor(12, 34, 56));
        QCOMPARE(valueLabels(w()), QString("12,34,56"));
        for (int k = 1; k <= SlotCount; ++k)
            QCOMPARE(slotButtonOf(w(), k)->captionColor(), QColor(Qt::white));
    }

    void shouldGetRaisingColorChangeOnlyForMovedScrollBars()
    {
        mixColor(w(), 10, 20, 30);
        clickOn(findButton(w(), "PutButton")); // slot 3 = (10, 20, 30)
        // Only Green now differs from slot 3. The spies are created after this drag so that they
        // count just what Get causes.
        dragTo(findScrollBar(w(), "Green"), 99);

        QSignalSpy red(findScrollBar(w(), "Red"), &QScrollBar::valueChanged);
        QSignalSpy green(findScrollBar(w(), "Green"), &QScrollBar::valueChanged);
        QSignalSpy blue(findScrollBar(w(), "Blue"), &QScrollBar::valueChanged);
        clickOn(findButton(w(), "GetButton"));
        QCOMPARE(red.count(), 0);
        QCOMPARE(blue.count(), 0);
        QCOMPARE(green.count(), 1);
        QCOMPARE(green.at(0).at(0).toInt(), 20);
        QCOMPARE(valueLabels(w()), QString("10,20,30"));
        QCOMPARE(previewColor(w()), QColor(10, 20, 30));

        // The mixer already matches the slot, and a scroll bar emits valueChanged only when its
        // value really changes, so the total stays at 1.
        clickOn(findButton(w(), "GetButton"));
        QCOMPARE(red.count() + green.count() + blue.count(), 1);
    }

    void shouldGetTheComputedColourOfADerivedSlot()
    {
        mixColor(w(), 0, 0, 0);
        clickOn(findButton(w(), "PutButton"));
        clickSlot(w(), 10);
        clickSlot(w(), 10); // current, derived
        // Moves the mixer away from the expected result, so the labels can only show 119 if Get
        // loaded it. Slot 10 lies 7 steps above black slot 3, and 7 * 17 = 119.
        mixColor(w(), 1, 1, 1);
        clickOn(findButton(w(), "GetButton"));
        QCOMPARE(valueLabels(w()), QString("119,119,119"));
        QCOMPARE(previewColor(w()), QColor(119, 119, 119));
    }

    void shouldClearKeepingCurrentSlotMixerAndPut()
    {
        mixColor(w(), 0, 50, 100);
        // Slots 12 and 20 start out derived; one click makes each a stored slot, which Clear must
        // then undo.
        clickSlot(w(), 12);
        clickOn(findButton(w(), "PutButton"));
        clickSlot(w(), 20);
        clickOn(findButton(w(), "PutButton"));

        clickOn(findButton(w(), "ClearButton"));
        QCOMPARE(captionsOf(w()), QString("lllnnnnnnnnnnnnnnllnnnl"));
        for (int k = 1; k <= SlotCount; ++k) {
            QCOMPARE(paletteOf(w()).SlotColor(k), White);
            QCOMPARE(slotButtonOf(w(), k)->captionColor(), QColor(Qt::white));
        }
        QCOMPARE(paletteOf(w()).CurrentSlot(), 20);
        QCOMPARE(pressedSlot(w()), 20);
        QCOMPARE(previewColor(w()), QColor(0, 50, 100));
        QCOMPARE(valueLabels(w()), QString("0,50,100"));

        // Put stays enabled although slot 20 is derived now; what it stores is filled over.
        QVERIFY(findButton(w(), "PutButton")->isEnabled());
        // Slot 20 lies between white stored slots, so the fill replaces the 0,50,100 just put
        // there with white.
        clickOn(findButton(w(), "PutButton"));
        QCOMPARE(paletteOf(w()).SlotColor(20), White);
    }

    void shouldShowAnEscapingErrorAndEndTheCommand()
    {
        QString shown;
        // Must be queued before runCommand, because the modal box blocks there in its own event
        // loop. The timer fires inside that loop, reads the text and accepts the box, which lets
        // runCommand return.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->objectName(), QString("ErrorReport"));
            shown = box->text();
            box->accept();
        });
        bool after = false;
        const bool ran = runCommand(w(), [&] {
            throw std::runtime_error("The disk is gone.");
            after = true;
        });
        QVERIFY(!ran);
        QVERIFY(!after);
        QCOMPARE(shown, QString("The disk is gone."));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below for its
// Q_OBJECT code to be built.
QTEST_MAIN(EditingCommandsTest)
#include "tst_editingcommands.moc"
