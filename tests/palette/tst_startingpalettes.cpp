/*
 * Checks the built-in starting palettes and the readability check applied to them. Tests that run
 * once per palette get their rows from eachPalette and look the palette up again by id through
 * fetched. They verify that markers and gradients agree with GradientFill and with editing through
 * Palette, then compare the result of checkPalette for each kind of vision with a fixed list. The
 * last test uses made-up grey palettes to pin down which slots are checked against the background.
 */
#include "GradientFill.h"
#include "Palette.h"
#include "StartingPalettes.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string>

using namespace prismoda;

using VisionList = QList<Vision>;

Q_DECLARE_METATYPE(prismoda::Vision)

namespace {

// Returns null for an unknown id. The pointer refers to an element of what startingPalettes()
// hands out, so that storage must outlive the call.
const StartingPalette *paletteWithId(std::string_view id)
{
    for (const StartingPalette &palette : startingPalettes()) {
        if (palette.id == id)
            return &palette;
    }
    return nullptr;
}

// Drops the markers, leaving the plain colours that checkPalette takes and Palette::colors() is
// compared with.
PaletteColors colorsOf(const PaletteSlots &colorSlots)
{
    PaletteColors colors;
    for (std::size_t i = 0; i < colorSlots.size(); ++i)
        colors[i] = colorSlots[i].color;
    return colors;
}

Rgb grey(std::uint8_t level)
{
    return {level, level, level};
}

} // namespace

class StartingPalettesTest : public QObject
{
    Q_OBJECT

private:
    // Stands under private rather than private slots, so Qt Test does not run it as a test. Row
    // names are read as C strings, so each id must view null-terminated text.
    void eachPalette()
    {
        QTest::addColumn<QString>("id");
        for (const StartingPalette &palette : startingPalettes())
            QTest::newRow(palette.id.data()) << QString::fromUtf8(palette.id.data());
    }

    // Works only inside a test whose data function adds an id column, since it reads the current
    // row.
    const StartingPalette &fetched()
    {
        QFETCH(QString, id);
        const StartingPalette *palette = paletteWithId(id.toStdString());
        Q_ASSERT(palette);
        return *palette;
    }

private slots:
    void shouldOfferTheNamedPalettesWithUniqueIdsAndNames()
    {
        std::set<std::string_view> ids;
        std::set<std::string_view> names;
        for (const StartingPalette &palette : startingPalettes()) {
            QVERIFY(!palette.id.empty() && !palette.name.empty());
            // insert reports false in second when the value is already there, which exposes a
            // duplicate and names it in the message.
            QVERIFY2(ids.insert(palette.id).second, palette.id.data());
            QVERIFY2(names.insert(palette.name).second, palette.name.data());
        }
        // These ids must exist, but further palettes may be added without changing the test.
        for (const char *id :
             {"classic", "phosphor", "amber", "ice", "fire", "high-contrast", "viridis", "cividis"})
            QVERIFY2(ids.count(id), id);
    }

    void shouldKeepTheFixedKeySlotsAsKeys_data() { eachPalette(); }
    void shouldKeepTheFixedKeySlotsAsKeys()
    {
        const StartingPalette &palette = fetched();
        for (const int slot : FixedKeySlots)
            QCOMPARE(palette.colorSlots[std::size_t(slot - 1)].marker, KeyMarker);
        int keys = 0;
        for (const ColorSlot &slot : palette.colorSlots) {
            QVERIFY(slot.marker == KeyMarker || slot.marker == DerivedMarker);
            // The comparison counts as 1 or 0, giving the number of keys; at least one slot has to
            // be derived.
            keys += slot.marker == KeyMarker;
        }
        QVERIFY2(keys < SlotCount, "a palette of keys only has no gradient to refill");
    }

    // Put on any key slot with its own colour changes nothing: every derived slot already
    // holds what the designed fill gives from the keys.
    void shouldHoldWhatTheDesignedFillGivesFromItsKeys_data() { eachPalette(); }
    void shouldHoldWhatTheDesignedFillGivesFromItsKeys()
    {
        const StartingPalette &palette = fetched();
        PaletteSlots refilled = palette.colorSlots;
        // Overwrites the derived colours with a dummy first. Without this, a fill that did nothing
        // would still compare equal.
        for (ColorSlot &slot : refilled) {
            if (slot.marker == DerivedMarker)
                slot.color = Rgb{1, 2, 3};
        }
        GradientFill(refilled);
        QCOMPARE(refilled, palette.colorSlots);

        Palette loaded;
        loaded.LoadSlots(palette.colorSlots);
        for (int slot = 3; slot <= SlotCount; ++slot) {
            if (loaded.MarkerOf(slot) != KeyMarker)
                continue;
            // The slot is selected first because PutColor takes only a colour. The same Palette is
            // used throughout, so the edits follow one another and each must leave every colour as
            // it was.
            loaded.EditSlot(slot);
            loaded.PutColor(loaded.SlotColor(slot));
            QCOMPARE(colorsOf(palette.colorSlots), loaded.colors());
        }
    }

    void shouldLoadSlotsWithTheirMarkersKeepingTheFixedKeys()
    {
        PaletteSlots given{};
        // Index 6 is slot 7, the only slot marked as a key here. The fixed key slots are not
        // marked, yet must be keys after loading.
        given[6] = ColorSlot{Rgb{7, 8, 9}, KeyMarker};
        Palette palette;
        // Selected before loading, to show that LoadSlots does not move the current slot.
        palette.EditSlot(12);
        palette.LoadSlots(given);
        QCOMPARE(palette.CurrentSlot(), 12);
        QCOMPARE(palette.SlotColor(7), (Rgb{7, 8, 9}));
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(palette.MarkerOf(slot),
                     slot == 7 || isFixedKeySlot(slot) ? KeyMarker : DerivedMarker);
    }

    void shouldTellWhichVisionsCannotReadEachPalette_data()
    {
        QTest::addColumn<QString>("id");
        // Lists the visions that fail, in the order of AllVisions, because the result is collected
        // in that order. An empty list means every vision can read the palette.
        QTest::addColumn<VisionList>("failing");
        QTest::newRow("classic") << "classic"
                                 << VisionList{Vision::Protanopia, Vision::Deuteranopia,
                                               Vision::Achromatopsia};
        for (const char *id :
             {"phosphor", "amber", "ice", "fire", "high-contrast", "viridis", "cividis"})
            QTest::newRow(id) << id << VisionList{};
    }

    void shouldTellWhichVisionsCannotReadEachPalette()
    {
        QFETCH(VisionList, failing);
        const StartingPalette &palette = fetched();
        const std::vector<VisionCheck> checks = checkPalette(colorsOf(palette.colorSlots));
        // A mismatch ends the test here, so the loop below cannot index past AllVisions.
        QCOMPARE(checks.size(), AllVisions.size());
        VisionList failed;
        for (std::size_t i = 0; i < checks.size(); ++i) {
            QCOMPARE(checks[i].vision, AllVisions[i]);
            if (!checks[i].passes())
                failed << checks[i].vision;
        }
        QCOMPARE(failed, failing);
    }

    // The point of the classic palette: its red-yellow-green bands merge for a deuteranope,
    // though every one of them stands out from the black.
    void shouldNameTheMergedBandsOfTheClassicPalette()
    {
        const StartingPalette *classic = paletteWithId("classic");
        QVERIFY(classic);
        // The enum value serves as the index, which the next check confirms. The element is copied
        // because the returned vector is gone after this statement.
        const VisionCheck deuteranopia =
            checkPalette(colorsOf(classic->colorSlots))[std::size_t(Vision::Deuteranopia)];
        QCOMPARE(deuteranopia.vision, Vision::Deuteranopia);
        QVERIFY(deuteranopia.hardToSee.empty());
        QVERIFY(!deuteranopia.merged.empty());
        for (const MergedBands &pair : deuteranopia.merged) {
            // Both bands must lie in the spectrum, slots 3 to 18, with the lower one first, so a
            // pair cannot name one band twice.
            QVERIFY(pair.first >= 3 && pair.second <= 18 && pair.first < pair.second);
            QVERIFY(pair.apartSeen < JustNoticeableDifference);
        }
    }

    // Checked against slot 1: the grid (slot 2) is neither checked nor a background to check on.
    void shouldListTheSlotsHardToSeeOnTheBackground()
    {
        PaletteColors colors;
        // Everything starts nearly white, so on the black slot 1 only the slots darkened below can
        // be hard to see. Slot 2 at grey 20 is darker than both, yet must not be listed.
        colors.fill(grey(250));
        colors[0] = grey(0);
        colors[1] = grey(20);
        colors[4] = grey(40);  // slot 5
        colors[21] = grey(60); // slot 22
        for (const VisionCheck &check : checkPalette(colors)) {
            QCOMPARE(check.hardToSee, (std::vector<int>{5, 22}));
            QVERIFY(!check.passes());
        }

        // With a white background the result turns round: the grey 250 slots are now hard to see.
        // Slots 1 and 2 are not checked, and the dark slots 5 and 22 stand out, which leaves
        // SlotCount - 4 entries beginning with slot 3.
        colors[0] = grey(255);
        colors[1] = grey(0);
        for (const VisionCheck &check : checkPalette(colors)) {
            QCOMPARE(check.hardToSee.size(), std::size_t(SlotCount - 4));
            QCOMPARE(check.hardToSee.front(), 3);
            QVERIFY(std::find(check.hardToSee.begin(), check.hardToSee.end(), 5) ==
                    check.hardToSee.end());
        }
    }
};

QTEST_APPLESS_MAIN(StartingPalettesTest)

#include "tst_startingpalettes.moc"
