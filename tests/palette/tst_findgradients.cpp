/*
 * Checks the search that turns a palette's colours back into the few key slots from which a fill
 * reproduces them. Palettes are built by putting keys on the start markers and filling, and often
 * every slot is then marked as a key, which hides the design from the search. The result is
 * compared with an exhaustive search over the sets of keys, with key lists worked out by hand, and
 * with the markers of a palette sent through its file text. Filling the result again must change
 * nothing, since the keys are only useful if the colours survive.
 */
#include "FindGradients.h"
#include "GradientFill.h"
#include "Palette.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PerceptualFill.h"

#include <QTest>

#include <random>

using namespace prismoda;

namespace {

using Slots = QList<int>;

// Slots are numbered from 1 and the array from 0, so slot 1 is element 0; slot 0 would wrap to a
// huge index.
ColorSlot &at(PaletteSlots &given, int slot)
{
    return given[std::size_t(slot - 1)];
}

const ColorSlot &at(const PaletteSlots &given, int slot)
{
    return given[std::size_t(slot - 1)];
}

// The list comes out in ascending slot order, which the comparisons with hand-written lists rely
// on.
Slots keySlotsOf(const PaletteSlots &given)
{
    Slots keys;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (given[std::size_t(slot - 1)].marker == KeyMarker)
            keys.append(slot);
    }
    return keys;
}

// The fixed key slots are keys and the rest derived, with the colours a default PaletteSlots has.
PaletteSlots startSlots()
{
    PaletteSlots given;
    for (int slot = 1; slot <= SlotCount; ++slot)
        at(given, slot).marker = isFixedKeySlot(slot) ? KeyMarker : DerivedMarker;
    return given;
}

// The given key colours on the start markers, filled as Put fills them.
PaletteSlots designed(const QList<QPair<int, Rgb>> &keys)
{
    // A fixed key slot that is not among the given keys stays a key with its default colour, and
    // the fill runs towards that. The fill comes once, after the last key is in place.
    PaletteSlots given = startSlots();
    for (const auto &[slot, color] : keys)
        at(given, slot) = ColorSlot{color, KeyMarker};
    GradientFill(given);
    return given;
}

// As Open leaves it: the same colours, every slot a key slot.
PaletteSlots allKeys(PaletteSlots given)
{
    // Changing markers alone keeps the colours as the fill left them, so the search has to recover
    // the design from colours.
    for (ColorSlot &slot : given)
        slot.marker = KeyMarker;
    return given;
}

Rgb grey(int value)
{
    return Rgb{std::uint8_t(value), std::uint8_t(value), std::uint8_t(value)};
}

// Every subset of the free slots of each range, each tried with the fill itself: the fewest
// key slots, and of those the set whose slot numbers in order compare smallest.
PaletteSlots bruteForce(const PaletteSlots &given)
{
    // Each range is solved by itself and its markers written into this copy, whose colours are not
    // touched. The fixed slots are marked first because the given markers may leave them derived,
    // as the random rows do.
    PaletteSlots found = given;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (isFixedKeySlot(slot))
            at(found, slot).marker = KeyMarker;
    }
    for (const GradientRange &range : GradientRanges) {
        // A range from 3 to 18 has 14 free slots and so 16,384 subsets to fill; one from 19 to 23
        // has three and 8 subsets.
        Slots free;
        for (int slot = range.first; slot <= range.last; ++slot) {
            if (!isFixedKeySlot(slot))
                free.append(slot);
        }
        Slots best;
        // Bit i of the mask makes free[i] a key. The last mask makes keys of the whole range,
        // which the fill leaves as it is, so a set is found for each range.
        for (unsigned mask = 0; mask < (1u << free.size()); ++mask) {
            // A fresh copy is needed for each subset, because the fill overwrites the colours of
            // derived slots.
            PaletteSlots tried = given;
            for (int slot = range.first; slot <= range.last; ++slot) {
                if (isFixedKeySlot(slot))
                    at(tried, slot).marker = KeyMarker;
            }
            for (qsizetype bit = 0; bit < free.size(); ++bit)
                at(tried, free[bit]).marker = (mask >> bit) & 1u ? KeyMarker : DerivedMarker;
            GradientFill(tried);
            // Only this range is compared; the slots outside it still carry the given markers and
            // may have been filled differently.
            bool givesBack = true;
            for (int slot = range.first; slot <= range.last; ++slot)
                givesBack = givesBack && at(tried, slot).color == at(given, slot).color;
            if (!givesBack)
                continue;
            Slots keys;
            for (int slot = range.first; slot <= range.last; ++slot) {
                if (at(tried, slot).marker == KeyMarker)
                    keys.append(slot);
            }
            // An empty best means nothing found yet, as a found set holds at least the fixed
            // slots. Lists of equal size compare number by number, so 19, 20, 23 wins over 19, 21,
            // 23.
            if (best.isEmpty() || keys.size() < best.size() ||
                (keys.size() == best.size() && keys < best))
                best = keys;
        }
        for (int slot = range.first; slot <= range.last; ++slot)
            at(found, slot).marker = best.contains(slot) ? KeyMarker : DerivedMarker;
    }
    return found;
}

Rgb randomColor(std::mt19937 &random, int most)
{
    // The distribution works on int because the standard does not allow it on 8-bit types. Braced
    // values are evaluated left to right, so red is drawn first, then green, then blue.
    std::uniform_int_distribution<int> value(0, most);
    return Rgb{std::uint8_t(value(random)), std::uint8_t(value(random)),
               std::uint8_t(value(random))};
}

// Random keys filled as Put fills them; often one colour moved by one afterwards, as an
// edited derived slot would not be, and often all slots made keys, as Open makes them.
PaletteSlots randomDesigned(unsigned seed, int most)
{
    std::mt19937 random(seed);
    PaletteSlots given = startSlots();
    // Between 2 and 6, so a free slot becomes a key with a chance from one half down to one sixth,
    // depending on the seed.
    const auto oneIn = 2 + random() % 5;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (isFixedKeySlot(slot) || random() % oneIn == 0)
            at(given, slot) = ColorSlot{randomColor(random, most), KeyMarker};
    }
    GradientFill(given);
    if (random() % 2 == 0) {
        // The change comes after the fill, so a derived slot may now hold a colour its keys do not
        // produce. Adding 255 in eight bits subtracts one, 12 becoming 11, and at the ends it
        // wraps, 0 becoming 255.
        Rgb &color = at(given, 1 + int(random() % SlotCount)).color;
        color.green = std::uint8_t(color.green + (random() % 2 ? 1 : 255));
    }
    return random() % 2 ? allKeys(given) : given;
}

// Colours from a handful of values and random markers: many runs that the fill gives back by
// coincidence, and many sets of keys equally small.
PaletteSlots randomFewValues(unsigned seed)
{
    // With values 0 to 2 there are 27 colours. Markers are random on the fixed slots too, so the
    // search has to make those keys itself.
    std::mt19937 random(seed);
    PaletteSlots given;
    for (ColorSlot &slot : given)
        slot = ColorSlot{randomColor(random, 2), random() % 2 ? KeyMarker : DerivedMarker};
    return given;
}

} // namespace

// Lets QVariant carry the type, which is how Qt Test stores data columns. It has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(PaletteSlots)

class FindGradientsTest : public QObject
{
    Q_OBJECT

private:
    // Kept out of the private slots, or Qt Test would run it as a test of its own.
    void addHandMadeRows()
    {
        QTest::newRow("start palette") << startSlots();
        QTest::newRow("a spectrum gradient") << designed({{3, {0, 0, 0}}, {18, {100, 255, 10}}});
        QTest::newRow("a spectrum gradient, all keys")
            << allKeys(designed({{3, {0, 0, 0}}, {18, {100, 255, 10}}}));
        QTest::newRow("two gradients meeting, all keys")
            << allKeys(designed({{3, {0, 0, 0}}, {10, {70, 0, 0}}, {18, {70, 160, 0}}}));
        QTest::newRow("a fading trace, all keys")
            << allKeys(designed({{19, {0, 255, 255}}, {23, {0, 16, 32}}}));
        QTest::newRow("a nearer key leaves fewer") << allKeys(
            designed({{19, grey(3)}, {20, grey(3)}, {21, grey(4)}, {22, grey(5)}, {23, grey(8)}}));
    }

    void addRandomRows()
    {
        // Fixed seeds make a failing row repeatable by its name. With values up to 12, many
        // differences are smaller than the run is long and their step truncates to 0, so different
        // key sets often give the same colours.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            QTest::addRow("designed, seed %u", seed) << randomDesigned(seed, 255);
            QTest::addRow("designed in dark colours, seed %u", seed) << randomDesigned(seed, 12);
            QTest::addRow("few values, seed %u", seed) << randomFewValues(seed);
        }
    }

private slots:
    void shouldMatchABruteForceSearch_data()
    {
        QTest::addColumn<PaletteSlots>("given");
        addHandMadeRows();
        addRandomRows();
    }

    void shouldMatchABruteForceSearch()
    {
        QFETCH(PaletteSlots, given);

        const PaletteSlots found = FindGradients(given);

        // Agreement on the slots covers both the smallest number of keys and the choice among
        // equally small sets.
        QCOMPARE(keySlotsOf(found), keySlotsOf(bruteForce(given)));
        for (int slot = 1; slot <= SlotCount; ++slot) {
            QCOMPARE(at(found, slot).color, at(given, slot).color);
            if (isFixedKeySlot(slot))
                QCOMPARE(at(found, slot).marker, KeyMarker);
        }
        // Filling a copy of the result has to reproduce it exactly, markers included.
        PaletteSlots filled = found;
        GradientFill(filled);
        QVERIFY(filled == found);
        // Slots the fill already gave back stay derived: keys are only ever fewer.
        PaletteSlots before = given;
        GradientFill(before);
        if (before == given)
            QVERIFY(keySlotsOf(found).size() <= keySlotsOf(given).size());
    }

    void shouldFindTheKeysOfHandMadePalettes_data()
    {
        QTest::addColumn<PaletteSlots>("given");
        QTest::addColumn<Slots>("keys");

        // The smallest possible answer: these six slots stay keys whatever the colours are.
        const Slots fixed{1, 2, 3, 18, 19, 23};
        QTest::newRow("start palette") << startSlots() << fixed;
        QTest::newRow("a spectrum gradient, all keys")
            << allKeys(designed({{3, {0, 0, 0}}, {18, {100, 255, 10}}})) << fixed;
        // Red rises by 70 / 7 = 10 up to slot 10, then green by 160 / 8 = 20. No single run has
        // both steps, so slot 10 must stay a key.
        QTest::newRow("two gradients meeting at slot 10, all keys")
            << allKeys(designed({{3, {0, 0, 0}}, {10, {70, 0, 0}}, {18, {70, 160, 0}}}))
            << Slots{1, 2, 3, 10, 18, 19, 23};
        QTest::newRow("a constant spectrum, all keys")
            << allKeys(designed({{3, {9, 9, 9}}, {18, {9, 9, 9}}})) << fixed;
        // Keys at 19, 21, 22, 23 give these back too: the farthest reach from 19 is not the
        // fewest keys.
        QTest::newRow("a nearer key leaves fewer")
            << allKeys(designed(
                   {{19, grey(3)}, {20, grey(3)}, {21, grey(4)}, {22, grey(5)}, {23, grey(8)}}))
            << Slots{1, 2, 3, 18, 19, 20, 23};
        // Keys at 19, 20, 23 and at 19, 21, 23 both give 0, 0, 1, 2, 3 back.
        QTest::newRow("of two smallest sets the earlier")
            << allKeys(designed(
                   {{19, grey(0)}, {20, grey(0)}, {21, grey(1)}, {22, grey(2)}, {23, grey(3)}}))
            << Slots{1, 2, 3, 18, 19, 20, 23};

        // The grey rises by 150 / 15 = 10 a slot, giving slot 7 the value 40, slot 8 50 and slot 9
        // 60. Once slot 8 is red, its neighbours must be keys as well, or the runs would slope
        // towards the red.
        PaletteSlots stale = designed({{3, {0, 0, 0}}, {18, {150, 150, 150}}});
        at(stale, 8).color = Rgb{255, 0, 0};
        QTest::newRow("a derived slot the fill does not give back becomes a key")
            << stale << Slots{1, 2, 3, 7, 8, 9, 18, 19, 23};
    }

    void shouldFindTheKeysOfHandMadePalettes()
    {
        QFETCH(PaletteSlots, given);
        QFETCH(Slots, keys);
        QCOMPARE(keySlotsOf(FindGradients(given)), keys);
    }

    // A palette designed in the window, saved and opened again: every slot a key slot, and the
    // search finds the designer's keys back.
    void shouldFindTheDesignedKeysAfterSaveAndOpen()
    {
        const QList<QPair<int, Rgb>> keys{
            {1, {0, 0, 64}},   {2, {40, 40, 96}},   {3, {255, 0, 0}}, {10, {255, 255, 0}},
            {18, {0, 160, 0}}, {19, {0, 255, 255}}, {23, {0, 40, 40}}};
        Palette palette;
        for (const auto &[slot, color] : keys) {
            // A first call that returns false is followed by a second, so that the slot is a key
            // before its colour goes in; the fill would overwrite a colour in a derived slot.
            if (!palette.SelectSlot(slot))
                palette.SelectSlot(slot);
            palette.PutColor(color);
        }

        Palette opened;
        // The file text is made and parsed in memory. Colours are compared before the search, so a
        // loss in the text is not mistaken for a mistake of the search.
        opened.LoadAll(parsePaletteText(formatPaletteFile(palette)));
        QCOMPARE(opened.colors(), palette.colors());
        opened.FindGradients();

        QCOMPARE(opened.colors(), palette.colors());
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(opened.MarkerOf(slot), palette.MarkerOf(slot));
        QCOMPARE(opened.CurrentSlot(), 3);
    }

    void shouldFindTheKeysWithTheFillGiven()
    {
        const QList<QPair<int, Rgb>> keys{{3, {255, 128, 0}},
                                          {10, {200, 200, 40}},
                                          {18, {0, 160, 0}},
                                          {19, {0, 0, 90}},
                                          {23, {230, 240, 255}}};
        // The same steps as in designed, but with PerceptualFill, whose colours between the keys
        // differ from those of GradientFill.
        PaletteSlots even = startSlots();
        for (const auto &[slot, color] : keys)
            at(even, slot) = ColorSlot{color, KeyMarker};
        PerceptualFill(even);
        const PaletteSlots opened = allKeys(even);

        // The search has to try its runs with the fill that made the colours; then the five keys
        // above and the fixed slots 1 and 2 are enough.
        const PaletteSlots found = FindGradients(opened, FillKind::OkLab);
        QCOMPARE(keySlotsOf(found), (Slots{1, 2, 3, 10, 18, 19, 23}));
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(at(found, slot).color, at(even, slot).color);
        // The designed fill does not give these colours back from the same keys.
        QVERIFY(keySlotsOf(FindGradients(opened)).size() > 7);
        // Leaving out the fill kind must mean FillKind::Bytes.
        QVERIFY(FindGradients(opened) == FindGradients(opened, FillKind::Bytes));
    }
};

QTEST_GUILESS_MAIN(FindGradientsTest)
#include "tst_findgradients.moc"
