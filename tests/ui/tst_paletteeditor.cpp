/*
 * Checks PaletteEditor as the layer that turns palette edits into undo steps and signals. Each
 * entry of editCases() pairs an edit on the editor with the same change made directly on a
 * Palette, whose result is the expected one; one test runs every entry through edit, undo and
 * redo. A second table holds edits that change nothing and must leave no step. The remaining tests
 * cover the gradient fill taken from the preferences, the arguments of the changed signal and the
 * object names. Each test builds its store, preferences and editor in that order, as each takes
 * the one before.
 */
#include "MemorySettingsStore.h"
#include "PaletteEditor.h"
#include "PaletteTestSupport.h"
#include "Preferences.h"
#include "StartingPalettes.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <vector>

using namespace prismoda;

namespace {

// The state an undo step restores.
struct Shown
{
    Palette palette;
    // Compared apart from the palette, because a step may change just this and still has to be
    // undone.
    bool putEnabled = true;
};

using Edit = std::function<void(PaletteEditor &)>;
// What the edit does to the palette alone, and whether Put may run after it.
using Effect = std::function<bool(Palette &, bool putEnabled)>;

// Every slot a key slot, with a ramp between the top and the bottom of the spectrum that Find
// gradients gives back.
PaletteColors rampColors()
{
    // Selecting slot 11 makes it a key slot, and the colour put there bends the ramp around it.
    // colors() hands on the colours without the markers, so Find gradients has to recognise the
    // ramp from the colours alone.
    Palette palette;
    palette.SelectSlot(11);
    palette.PutColor(Rgb{200, 100, 0});
    return palette.colors();
}

// An edit made on an editor after its setup, and what it should do to a copy of the palette.
struct EditCase
{
    const char *name;
    // Brings the editor into the state the edit needs. It runs before the signals are watched and
    // the steps counted, so its own steps do not matter.
    Edit setup;
    Edit edit;
    const char *undoText;
    // Gets a copy of the palette as it was after the setup, changes it in place and returns the
    // expected state of Put.
    Effect effect;
};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. It holds copies of the local functions below, which end with the call.
const std::vector<EditCase> &editCases()
{
    const Edit none = [](PaletteEditor &) {};
    // Slot 11 is derived at the start, and selecting it makes it a key slot.
    const Edit onSlot11 = [](PaletteEditor &e) { e.select(11); };
    const Edit onDerived = [](PaletteEditor &e) { e.select(19); };
    static const std::vector<EditCase> cases{
        {"select a derived slot", none, [](PaletteEditor &e) { e.select(11); },
         "Select Spectrum 9 (slot 11)", [](Palette &p, bool) { return p.SelectSlot(11); }},
        {"select the key slot again", onSlot11, [](PaletteEditor &e) { e.select(11); },
         "Select Spectrum 9 (slot 11)", [](Palette &p, bool) { return p.SelectSlot(11); }},
        {"put", onSlot11,
         [](PaletteEditor &e) {
             e.put(Rgb{10, 20, 30});
         },
         "Put",
         [](Palette &p, bool put) {
             // No fill is named, so the default of PutColor has to match the one that Preferences
             // takes from a new store.
             p.PutColor(Rgb{10, 20, 30});
             return put;
         }},
        {"clear",
         [](PaletteEditor &e) {
             // Something has to be put first: clearing the starting palette changes nothing and
             // records no step.
             e.select(11);
             e.put(Rgb{10, 20, 30});
         },
         [](PaletteEditor &e) { e.clear(); }, "Clear",
         [](Palette &p, bool put) {
             p.Clear();
             return put;
         }},
        {"load colours", onDerived,
         [](PaletteEditor &e) { e.loadColors(distinctPalette().colors(), "Paste palette"); },
         "Paste palette",
         [](Palette &p, bool put) {
             // Loading colours leaves Put as it was, whereas finding gradients or loading slots
             // takes its state from the palette afterwards.
             p.LoadAll(distinctPalette().colors());
             return put;
         }},
        {"open with gradients found", onDerived,
         [](PaletteEditor &e) {
             // The callback answers the editor's question whether to find gradients; with true,
             // the colours are loaded and then searched.
             e.openColors(rampColors(), "Open prismoda.txt", [] { return true; });
         },
         "Open prismoda.txt",
         [](Palette &p, bool) {
             // Two changes to the palette, but the editor has to record them as a single step.
             p.LoadAll(rampColors());
             p.FindGradients();
             return p.CanPut();
         }},
        {"load slots", none,
         [](PaletteEditor &e) { e.loadSlots(startingPalettes()[1].colorSlots, "Start from x"); },
         "Start from x",
         [](Palette &p, bool) {
             p.LoadSlots(startingPalettes()[1].colorSlots);
             return p.CanPut();
         }},
        {"edit slot", onDerived, [](PaletteEditor &e) { e.editSlot(12); },
         "Edit colour of Spectrum 10 (slot 12)",
         [](Palette &p, bool) {
             // Editing a slot enables Put whatever its state was before.
             p.EditSlot(12);
             return true;
         }},
        {"make the current slot derived", onSlot11, [](PaletteEditor &e) { e.makeDerived(11); },
         "Make Spectrum 9 (slot 11) derived",
         [](Palette &p, bool) {
             // Slot 11 is the current one here. Once it is derived, Put is disabled.
             p.MakeDerived(11);
             return false;
         }},
        {"make another slot derived",
         [](PaletteEditor &e) {
             // Both slots become key slots and 12 ends up current, so the edit concerns a slot
             // that is not current and Put keeps its state.
             e.select(11);
             e.select(12);
         },
         [](PaletteEditor &e) { e.makeDerived(11); }, "Make Spectrum 9 (slot 11) derived",
         [](Palette &p, bool put) {
             p.MakeDerived(11);
             return put;
         }},
        {"put into a slot", onDerived,
         [](PaletteEditor &e) {
             e.putInto(12, Rgb{1, 2, 3}, "Paste colour into slot 12");
         },
         "Paste colour into slot 12",
         [](Palette &p, bool) {
             // The order matters: PutColor takes no slot number and writes to the current slot, so
             // slot 12 has to be made current first.
             p.EditSlot(12);
             p.PutColor(Rgb{1, 2, 3});
             return true;
         }},
        {"go to a derived slot", none, [](PaletteEditor &e) { e.goToSlot(20); },
         "Select Oscilloscope 2 (slot 20)", [](Palette &p, bool) { return p.MakeCurrent(20); }},
        {"find gradients", [](PaletteEditor &e) { e.loadColors(rampColors(), "Open"); },
         [](PaletteEditor &e) { e.findGradients(); }, "Find gradients",
         [](Palette &p, bool) {
             // The setup loaded the ramp as plain key slots. The search may turn the current slot
             // into a derived one, so Put is asked of the palette afterwards.
             p.FindGradients();
             return p.CanPut();
         }},
    };
    return cases;
}

} // namespace

// Lets a test data column hold an Edit. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Edit)

class PaletteEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void editsAndUndoesThemAsOneStep_data()
    {
        QTest::addColumn<int>("index");
        // The column carries the index, as an int needs no metatype declaration and the case
        // itself would.
        for (std::size_t index = 0; index < editCases().size(); ++index)
            QTest::newRow(editCases()[index].name) << int(index);
    }

    void editsAndUndoesThemAsOneStep()
    {
        QFETCH(int, index);
        const EditCase &edit = editCases()[std::size_t(index)];
        MemorySettingsStore store;
        Preferences preferences(store);
        PaletteEditor editor(preferences);
        edit.setup(editor);
        // Taken after the setup: this is the state that undo has to restore.
        const Shown before{editor.palette(), editor.isPutEnabled()};
        const int steps = editor.undoStack()->count();
        // Both spies start after the setup, so they count the signals of the edit, the undo and
        // the redo only.
        QSignalSpy changed(&editor, &PaletteEditor::changed);
        QSignalSpy paletteChanged(&editor, &PaletteEditor::paletteChanged);

        edit.edit(editor);
        Palette expected = before.palette;
        const bool expectedPut = edit.effect(expected, before.putEnabled);
        QCOMPARE(editor.palette(), expected);
        QCOMPARE(editor.isPutEnabled(), expectedPut);
        // Guards the table itself: a case that changed nothing would make the undo checks below
        // meaningless.
        QVERIFY(expected != before.palette || expectedPut != before.putEnabled);
        QCOMPARE(editor.undoStack()->count(), steps + 1);
        QCOMPARE(editor.undoStack()->undoText(), QString::fromUtf8(edit.undoText));
        QVERIFY(!changed.isEmpty());
        // paletteChanged comes exactly once per step, which gives totals of 1 after the edit, 2
        // after undo and 3 after redo. The changed signal may come more often.
        QCOMPARE(paletteChanged.size(), 1);

        editor.undoStack()->undo();
        QCOMPARE(editor.palette(), before.palette);
        QCOMPARE(editor.isPutEnabled(), before.putEnabled);
        // Undo may restore anything, so its last changed signal asks for everything to be redrawn.
        QCOMPARE(changed.constLast().constFirst().value<PaletteEditor::Changes>(),
                 PaletteEditor::Changes(PaletteEditor::Everything));
        QCOMPARE(paletteChanged.size(), 2);

        editor.undoStack()->redo();
        QCOMPARE(editor.palette(), expected);
        QCOMPARE(editor.isPutEnabled(), expectedPut);
        QCOMPARE(paletteChanged.size(), 3);
    }

    void recordsNoStepWhenNothingChanged_data()
    {
        QTest::addColumn<Edit>("setup");
        QTest::addColumn<Edit>("edit");

        const Edit none = [](PaletteEditor &) {};
        // Each function is wrapped in Edit because the type of a row's value has to match its
        // column exactly; a bare lambda has a type of its own.
        QTest::newRow("select a fixed key slot again")
            << Edit([](PaletteEditor &e) { e.select(1); })
            << Edit([](PaletteEditor &e) { e.select(1); });
        // The colour is read when the edit runs, so it is the one the current slot has at that
        // moment.
        QTest::newRow("put the colour it has")
            << none << Edit([](PaletteEditor &e) { e.put(e.palette().CurrentColor()); });
        QTest::newRow("clear the start") << none << Edit([](PaletteEditor &e) { e.clear(); });
        QTest::newRow("make a fixed key slot derived")
            << none << Edit([](PaletteEditor &e) { e.makeDerived(1); });
        QTest::newRow("make a derived slot derived")
            << none << Edit([](PaletteEditor &e) { e.makeDerived(11); });
        QTest::newRow("go to the current slot")
            << none << Edit([](PaletteEditor &e) { e.goToSlot(e.palette().CurrentSlot()); });
        QTest::newRow("find no gradient")
            << none << Edit([](PaletteEditor &e) { e.findGradients(); });
        QTest::newRow("refill with the same fill")
            << none << Edit([](PaletteEditor &e) { e.refill(); });
    }

    void recordsNoStepWhenNothingChanged()
    {
        QFETCH(Edit, setup);
        QFETCH(Edit, edit);
        MemorySettingsStore store;
        Preferences preferences(store);
        PaletteEditor editor(preferences);
        setup(editor);
        const Palette before = editor.palette();
        const bool putBefore = editor.isPutEnabled();
        // The setup may have recorded steps, so the count is compared with this one and not with
        // zero.
        const int steps = editor.undoStack()->count();
        QSignalSpy paletteChanged(&editor, &PaletteEditor::paletteChanged);
        edit(editor);
        QCOMPARE(editor.palette(), before);
        QCOMPARE(editor.isPutEnabled(), putBefore);
        QCOMPARE(editor.undoStack()->count(), steps);
        QCOMPARE(paletteChanged.size(), 0);
    }

    // Put, Find gradients and a refill run the fill the preferences hold at the time.
    void fillsAsThePreferencesSay()
    {
        MemorySettingsStore store;
        // Set before Preferences is built on the store; the editor then fills with
        // FillKind::OkLab.
        store.perceptual = true;
        Preferences preferences(store);
        PaletteEditor editor(preferences);
        editor.select(11);
        editor.put(Rgb{200, 0, 0});
        Palette expected;
        expected.SelectSlot(11);
        expected.PutColor(Rgb{200, 0, 0}, FillKind::OkLab);
        QCOMPARE(editor.palette(), expected);

        // The palette is recomputed by refill(), which takes the new fill from the preferences and
        // records a step of its own.
        preferences.setFill(FillKind::Bytes);
        editor.refill();
        expected.Refill(FillKind::Bytes);
        QCOMPARE(editor.palette(), expected);
        QCOMPARE(editor.undoStack()->undoText(), QStringLiteral("Change the gradient fill"));
        // Undo has to bring back the OkLab colours as they were. The expected palette is built
        // anew, since the other one has been refilled with Bytes.
        editor.undoStack()->undo();
        Palette perceptual;
        perceptual.SelectSlot(11);
        perceptual.PutColor(Rgb{200, 0, 0}, FillKind::OkLab);
        QCOMPARE(editor.palette(), perceptual);
    }

    // What a view redraws: the one slot a click changed, everything else for the rest.
    void saysWhatChanged()
    {
        MemorySettingsStore store;
        Preferences preferences(store);
        PaletteEditor editor(preferences);
        QSignalSpy changed(&editor, &PaletteEditor::changed);
        editor.select(11);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constFirst().at(1).toInt(), 11);
        // Only this flag is tested, as a selection may report other changes along with it. The put
        // below has to report Colors and nothing else.
        QVERIFY(changed.constFirst().constFirst().value<PaletteEditor::Changes>() &
                PaletteEditor::CurrentSlot);
        // Drops the signal of the selection, so constFirst() is the one from the put.
        changed.clear();
        editor.put(Rgb{1, 1, 1});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constFirst().constFirst().value<PaletteEditor::Changes>(),
                 PaletteEditor::Changes(PaletteEditor::Colors));
        // Slot 0 stands for no single slot: a put also changes the derived slots around the
        // current one.
        QCOMPARE(changed.constFirst().at(1).toInt(), 0);
    }

    void isFoundByItsName()
    {
        MemorySettingsStore store;
        Preferences preferences(store);
        // Declared after the preferences, so it is destroyed first and deletes the editor while
        // they still exist.
        QObject owner;
        auto *editor = new PaletteEditor(preferences, &owner);
        QCOMPARE(owner.findChild<PaletteEditor *>(QStringLiteral("PaletteEditor")), editor);
        // The search goes down the whole tree, so the undo stack has to be a descendant of the
        // editor's owner.
        QCOMPARE(owner.findChild<QUndoStack *>(QStringLiteral("UndoStack")), editor->undoStack());
    }
};

QTEST_GUILESS_MAIN(PaletteEditorTest)

#include "tst_paletteeditor.moc"
