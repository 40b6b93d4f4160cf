/*
 * Checks the rules of the 23-slot palette: which slots are keys and which are derived, which one
 * is current, and how the colours between keys get filled. Tests drive a fresh Palette through
 * SelectSlot or EditSlot, then PutColor, which writes to the current slot and refills the derived
 * ones. The order matters, because a put goes wherever the last selection pointed. Results are
 * compared as marker strings and as whole colour sets, so a change to an unrelated slot fails too.
 * Functions ending in _data supply the rows that QTest feeds to the test of the same name.
 */
#include "GradientFill.h"
#include "Palette.h"
#include "PaletteTestSupport.h"
#include "PerceptualFill.h"

#include <QTest>

#include <limits>
#include <stdexcept>

using namespace prismoda;

namespace {

// One character per slot, slot 1 first: l for a key slot, n for a derived one. The keys 1, 2, 3,
// 18, 19 and 23 are the fixed ones, which no selection can turn into derived slots.
const QString InitialMarkers = QStringLiteral("lllnnnnnnnnnnnnnnllnnnl");
// The initial markers with slot 7 a key slot too.
const QString KeyAt7Markers = QStringLiteral("lllnnnlnnnnnnnnnnllnnnl");

// Gives each slot a colour of its own, so that a shifted or swapped slot shows. The array counts
// from 0 and slots from 1: slot 20 is index 19 and holds 19, 119, 219. The largest byte, 222 in
// slot 23, still fits.
PaletteColors numbered()
{
    PaletteColors colors;
    for (int i = 0; i < SlotCount; ++i)
        colors[std::size_t(i)] = Rgb{std::uint8_t(i), std::uint8_t(100 + i), std::uint8_t(200 + i)};
    return colors;
}

// Orange to green through a key at 10, and dark blue to white on the oscilloscope: the two
// fills differ on both sides.
void putKeys(Palette &palette, FillKind fill)
{
    // Slot 23 gets no colour here and stays white in a new palette, which gives the oscilloscope
    // gradient its far end.
    const QList<QPair<int, Rgb>> keys{
        {3, {255, 128, 0}}, {10, {200, 200, 40}}, {18, {0, 160, 0}}, {19, {0, 0, 90}}};
    // SelectSlot toggles a slot that isn't fixed, so it serves only to turn a derived slot such as
    // 10 into a key. A slot that is already a key goes through EditSlot, which can't turn it back.
    // Slot 19 comes last and is left current.
    for (const auto &[slot, color] : keys) {
        if (palette.MarkerOf(slot) != KeyMarker)
            palette.SelectSlot(slot);
        else
            palette.EditSlot(slot);
        palette.PutColor(color, fill);
    }
}

} // namespace

// Lets QTest carry these enums in its data columns. The macro specializes a template at global
// scope, so it has to stand outside any namespace and name the types in full.
Q_DECLARE_METATYPE(prismoda::FillKind)
Q_DECLARE_METATYPE(prismoda::SlotGroup)

class PaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldGroupEachSlotWithinItsGroupsRange_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<SlotGroup>("group");
        // The rows take the first and last slot of each group, where an off-by-one in a range
        // would show.
        QTest::newRow("first background") << 1 << SlotGroup::Background;
        QTest::newRow("grid") << 2 << SlotGroup::Background;
        QTest::newRow("top band") << 3 << SlotGroup::Spectrum;
        QTest::newRow("bottom band") << 18 << SlotGroup::Spectrum;
        QTest::newRow("brightest trace") << 19 << SlotGroup::Oscilloscope;
        QTest::newRow("dimmest trace") << 23 << SlotGroup::Oscilloscope;
    }

    void shouldGroupEachSlotWithinItsGroupsRange()
    {
        QFETCH(int, slot);
        QFETCH(SlotGroup, group);
        QCOMPARE(groupOf(slot), group);
        // The order of this array must follow the enumerators of SlotGroup, since the loop
        // compares the group's numeric value with the index. Slot 18 has to lie in range 1 and in
        // neither of the others.
        const std::array ranges{BackgroundSlots, SpectrumSlots, OscilloscopeSlots};
        for (std::size_t i = 0; i < ranges.size(); ++i)
            QCOMPARE(ranges[i].contains(slot), std::size_t(group) == i);
    }

    void shouldCoverEverySlotOnceWithTheGroupRanges()
    {
        // Each range starts right after the previous one ends, from 1 to SlotCount, so there is no
        // gap and no overlap. With the counts 16 and 5 below, the ranges can only be 1 to 2, 3 to
        // 18 and 19 to 23.
        QCOMPARE(BackgroundSlots.first, 1);
        QCOMPARE(SpectrumSlots.first, BackgroundSlots.last + 1);
        QCOMPARE(OscilloscopeSlots.first, SpectrumSlots.last + 1);
        QCOMPARE(OscilloscopeSlots.last, SlotCount);
        QCOMPARE(SpectrumSlots.count(), 16);
        QCOMPARE(OscilloscopeSlots.count(), 5);
    }

    void shouldStartWhiteWithDefaultMarkersOnSlot3()
    {
        const Palette palette;
        QCOMPARE(markersOf(palette), InitialMarkers);
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(palette.SlotColor(slot), White);
        QCOMPARE(palette.CurrentSlot(), 3);
        QVERIFY(palette.CanPut());
    }

    void shouldToggleAndAllowPutAsSelectionsSay_data()
    {
        // The two lists run in parallel: canPut holds the expected answer after the selection at
        // the same index, so both need the same length.
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<QList<bool>>("canPut");
        QTest::addColumn<QString>("markers");

        QTest::newRow("derived slot becomes key")
            << QList<int>{10} << QList<bool>{true} << QStringLiteral("lllnnnnnnlnnnnnnnllnnnl");
        QTest::newRow("twice toggles back")
            << QList<int>{10, 10} << QList<bool>{true, false} << InitialMarkers;
        QTest::newRow("fixed slot 18 never toggles")
            << QList<int>{18, 18} << QList<bool>{true, true} << InitialMarkers;
        QTest::newRow("fixed slot 1 never toggles")
            << QList<int>{1, 1, 1} << QList<bool>{true, true, true} << InitialMarkers;
        QTest::newRow("fixed slots 2 3 19 23")
            << QList<int>{2, 3, 19, 23} << QList<bool>{true, true, true, true} << InitialMarkers;
        // Slot 5 becomes key, then 21, then 5 is derived again, so only 21 differs from the
        // initial markers.
        QTest::newRow("two key slots, one made derived again")
            << QList<int>{5, 21, 5} << QList<bool>{true, true, false}
            << QStringLiteral("lllnnnnnnnnnnnnnnllnlnl");
        QTest::newRow("leaving a key slot keeps it key")
            << QList<int>{7, 3} << QList<bool>{true, true}
            << QStringLiteral("lllnnnlnnnnnnnnnnllnnnl");
    }

    void shouldToggleAndAllowPutAsSelectionsSay()
    {
        QFETCH(QList<int>, selections);
        QFETCH(QList<bool>, canPut);
        QFETCH(QString, markers);

        Palette palette;
        for (qsizetype i = 0; i < selections.size(); ++i) {
            // The return value of SelectSlot must agree with what CanPut reports afterwards.
            QCOMPARE(palette.SelectSlot(selections[i]), canPut[i]);
            QCOMPARE(palette.CurrentSlot(), selections[i]);
            QCOMPARE(palette.CanPut(), canPut[i]);
        }
        QCOMPARE(markersOf(palette), markers);
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(palette.SlotColor(slot), White);
    }

    // Editing makes the slot current and key without toggling; making derived leaves the
    // current slot and every colour alone, and never touches a fixed slot.
    void shouldEditAndMakeDerivedWithoutToggling_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("result"); // derived now, for "derived"
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("markers");

        // After the setup, 10 is a derived slot, 7 a key slot and the current one is 7.
        QTest::newRow("edit a derived slot")
            << "edit" << 10 << true << 10 << QStringLiteral("lllnnnlnnlnnnnnnnllnnnl");
        QTest::newRow("edit a key slot stays key") << "edit" << 7 << true << 7 << KeyAt7Markers;
        QTest::newRow("edit another key slot") << "edit" << 3 << true << 3 << KeyAt7Markers;
        QTest::newRow("edit a fixed background slot") << "edit" << 2 << true << 2 << KeyAt7Markers;
        QTest::newRow("make a key slot derived") << "derived" << 7 << true << 7 << InitialMarkers;
        // Asking for a state the slot already has counts as success, whereas a fixed slot answers
        // false.
        QTest::newRow("make a derived slot derived")
            << "derived" << 10 << true << 7 << KeyAt7Markers;
        QTest::newRow("a fixed slot stays key") << "derived" << 18 << false << 7 << KeyAt7Markers;
        QTest::newRow("a background slot stays key")
            << "derived" << 1 << false << 7 << KeyAt7Markers;
    }

    void shouldEditAndMakeDerivedWithoutToggling()
    {
        QFETCH(QString, command);
        QFETCH(int, slot);
        QFETCH(bool, result);
        QFETCH(int, current);
        QFETCH(QString, markers);

        Palette palette;
        palette.SelectSlot(7);
        // A colour other than white makes the later colour comparison meaningful: once 7 is
        // derived, a refill would replace this value.
        palette.PutColor({1, 2, 3}); // gradients on both sides of 7
        const PaletteColors colors = palette.colors();
        // Asked before the command runs, because MakeDerived itself changes the answer.
        const bool couldMakeDerived = palette.CanMakeDerived(slot);
        if (command == "edit") {
            palette.EditSlot(slot);
            QVERIFY(palette.CanPut());
        } else {
            QCOMPARE(palette.MakeDerived(slot), result);
            // The markers differ from the setup only in the row that turns 7 into a derived slot.
            // CanMakeDerived is therefore false for slot 10, already derived, although MakeDerived
            // returns true for it.
            QCOMPARE(couldMakeDerived, markers != KeyAt7Markers);
        }
        QCOMPARE(palette.CurrentSlot(), current);
        QCOMPARE(markersOf(palette), markers);
        QCOMPARE(palette.colors(), colors);
    }

    void shouldClearToWhiteKeepingFixedKeysAndCurrentSlot()
    {
        Palette palette;
        palette.LoadAll(numbered());
        palette.SelectSlot(12); // a key slot after the load: becomes derived
        palette.SelectSlot(7);  // likewise
        palette.Clear();

        QCOMPARE(markersOf(palette), InitialMarkers);
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(palette.SlotColor(slot), White);
        QCOMPARE(palette.CurrentSlot(), 7);
        // Slot 7 is still current but not a fixed key, so after clearing it is derived and takes
        // no put.
        QVERIFY(!palette.CanPut());
    }

    void shouldLoadEverySlotAsKeyAndKeepCurrentSlot()
    {
        Palette palette;
        palette.SelectSlot(20);
        palette.LoadAll(numbered());

        QCOMPARE(markersOf(palette), QString(SlotCount, QChar('l')));
        QCOMPARE(palette.colors(), numbered());
        QCOMPARE(palette.CurrentSlot(), 20);
        // Slot 20 was current before the load, so the current colour is now the loaded one.
        QCOMPARE(palette.CurrentColor(), (Rgb{19, 119, 219}));
    }

    void shouldPutIntoTheCurrentKeySlotAndFillAfterwards()
    {
        Palette palette;
        palette.LoadAll(numbered());
        palette.SelectSlot(3); // fixed: stays key
        palette.PutColor({1, 2, 3});
        QCOMPARE(palette.SlotColor(3), (Rgb{1, 2, 3}));
        // All slots are keys: nothing else moves.
        for (int slot = 4; slot <= SlotCount; ++slot)
            QCOMPARE(palette.SlotColor(slot), numbered()[std::size_t(slot - 1)]);
    }

    void shouldOverwriteAPutIntoADerivedSlotWithTheGradient()
    {
        Palette palette;
        palette.SelectSlot(10); // key
        palette.Clear();        // derived again, still current
        QVERIFY(!palette.CanPut());
        // The call is not refused, but black doesn't last: slot 10 lies between the white keys 3
        // and 18, and the fill makes it white again.
        palette.PutColor({0, 0, 0});
        QCOMPARE(palette.SlotColor(10), White);
    }

    void shouldRejectSlotNumbersOutsideTheRange_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("0") << 0;
        QTest::newRow("24") << 24;
        QTest::newRow("-1") << -1;
        // The extremes catch a check that does arithmetic on the number first: int min minus 1
        // would overflow.
        QTest::newRow("int max") << std::numeric_limits<int>::max();
        QTest::newRow("int min") << std::numeric_limits<int>::min();
    }

    void shouldRejectSlotNumbersOutsideTheRange()
    {
        QFETCH(int, slot);
        Palette palette;
        // A copy taken first shows that a rejected call leaves the palette as it was.
        const Palette before = palette;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, palette.SelectSlot(slot));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, palette.EditSlot(slot));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, palette.MakeDerived(slot));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, palette.SlotColor(slot));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, palette.MarkerOf(slot));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)groupOf(slot));
        QCOMPARE(palette, before);
    }

    void shouldFillWithTheFillGivenToPut_data()
    {
        QTest::addColumn<FillKind>("fill");
        QTest::newRow("bytes") << FillKind::Bytes;
        QTest::newRow("oklab") << FillKind::OkLab;
    }

    void shouldFillWithTheFillGivenToPut()
    {
        QFETCH(FillKind, fill);
        Palette palette;
        putKeys(palette, fill);
        QCOMPARE(palette.SlotColor(10), (Rgb{200, 200, 40}));
        QCOMPARE(palette.SlotColor(19), (Rgb{0, 0, 90}));
        // The two fills must differ for these keys, or the next check would pass whichever one
        // PutColor had used.
        QVERIFY(filled(palette, FillKind::Bytes) != filled(palette, FillKind::OkLab));
        QVERIFY(slotsOf(palette) == filled(palette, fill));
    }

    void shouldPutWithTheDesignedFillByDefault()
    {
        Palette given;
        putKeys(given, FillKind::OkLab);
        // Slot 3 gets the colour it already has, so the keys stay the same and only the fill can
        // change the derived slots. EditSlot is needed because putKeys leaves 19 current.
        given.EditSlot(3);
        given.PutColor({255, 128, 0});
        QVERIFY(slotsOf(given) == filled(given, FillKind::Bytes));
    }

    void shouldRefillOnlyTheDerivedSlots_data()
    {
        QTest::addColumn<FillKind>("from");
        QTest::addColumn<FillKind>("to");
        QTest::newRow("bytes to oklab") << FillKind::Bytes << FillKind::OkLab;
        QTest::newRow("oklab to bytes") << FillKind::OkLab << FillKind::Bytes;
    }

    void shouldRefillOnlyTheDerivedSlots()
    {
        QFETCH(FillKind, from);
        QFETCH(FillKind, to);
        Palette palette;
        putKeys(palette, from);
        // Selecting 7 twice makes it key and then derived again, leaving a derived slot current.
        // Refill must work there even though CanPut is false.
        palette.SelectSlot(7);
        palette.SelectSlot(7); // current, derived again
        const Palette before = palette;

        palette.Refill(to);
        QVERIFY(slotsOf(palette) == filled(before, to));
        QVERIFY(slotsOf(palette) != slotsOf(before));
        QCOMPARE(palette.CurrentSlot(), 7);
        QCOMPARE(palette.CanPut(), false);
        // Going back gives an equal palette only if a refill computes from the keys and not from
        // the derived colours of the previous fill.
        palette.Refill(from);
        QCOMPARE(palette, before);
    }
};

// Runs the tests without a window system. The moc output is included after the class because the
// class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(PaletteTest)
#include "tst_palette.moc"
