// What a screen reader and a reader under any colour scheme get of the window's buttons.

#include "ContrastRatio.h"
#include "DarkPalette.h"
#include "FlatButton.h"
#include "FlatButtonAccessible.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QStyle>
#include <QTest>

using namespace prismoda;

namespace {

// Stops the whole test program through qFatal when the control has no interface or no actions, so
// callers can dereference the result and its actionInterface() unchecked. The interface belongs to
// Qt's accessibility cache and must not be deleted here.
QAccessibleInterface *accessibleOf(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible || !accessible->actionInterface())
        qFatal("%s has no accessible interface with actions", qPrintable(control->objectName()));
    return accessible;
}

QStringList actionsOf(QWidget *control)
{
    return accessibleOf(control)->actionInterface()->actionNames();
}

// Goes the way a screen reader does, by the action's name, with no mouse or key event. It does not
// look first whether the action is offered, which lets a test try it on a disabled button.
void press(QWidget *control)
{
    accessibleOf(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class ButtonAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // As the program's start does.
    void initTestCase() { installWidgetAccessibility(); }

    void slotButtonShouldBeAButtonThatShowsWhetherItIsPressed()
    {
        TAnalyzer window;
        // Slot 3 is the current slot of a new window and slot 10 is not, so the pair shows both
        // states. The spectrum number in the names is the slot number less two: 3 gives 1 and 10
        // gives 8.
        FlatButton *current = slotButtonOf(window, 3);
        FlatButton *other = slotButtonOf(window, 10);

        QAccessibleInterface *accessible = accessibleOf(current);
        QCOMPARE(accessible->role(), QAccessible::Button);
        // The slot starts white, and 1.0:1 is the lowest ratio there can be, so the name must also
        // carry the warning that the marker is hard to see.
        QCOMPARE(accessible->text(QAccessible::Name),
                 QString("Spectrum 1 (slot 3), key colour #FFFFFF, 1.0:1 against the background, "
                         "hard to see"));
        QVERIFY(
            accessible->text(QAccessible::Description).contains("red 255, green 255, blue 255"));
        QVERIFY(accessible->state().checkable);
        QVERIFY(accessible->state().checked);
        QVERIFY(accessible->state().pressed);
        QVERIFY(!accessibleOf(other)->state().pressed);
        QVERIFY(!accessibleOf(other)->state().checked);
        QCOMPARE(actionsOf(other).value(0), QAccessibleActionInterface::pressAction());

        press(other);

        // The press has to do the whole work of a click: slot 10 becomes current and a key slot,
        // and the pressed state moves there from slot 3.
        QCOMPARE(paletteOf(window).CurrentSlot(), 10);
        QCOMPARE(paletteOf(window).MarkerOf(10), KeyMarker);
        QVERIFY(accessibleOf(other)->state().pressed);
        QVERIFY(!accessibleOf(current)->state().pressed);
        QCOMPARE(accessibleOf(other)->text(QAccessible::Name),
                 QString("Spectrum 8 (slot 10), key colour #FFFFFF, 1.0:1 against the background, "
                         "hard to see"));
    }

    void putShouldBeAButtonWhosePressActionPutsTheColour()
    {
        TAnalyzer window;
        FlatButton *put = findButton(&window, "PutButton");

        QAccessibleInterface *accessible = accessibleOf(put);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Put"));
        QVERIFY(!accessible->state().checkable);
        QVERIFY(!accessible->state().pressed);
        QVERIFY(!accessible->state().disabled);
        QVERIFY(accessible->state().focusable);
        QCOMPARE(actionsOf(put).value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(accessible->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 QStringList{"Space"});

        // Cyan goes into slot 3, and Put also refills the gradient after it. Red rises from 0
        // towards the white further on, and 17 in slot 4 is one fifteenth of 255.
        mixColor(&window, 0, 255, 255);
        press(put);
        QCOMPARE(paletteOf(window).SlotColor(3), (Rgb{0, 255, 255}));
        QCOMPARE(paletteOf(window).SlotColor(4), (Rgb{17, 255, 255}));

        // The first click selects slot 10 and makes it a key slot; the second, on the slot that is
        // now current, takes that back.
        clickSlot(&window, 10);
        clickSlot(&window, 10); // derived again: Put is disabled
        QVERIFY(accessibleOf(put)->state().disabled);
        QVERIFY(!actionsOf(put).contains(QAccessibleActionInterface::pressAction()));
        // A copy of the palette, compared after asking for the press by name although the disabled
        // button no longer lists it. The request must change nothing.
        const Palette before = paletteOf(window);
        press(put);
        QCOMPARE(paletteOf(window), before);
    }

    void fileButtonsShouldShowThemselvesPressedOnlyWhileTheirCommandRuns()
    {
        TAnalyzer window;
        // Looks at the buttons at rest: checkable, but not down. That they are down while their
        // file dialog shows is checked by fileDialogStep() in the command walk.
        for (const char *name : {"OpenButton", "SaveButton"}) {
            QAccessibleInterface *accessible = accessibleOf(findButton(&window, name));
            QCOMPARE(accessible->role(), QAccessible::Button);
            QVERIFY(accessible->state().checkable);
            QVERIFY(!accessible->state().pressed);
        }
    }

    // Each of the six captions gets a row under the light and the dark palette, twelve in all. The
    // light one is the style's own palette, not the one the application happens to use.
    void captionsShouldStandOutFromTheFace_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("name");

        const QPalette light = QApplication::style()->standardPalette();
        for (const char *name :
             {"PutButton", "GetButton", "OpenButton", "SaveButton", "ClearButton", "ByeButton"}) {
            QTest::newRow(qPrintable(QString("light, %1").arg(name))) << light << QString(name);
            QTest::newRow(qPrintable(QString("dark, %1").arg(name)))
                << darkPalette() << QString(name);
        }
    }

    void captionsShouldStandOutFromTheFace()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, name);

        TAnalyzer window;
        window.setPalette(palette);
        FlatButton *button = findButton(&window, name);
        QVERIFY(button->isEnabled());
        // The window is drawn into an image without being shown. geometry() counts from the
        // button's parent, so the cut-out is right for a button that sits directly on the window.
        const QImage shot = window.grab(button->geometry()).toImage();

        // A pixel just inside the corner stands for the face. Smoothed letters have many blended
        // pixels, so the best contrast found counts, starting from 1.0, the lowest possible ratio.
        const QColor face = shot.pixelColor(2, 2);
        double best = 1.0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                best = std::max(best, contrastRatio(shot.pixelColor(x, y), face));
        }
        QVERIFY2(best >= 4.5, qPrintable(QString("contrast %1:1 of the caption against %2")
                                             .arg(best, 0, 'f', 2)
                                             .arg(face.name())));
    }
};

QTEST_MAIN(ButtonAccessibilityTest)
#include "tst_buttonaccessibility.moc"
