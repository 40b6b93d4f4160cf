/*
 * Checks how imported colours are placed on the numbered palette slots by comparing
 * mapColorsOntoSlots with a second implementation of the rules written here. currentSlots makes
 * the palette before the import, inputColors the imported list, and expectedSlots applies the
 * rules, with spreadKeys doing the spectrum in floating point. A separate table of examples worked
 * out by hand guards against both implementations sharing a mistake. Slots are numbered from 1 in
 * the tests and from 0 in the arrays. Other tests cover refused counts, the slots that must be key
 * slots, and the names of the choices.
 */
#include "Palette.h"
#include "PaletteMapping.h"
#include "PaletteTestSupport.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

using namespace prismoda;

namespace {

// Takes the slot number from 1 and returns a reference, so it serves for writing too. The number
// is not checked; 0 would wrap to a huge index.
ColorSlot &at(PaletteSlots &palette, int slot)
{
    return palette[std::size_t(slot - 1)];
}

// Colour k of an imported list; the red byte tells them apart.
Rgb inputColor(int k)
{
    // Colour 10, for example, is {10, 245, 114}, as 370 % 256 is 114. The red byte is unique for k
    // from 0 to 255 and starts again at 256.
    return {std::uint8_t(k), std::uint8_t(255 - k), std::uint8_t(k * 37 % 256)};
}

std::vector<Rgb> inputColors(int count)
{
    std::vector<Rgb> colors;
    for (int k = 0; k < count; ++k)
        colors.push_back(inputColor(k));
    return colors;
}

// The palette before the import: key palette at 1, 2, 3, 10, 18, 19, 21 and 23, the rest filled
// between them, so that a refill with the same fill changes nothing.
PaletteSlots currentSlots(FillKind fill)
{
    PaletteSlots palette{};
    // Marks the slots as derived first, so that after the loop over the keys just the listed ones
    // are key slots.
    for (ColorSlot &slot : palette)
        slot.marker = DerivedMarker;
    const QList<QPair<int, Rgb>> keys{
        {1, {5, 5, 5}},     {2, {60, 64, 70}},     {3, {250, 10, 0}},     {10, {0, 240, 20}},
        {18, {20, 0, 250}}, {19, {255, 250, 200}}, {21, {150, 140, 100}}, {23, {40, 36, 30}}};
    for (const auto &[slot, color] : keys)
        at(palette, slot) = {color, KeyMarker};
    // Has to come after the keys are set, since the derived colours are worked out from them.
    FillGradients(palette, fill);
    return palette;
}

// The spectrum palette the rule gives the colours, worked out in floating point.
QList<QPair<int, Rgb>> spreadKeys(const std::vector<Rgb> &colors)
{
    const auto n = long(colors.size());
    QList<QPair<int, Rgb>> keys;
    // Handled apart because the formula below would divide by n - 1, which is 0. The single colour
    // goes to both ends of the spectrum.
    if (n == 1)
        return {{3, colors[0]}, {18, colors[0]}};
    // With up to 16 colours each one gets a slot of its own. For 5 colours, colour 1 lands at 15 /
    // 4 = 3.75, rounded to 4, which is slot 7. The step is at least 1, so no two colours share a
    // slot.
    if (n <= 16) {
        for (long i = 0; i < n; ++i)
            keys.append(
                {3 + int(std::lround(double(i) * 15 / double(n - 1))), colors[std::size_t(i)]});
    } else {
        // With more colours than slots the 16 slots pick their colours instead. Of 17, slot 10
        // takes 7 * 16 / 15 = 7.47, so 7, and slot 11 takes 8.53, so 9; colour 8 is skipped.
        for (long i = 0; i <= 15; ++i)
            keys.append(
                {3 + int(i), colors[std::size_t(std::lround(double(i) * double(n - 1) / 15))]});
    }
    return keys;
}

// What the mapping should give, built slot by slot from the rules.
PaletteSlots expectedSlots(int count, MapChoice choice, bool reversed, FillKind fill)
{
    PaletteSlots expected = currentSlots(fill);
    std::vector<Rgb> colors = inputColors(count);
    // A list of exactly SlotCount colours is taken as a whole palette. This comes before the
    // reversal and the choice because neither applies to it.
    if (count == SlotCount) {
        for (int slot = 1; slot <= SlotCount; ++slot)
            at(expected, slot) = {colors[std::size_t(slot - 1)], KeyMarker};
        return expected;
    }
    // Reversing comes before the background is taken off, so the reversed list gives its last
    // colour to slot 1.
    if (reversed)
        std::reverse(colors.begin(), colors.end());
    // Colours beyond the last slot are dropped. Slots after a short list keep their markers, and
    // the derived ones among them are refilled.
    if (choice == MapChoice::InOrder) {
        for (int slot = 1; slot <= std::min(count, SlotCount); ++slot)
            at(expected, slot) = {colors[std::size_t(slot - 1)], KeyMarker};
    } else {
        // Removing the first colour leaves one less for the spread, which is how a list of two
        // reaches the case of a single colour.
        if (choice == MapChoice::BackgroundAndSpread) {
            at(expected, 1) = {colors.front(), KeyMarker};
            colors.erase(colors.begin());
        }
        // Without this the old key at slot 10 would survive between the new ones. Slots 3 and 18
        // are left out because the spread sets both ends itself.
        for (int slot = 4; slot <= 17; ++slot)
            at(expected, slot).marker = DerivedMarker;
        for (const auto &[slot, color] : spreadKeys(colors))
            at(expected, slot) = {color, KeyMarker};
    }
    // Last, since the derived slots depend on the keys just placed.
    FillGradients(expected, fill);
    return expected;
}

// Returns slot numbers from 1 in rising order, so two lists can be compared directly.
QList<int> keySlots(const PaletteSlots &palette)
{
    QList<int> keys;
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (palette[std::size_t(slot - 1)].marker == KeyMarker)
            keys.append(slot);
    return keys;
}

// Gives slot number, marker and colour for the failure message, where a plain comparison of
// palettes would not show which slot differs.
QByteArray describe(const PaletteSlots &palette)
{
    std::ostringstream text;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const ColorSlot &given = palette[std::size_t(slot - 1)];
        text << slot << given.marker << given.color << ' ';
    }
    return QByteArray::fromStdString(text.str());
}

// Text for the row names. It does not go through mapChoiceName, which is itself tested below.
const char *choiceText(MapChoice choice)
{
    return choice == MapChoice::Spread                ? "spread"
           : choice == MapChoice::BackgroundAndSpread ? "background"
                                                      : "order";
}

} // namespace

// Lets QFETCH and addColumn carry the two enums. The macro has to stand outside any namespace,
// hence the full names.
Q_DECLARE_METATYPE(prismoda::MapChoice)
Q_DECLARE_METATYPE(prismoda::FillKind)

class PaletteMappingTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldMapEveryCountByTheRules_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<MapChoice>("choice");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<FillKind>("fill");

        // The counts lie on both sides of the limits: 16 and 17 for one slot per colour or
        // sampling, 22 to 24 around a whole palette, and 2 and 256 as the ends of the accepted
        // range. Crossed with the other columns they give 96 rows.
        for (const int count : {2, 3, 16, 17, 22, 23, 24, 256})
            for (const MapChoice choice :
                 {MapChoice::Spread, MapChoice::BackgroundAndSpread, MapChoice::InOrder})
                for (const bool reversed : {false, true})
                    for (const FillKind fill : {FillKind::Bytes, FillKind::OkLab})
                        QTest::addRow("%d %s%s%s", count, choiceText(choice),
                                      reversed ? " reversed" : "",
                                      fill == FillKind::OkLab ? " OKLab" : "")
                            << count << choice << reversed << fill;
    }

    void shouldMapEveryCountByTheRules()
    {
        QFETCH(int, count);
        QFETCH(MapChoice, choice);
        QFETCH(bool, reversed);
        QFETCH(FillKind, fill);

        // Made with the same fill as the mapping uses. With the other one, untouched derived slots
        // would change on the refill and the checks at the end would fail.
        const PaletteSlots current = currentSlots(fill);
        const PaletteSlots mapped =
            mapColorsOntoSlots(inputColors(count), choice, reversed, current, fill);
        const PaletteSlots expected = expectedSlots(count, choice, reversed, fill);

        // Which palette are key palette, then every colour: the keys placed, the palette left alone
        // as they were, the derived ones filled from the keys.
        QCOMPARE(keySlots(mapped), keySlots(expected));
        QVERIFY2(mapped == expected,
                 "mapped:   " + describe(mapped) + "\nexpected: " + describe(expected));

        for (const int slot : FixedKeySlots)
            QCOMPARE(mapped[std::size_t(slot - 1)].marker, KeyMarker);
        // A whole palette writes all the slots and InOrder starts from slot 1, so these checks
        // hold for the two spreading choices alone.
        if (count != SlotCount && choice != MapChoice::InOrder) {
            // The traces and the grid are not touched, nor is the background by Spread.
            for (int slot = choice == MapChoice::Spread ? 1 : 2; slot <= 2; ++slot)
                QCOMPARE(mapped[std::size_t(slot - 1)], current[std::size_t(slot - 1)]);
            // Slots 20 and 22 are derived, so they also show that the refill gives back the same
            // colours between unchanged keys.
            for (int slot = 19; slot <= SlotCount; ++slot)
                QCOMPARE(mapped[std::size_t(slot - 1)], current[std::size_t(slot - 1)]);
        }
    }

    // Worked out by hand: slot and the index of its colour in the list given.
    void shouldPlaceTheWorkedExamples_data()
    {
        using Placed = QList<QPair<int, int>>;
        QTest::addColumn<int>("count");
        QTest::addColumn<MapChoice>("choice");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<Placed>("placed");

        QTest::newRow("2 spread") << 2 << MapChoice::Spread << false << Placed{{3, 0}, {18, 1}};
        QTest::newRow("3 spread, the middle rounded up")
            << 3 << MapChoice::Spread << false << Placed{{3, 0}, {11, 1}, {18, 2}};
        QTest::newRow("3 spread reversed")
            << 3 << MapChoice::Spread << true << Placed{{3, 2}, {11, 1}, {18, 0}};
        // The positions in the name are counted from slot 3: 3.75 rounds to 4 and slot 7, 7.5 to 8
        // and slot 11, 11.25 to 11 and slot 14.
        QTest::newRow("5 spread: 0, 3.75, 7.5, 11.25, 15")
            << 5 << MapChoice::Spread << false << Placed{{3, 0}, {7, 1}, {11, 2}, {14, 3}, {18, 4}};
        QTest::newRow("17 spread skips colour 8")
            << 17 << MapChoice::Spread << false
            << Placed{{3, 0},   {4, 1},   {5, 2},   {6, 3},   {7, 4},   {8, 5},
                      {9, 6},   {10, 7},  {11, 9},  {12, 10}, {13, 11}, {14, 12},
                      {15, 13}, {16, 14}, {17, 15}, {18, 16}};
        // Slot 4 takes 23 / 15 = 1.53, so colour 2, and slot 5 takes 3.07, so colour 3. The first
        // and last colours are kept.
        QTest::newRow("24 spread samples")
            << 24 << MapChoice::Spread << false
            << Placed{{3, 0},   {4, 2},   {5, 3},   {6, 5},   {7, 6},   {8, 8},
                      {9, 9},   {10, 11}, {11, 12}, {12, 14}, {13, 15}, {14, 17},
                      {15, 18}, {16, 20}, {17, 21}, {18, 23}};
        QTest::newRow("2 background: one colour left for both ends")
            << 2 << MapChoice::BackgroundAndSpread << false << Placed{{1, 0}, {3, 1}, {18, 1}};
        QTest::newRow("2 background reversed")
            << 2 << MapChoice::BackgroundAndSpread << true << Placed{{1, 1}, {3, 0}, {18, 0}};
        // Colour 0 goes to the background and the other three are spread as in the example with 3,
        // at slots 3, 11 and 18.
        QTest::newRow("4 background") << 4 << MapChoice::BackgroundAndSpread << false
                                      << Placed{{1, 0}, {3, 1}, {11, 2}, {18, 3}};
        QTest::newRow("3 in order")
            << 3 << MapChoice::InOrder << false << Placed{{1, 0}, {2, 1}, {3, 2}};
        QTest::newRow("3 in order reversed")
            << 3 << MapChoice::InOrder << true << Placed{{1, 2}, {2, 1}, {3, 0}};
        // Slot n takes colour n - 1 throughout. The first row using it shows that reversal is
        // ignored for a whole palette, the second that surplus colours are dropped.
        Placed all;
        for (int slot = 1; slot <= SlotCount; ++slot)
            all.append({slot, slot - 1});
        QTest::newRow("23 reversed spread loads in order")
            << 23 << MapChoice::Spread << true << all;
        QTest::newRow("30 in order keeps the first 23") << 30 << MapChoice::InOrder << false << all;
    }

    void shouldPlaceTheWorkedExamples()
    {
        using Placed = QList<QPair<int, int>>;
        QFETCH(int, count);
        QFETCH(MapChoice, choice);
        QFETCH(bool, reversed);
        QFETCH(Placed, placed);

        const PaletteSlots mapped = mapColorsOntoSlots(
            inputColors(count), choice, reversed, currentSlots(FillKind::Bytes), FillKind::Bytes);
        QList<int> spectrumKeys;
        for (const auto &[slot, index] : placed) {
            QCOMPARE(mapped[std::size_t(slot - 1)], (ColorSlot{inputColor(index), KeyMarker}));
            // Collected in the order of the row, so the placed pairs must be listed by rising slot
            // to match what keySlots returns.
            if (slot >= 3 && slot <= 18)
                spectrumKeys.append(slot);
        }
        // Makes sure that no key is left in the spectrum beyond those placed. InOrder is excepted,
        // as it keeps old keys after the end of a short list, such as the one at slot 10.
        if (choice != MapChoice::InOrder) {
            QList<int> mappedSpectrumKeys = keySlots(mapped);
            mappedSpectrumKeys.removeIf([](int slot) { return slot < 3 || slot > 18; });
            QCOMPARE(mappedSpectrumKeys, spectrumKeys);
        }
    }

    void shouldMakeTheFixedKeySlotsKeySlots()
    {
        PaletteSlots current = currentSlots(FillKind::Bytes);
        // Just the markers are changed, not the colours, to give a palette where two fixed key
        // slots are wrongly derived.
        at(current, 19).marker = DerivedMarker;
        at(current, 2).marker = DerivedMarker;
        for (const MapChoice choice :
             {MapChoice::Spread, MapChoice::BackgroundAndSpread, MapChoice::InOrder}) {
            const PaletteSlots mapped =
                mapColorsOntoSlots(inputColors(4), choice, false, current, FillKind::Bytes);
            QCOMPARE(mapped[18].marker, KeyMarker);
            QCOMPARE(mapped[1].marker, KeyMarker);
            // Turning slot 19 into a key must keep its colour, not refill it first. Slot 2 has no
            // such check because InOrder writes one of the four colours there.
            QCOMPARE(mapped[18].color, current[18].color);
        }
    }

    void shouldRefuseCountsOutsideTwoTo256_data()
    {
        // One colour is refused although the spread could place it. 0 and 1 lie below the range
        // and 257 just above it.
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("257") << 257;
    }

    void shouldRefuseCountsOutsideTwoTo256()
    {
        QFETCH(int, count);
        // The count is refused whatever the choice and direction, so no combination may slip past
        // the check.
        for (const MapChoice choice :
             {MapChoice::Spread, MapChoice::BackgroundAndSpread, MapChoice::InOrder})
            for (const bool reversed : {false, true})
                QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                         mapColorsOntoSlots(inputColors(count), choice, reversed,
                                                            currentSlots(FillKind::Bytes),
                                                            FillKind::Bytes));
    }

    void shouldNameTheChoices_data()
    {
        QTest::addColumn<MapChoice>("choice");
        QTest::addColumn<QString>("name");
        QTest::newRow("spread") << MapChoice::Spread << "spread";
        QTest::newRow("background") << MapChoice::BackgroundAndSpread << "background";
        QTest::newRow("order") << MapChoice::InOrder << "order";
    }

    void shouldNameTheChoices()
    {
        QFETCH(MapChoice, choice);
        QFETCH(QString, name);
        // The name and the choice must lead to each other in both directions, since one function
        // writes the text and the other reads it.
        QCOMPARE(QString::fromUtf8(mapChoiceName(choice)), name);
        const std::optional<MapChoice> named = mapChoiceNamed(name.toStdString());
        QVERIFY(named.has_value());
        QCOMPARE(*named, choice);
        // Names are matched exactly: upper case, a trailing space and the first three letters are
        // all refused.
        QVERIFY(!mapChoiceNamed(name.toUpper().toStdString()));
        QVERIFY(!mapChoiceNamed((name + " ").toStdString()));
        QVERIFY(!mapChoiceNamed(name.left(3).toStdString()));
    }

    void shouldRefuseUnknownChoiceNames()
    {
        // Near misses, among them the enumerator's own spelling in lower case. The name is passed
        // as the message so that a failure tells which one was accepted.
        for (const char *name : {"", "Spread", "in-order", "inorder", "bg", "backgroundandspread"})
            QVERIFY2(!mapChoiceNamed(name), name);
    }
};

QTEST_APPLESS_MAIN(PaletteMappingTest)
#include "tst_palettemapping.moc"
