/*
 * Pushes a command carrying a before and an after palette state onto a QUndoStack and watches
 * which state its callback gets. Undo has to hand back the first and redo the second. Those checks
 * lean on the equality of PaletteState, which is tested separately for the put flag and for the
 * palette.
 */
#include "PaletteChange.h"
#include "PaletteTestSupport.h"

#include <QTest>
#include <QUndoStack>

using namespace prismoda;

class PaletteChangeTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldRestoreTheStateBeforeAndAfterButNotApplyWhenPushed()
    {
        PaletteState before;
        PaletteState after;
        after.palette.SelectSlot(10);
        after.putEnabled = false;

        QList<PaletteState> applied;
        QUndoStack stack;
        // QUndoStack::push calls redo() at once, so the command has to let that first call pass
        // without invoking the callback.
        stack.push(new PaletteChange("Select slot 10", before, after,
                                     [&](const PaletteState &state) { applied << state; }));
        QVERIFY(applied.isEmpty()); // the change was made before it was pushed
        QCOMPARE(stack.undoText(), QString("Select slot 10"));

        stack.undo();
        QCOMPARE(applied.size(), 1);
        QVERIFY(applied.constLast() == before);

        stack.redo();
        QCOMPARE(applied.size(), 2);
        QVERIFY(applied.constLast() == after);
        QCOMPARE(applied.constLast().palette.CurrentSlot(), 10);
        QVERIFY(!applied.constLast().putEnabled);
    }

    void statesShouldDifferByPaletteOrPut()
    {
        PaletteState state;
        PaletteState other = state;
        QVERIFY(state == other);
        other.putEnabled = false;
        QVERIFY(!(state == other));
        other = state;
        other.palette.PutColor(Rgb{1, 2, 3});
        QVERIFY(!(state == other));
    }
};

QTEST_MAIN(PaletteChangeTest)
#include "tst_palettechange.moc"
