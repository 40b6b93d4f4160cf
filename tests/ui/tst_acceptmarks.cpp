// Accepting a colour hard to see as it is: no mark for it in the preview, still counted for a
// screen reader, said on its slot, kept in the settings and never a change of the palette.

#include "FileBytes.h"
#include "PaletteTestSupport.h"
#include "PopupMenus.h"
#include "PreviewScene.h"
#include "PreviewWindow.h"
#include "QSettingsStore.h"
#include "SlotName.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace prismoda;

// Test columns carry their values as QVariant, so MarkChoice has to be a known metatype for
// addColumn and QFETCH. The macro belongs at global scope, outside any namespace.
Q_DECLARE_METATYPE(MarkChoice)

namespace {

// Black background, dark grey grid, white bands and traces, and dim colours at the slots given.
PaletteColors dimAt(const QList<int> &dim)
{
    // The order counts: white everywhere first, then background and grid, then the dim slots over
    // them. Slots count from 1 and the array from 0, so slot 7 is colors[6]; a slot of 0 would
    // index outside the array.
    PaletteColors colors{};
    colors.fill(Rgb{255, 255, 255});
    colors[0] = Rgb{0, 0, 0};
    colors[1] = Rgb{40, 40, 40};
    // By the WCAG formula grey 30 on black has a contrast of (0.013 + 0.05) / 0.05 = 1.26, which
    // is the 1.3:1 the summaries below expect.
    for (const int slot : dim)
        colors[std::size_t(slot - 1)] = Rgb{30, 30, 30};
    return colors;
}

// Starts from a default MarkChoice and accepts the given slots one by one. The switch for the
// traces is set apart from them, so a test can tell a trace accepted by itself from one accepted
// because no trace is marked.
MarkChoice choiceOf(bool markTraces, const QList<int> &accepted)
{
    MarkChoice choice;
    choice.markTraces = markTraces;
    for (const int slot : accepted)
        choice.setAcceptedAlone(slot, true);
    return choice;
}

// Whether the frame shows the mark colour inside the mark's box.
bool markDrawn(const PreviewScene &scene, const QImage &frame, int slot)
{
    // The box is worked out from the frame's own size, so the search fits any canvas size. QRect's
    // right() and bottom() are the last pixels inside the box, hence <= in both loops.
    const QRect box = PreviewScene::markRect(frame.size(), slot);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // An exact match: a blended edge pixel does not count, and a single pixel in the full
            // mark colour is enough.
            if (frame.pixelColor(x, y) == scene.markColor())
                return true;
        }
    }
    return false;
}

// The Marks menu also holds accept-N items and the switch for the traces, so the mark- prefix
// picks out the ones wanted. Menu order is kept, which lets a caller check the order as well.
QStringList goToItems(QMenu *marks)
{
    QStringList names;
    for (QAction *action : marks->actions()) {
        if (action->objectName().startsWith(QLatin1String("mark-")))
            names << action->objectName();
    }
    return names;
}

// QVERIFY returns from this helper alone: on a failure the test is marked as failed, but the
// caller's next lines still run.
void chooseFromSlotMenu(TAnalyzer &window, int slot, const QString &item)
{
    QWidget *button = slotButtonOf(window, slot);
    QVERIFY(
        withPopupMenu([&] { rightClick(button); }, [&](QMenu *menu) { chooseNamed(menu, item); })
            .looked);
}

// A widget without an accessible interface gives a readable text in place of a null pointer, so a
// comparison fails with a message instead of crashing.
QString accessibleNameOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString("(not accessible)");
}

} // namespace

class AcceptMarksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a colour accepted in one
    // test is not read from the settings by the next one's window.
    void init() { QFile::remove(settingsFile()); }

    // Which marks are drawn, clickable and listed, and what a screen reader hears.
    void acceptedMarksAreNotDrawnButCounted_data()
    {
        // The column dim holds the slots hard to see, shown those of them that should still have a
        // mark, and summary the canvas's accessible description. Both lists are in rising slot
        // order, as they are compared element by element.
        QTest::addColumn<QList<int>>("dim");
        QTest::addColumn<MarkChoice>("choice");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("summary");

        const QString hard = "Hard to see against the background: %1.";
        const QString none = "Every spectrum and trace colour stands out from the background.";
        const auto at = [](int slot) { return slotName(slot) + " at 1.3:1"; };
        const QList<int> band{7};
        const QList<int> bandAndTraces{7, 21, 23};
        const QList<int> traces{21, 23};

        // With nothing accepted the summary is the short sentence, which names each hard slot with
        // its contrast.
        QTest::newRow("traces marked, nothing accepted, band and traces dim")
            << bandAndTraces << choiceOf(true, {}) << bandAndTraces
            << hard.arg(QStringList{at(7), at(21), at(23)}.join(", "));
        // One accepted colour among the hard ones changes the sentence: 3 are hard to see, 1 is
        // accepted, and the 2 left are named.
        QTest::newRow("traces marked, band accepted, band and traces dim")
            << bandAndTraces << choiceOf(true, {7}) << traces
            << "Colours hard to see: 3; accepted as they are: 1. Not accepted and hard to see "
               "against the background: " +
                   at(21) + ", " + at(23) + ".";
        // Traces switched off count as accepted too: 21 and 23 make the 2, though the choice
        // accepts no slot by itself.
        QTest::newRow("traces not marked, nothing accepted, band and traces dim")
            << bandAndTraces << choiceOf(false, {}) << band
            << "Colours hard to see: 3; accepted as they are: 2. Not accepted and hard to see "
               "against the background: " +
                   at(7) + ".";
        // Slot 7 accepted by itself and the two traces by the switch make 3 of 3. None is left to
        // name, so the text ends after the counts.
        QTest::newRow("traces not marked, band accepted, band and traces dim")
            << bandAndTraces << choiceOf(false, {7}) << QList<int>()
            << QString("Colours hard to see: 3; accepted as they are: 3.");
        QTest::newRow("traces marked, one trace accepted, traces dim")
            << traces << choiceOf(true, {23}) << QList<int>{21}
            << "Colours hard to see: 2; accepted as they are: 1. Not accepted and hard to see "
               "against the background: " +
                   at(21) + ".";
        // The traces are switched off but not dim, so they add nothing to the accepted count and
        // the short sentence stays.
        QTest::newRow("traces not marked, band dim")
            << band << choiceOf(false, {}) << band << hard.arg(at(7));
        QTest::newRow("traces not marked, band accepted, nothing dim")
            << QList<int>() << choiceOf(false, {7}) << QList<int>() << none;
        // Slot 7 is accepted but white, so it is not counted: accepted colours matter to the
        // summary just while they are hard to see.
        QTest::newRow("traces marked, legible band accepted, trace dim")
            << QList<int>{21} << choiceOf(true, {7}) << QList<int>{21} << hard.arg(at(21));
    }

    void acceptedMarksAreNotDrawnButCounted()
    {
        QFETCH(QList<int>, dim);
        QFETCH(MarkChoice, choice);
        QFETCH(QList<int>, shown);
        QFETCH(QString, summary);

        PreviewWindow window;
        window.setPaletteColors(dimAt(dim));
        window.setMarkChoice(choice);
        window.setPaused(true);
        QVERIFY(showExposed(window));
        const PreviewScene &scene = window.scene();
        // markedSlots() still holds the accepted slots, while shownMarks() leaves them out. The
        // description needs the first, the drawing and the clicks the second.
        QCOMPARE(scene.markedSlots(), dim);
        QCOMPARE(scene.shownMarks(), shown);

        const QImage frame = scene.renderImage(window.canvas()->size(), window.frame());
        QStringList listed;
        for (const int slot : dim) {
            const QRect box = PreviewScene::markRect(frame.size(), slot);
            QCOMPARE(markDrawn(scene, frame, slot), shown.contains(slot));
            // Slots start at 1, so 0 is free to mean that no mark is there. An accepted slot's box
            // must not react to a click, as nothing is drawn in it.
            QCOMPARE(scene.markAt(frame.size(), box.center()), shown.contains(slot) ? slot : 0);
            if (shown.contains(slot))
                listed << QString("mark-%1").arg(slot);
            // Each dim slot has an accept item, even one whose go-to item is gone; otherwise an
            // acceptance could not be taken back here. Its check follows the slot's own choice:
            // with the traces switched off, accept-21 stays unchecked although no mark is drawn.
            auto *accept = window.marksMenu()->findChild<QAction *>(QString("accept-%1").arg(slot));
            QVERIFY(accept);
            QCOMPARE(accept->isChecked(), choice.isAcceptedAlone(slot));
        }
        // Compared as whole lists, so a go-to item too many or in the wrong order fails as well.
        QCOMPARE(goToItems(window.marksMenu()), listed);
        QCOMPARE(window.markTracesAction()->isChecked(), choice.markTraces);
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window.canvas());
        QVERIFY(canvas);
        QCOMPARE(canvas->text(QAccessible::Description), summary);
        // Both notes follow the switch alone: they are expected even in the rows where no trace is
        // dim.
        QCOMPARE(window.legend()->text().contains("the traces are not marked"), !choice.markTraces);
        QCOMPARE(window.legend()->toolTip().contains("The oscilloscope traces are not marked"),
                 !choice.markTraces);
    }

    // The slot menu's check accepts the slot's colour: said on the slot, kept in the settings,
    // no undo step and no change of the palette; a new window has it again.
    void slotMenuAcceptsAndANewWindowKeepsIt()
    {
        // Held by pointer because the test destroys the window and builds a second one to see what
        // was kept.
        std::unique_ptr<TAnalyzer> window;
        QVERIFY(showNewWindow(window));
        // White on white at start: every colour but the background is hard to see.
        const QString before = accessibleNameOf(slotButtonOf(window, 9));
        // The name may end with a suggested colour or without one. The test keeps whichever it is
        // and compares later names with it.
        QVERIFY2(before.endsWith("hard to see") || before.contains("hard to see, suggested"),
                 qPrintable(before));
        QVERIFY(!before.contains("accepted"));
        const int steps = undoStackOf(window)->count();

        chooseFromSlotMenu(*window, 9, "AcceptColorAction");
        const QString accepted = accessibleNameOf(slotButtonOf(window, 9));
        // The word is added at the very end, so the rest of the name, suggestion included, must
        // stay as it was.
        QCOMPARE(accepted, before + ", accepted");
        QCOMPARE(slotButtonOf(window, 9)->toolTip(), accepted);
        QVERIFY(slotButtonOf(window, 9)->accessibleDescription().startsWith(accepted + ":"));
        // White on white: the suggestion is the same for every slot.
        QCOMPARE(shownToolTip(slotButtonOf(window, 9)),
                 QString("Spectrum 7 (slot 9), derived colour #FFFFFF, 1.0:1 against the background, "
                         "hard to see, suggested colour #AA8D9C, accepted"));
        QVERIFY(!accessibleNameOf(slotButtonOf(window, 10)).contains("accepted"));
        QCOMPARE(undoStackOf(window)->count(), steps);
        QVERIFY(!window->isWindowModified());
        // A store made just for this line reads the list back, so the check does not lean on what
        // the window itself remembers.
        QCOMPARE(QSettingsStore().readAcceptedMarks(), QList<int>{9});

        // The check shows the choice, and takes it back.
        QVERIFY(withPopupMenu([&] { rightClick(slotButtonOf(window, 9), QPoint(1, 1)); },
                              [&](QMenu *menu) {
                                  auto *action = menu->findChild<QAction *>("AcceptColorAction");
                                  // Inside the lambda a failed QVERIFY leaves the lambda before
                                  // the null action is used, and the test still counts as failed.
                                  QVERIFY(action);
                                  QVERIFY(action->isCheckable());
                                  QVERIFY(action->isChecked());
                                  // The item has to stay enabled once the colour is accepted, or
                                  // the choice could not be undone from this menu.
                                  QVERIFY(action->isEnabled());
                              })
                    .looked);

        // The first window is gone before the second reads the settings, so the name below cannot
        // come from the old window's widgets.
        window.reset();
        QVERIFY(showNewWindow(window));
        QCOMPARE(accessibleNameOf(slotButtonOf(window, 9)), accepted);

        // The same item works as a toggle: chosen again, it brings back the first name and empties
        // the stored list.
        chooseFromSlotMenu(*window, 9, "AcceptColorAction");
        QCOMPARE(accessibleNameOf(slotButtonOf(window, 9)), before);
        QCOMPARE(QSettingsStore().readAcceptedMarks(), QList<int>());
    }

    // Only a colour hard to see, or one accepted before, can be accepted.
    void slotMenuOffersAcceptingWhereItMatters()
    {
        TAnalyzer window;
        QVERIFY(showExposed(window));
        // A black background: the white slots stand out.
        clickSlot(&window, 1);
        // The black goes into slot 1, pressed just before, while the other slots keep the white
        // they start with.
        mixColor(&window, 0, 0, 0);
        clickOn(findButton(&window, "PutButton"));
        for (const int slot : {1, 5}) {
            // Both start with values that would fail the checks below, so a menu whose callback
            // never ran cannot pass. Slot 1 is the background itself and slot 5 is white on black:
            // neither needs accepting, and the item's tooltip has to start with the slot's name.
            bool enabled = true;
            QString why;
            QVERIFY(withPopupMenu([&] { rightClick(slotButtonOf(window, slot), QPoint(1, 1)); },
                                  [&](QMenu *menu) {
                                      auto *action =
                                          menu->findChild<QAction *>("AcceptColorAction");
                                      QVERIFY(action);
                                      enabled = action->isEnabled();
                                      why = action->toolTip();
                                  })
                        .looked);
            QVERIFY(!enabled);
            QVERIFY2(why.startsWith(slotName(slot)), qPrintable(why));
        }
    }

    // The preview's Marks menu switches the traces' marks off; the main window's slots say so,
    // the settings keep it and a new window's preview starts with it.
    void marksMenuSwitchesTheTracesOffForGood()
    {
        std::unique_ptr<TAnalyzer> window;
        QVERIFY(showNewWindow(window));
        clickSlot(window.get(), 1);
        mixColor(window.get(), 0, 0, 0);
        clickOn(findButton(window.get(), "PutButton"));
        // Grey 30 is hard to see just because slot 1 is black by now; against the white it started
        // with, it would stand out and get no mark.
        clickSlot(window.get(), 23);
        mixColor(window.get(), 30, 30, 30);
        clickOn(findButton(window.get(), "PutButton"));
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        PreviewWindow *preview = previewOf(window);
        QVERIFY(preview);
        QVERIFY(preview->scene().hasMark(23));
        const QString before = accessibleNameOf(slotButtonOf(window, 23));
        // Taken after both Puts, so the comparisons below show the effect of the switch alone,
        // whatever the Puts did to the undo stack and the modified flag.
        const int steps = undoStackOf(window)->count();
        const bool modified = window->isWindowModified();

        preview->markTracesAction()->trigger();
        QVERIFY(!preview->scene().hasMark(23));
        // Slot 23 was never accepted by itself: isAccepted() is also true for a trace while the
        // traces are not marked, and the main window's slot has to say the same.
        QVERIFY(preview->scene().isAccepted(23));
        QCOMPARE(accessibleNameOf(slotButtonOf(window, 23)), before + ", accepted");
        QCOMPARE(undoStackOf(window)->count(), steps);
        QCOMPARE(window->isWindowModified(), modified);
        // Reads the raw file while the window is still open, so the choice has to be written at
        // once and not on closing. On a failure the whole file is printed.
        QVERIFY2(fileBytes(settingsFile()).contains("MarkTraces=false\n"),
                 fileBytes(settingsFile()).constData());

        window.reset();
        QVERIFY(showNewWindow(window));
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(previewOf(window));
        // The choice and the check on the action are tested apart, as a preview could load the one
        // without showing it on the other.
        QVERIFY(!previewOf(window)->markChoice().markTraces);
        QVERIFY(!previewOf(window)->markTracesAction()->isChecked());

        // Accepting one slot from the preview reaches the main window too.
        previewOf(window)->markTracesAction()->trigger();
        // The new window is white on white again, so slot 5 is hard to see and can be accepted.
        auto *accept = previewOf(window)->marksMenu()->findChild<QAction *>("accept-5");
        QVERIFY(accept);
        accept->trigger();
        QVERIFY(accessibleNameOf(slotButtonOf(window, 5)).endsWith(", accepted"));
        // Switching the traces off and on again has left no trace slot in the list: the switch and
        // the single slots are stored separately.
        QCOMPARE(QSettingsStore().readAcceptedMarks(), QList<int>{5});
        QCOMPARE(QSettingsStore().readMarkTraces(), true);
    }
};

// The tests write and delete the settings file, so they run with a temporary home instead of the
// user's own.
int main(int argc, char *argv[])
{
    return runWithTemporaryHome<AcceptMarksTest>(argc, argv, Mounts::None);
}

#include "tst_acceptmarks.moc"
