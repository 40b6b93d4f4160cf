/*
 * Checks the fill that computes derived slots from the key slots on either side of them. Most
 * tests drive it through Palette, where putting a colour runs the fill, and two call it directly
 * on an array of slots. Expected colours follow integer steps: the difference between two keys is
 * divided by their distance, truncated toward zero, and added once per slot. The last test
 * recomputes this for random palettes and also checks that values stay between their keys.
 */
#include "GradientFill.h"
#include "Palette.h"
#include "PaletteTestSupport.h"

#include <QTest>

#include <random>

using namespace prismoda;

namespace {

using Keys = QList<QPair<int, Rgb>>;
using Expected = QList<QPair<int, Rgb>>;

void makeCurrentKey(Palette &palette, int slot)
{
    // Selecting a slot that is already a key can turn it back into a derived one; the second call
    // then makes it a key again.
    if (!palette.SelectSlot(slot))
        palette.SelectSlot(slot);
}

// Puts each colour into its slot, made a key slot first, from the initial palette.
Palette withKeys(const Keys &keys)
{
    Palette palette;
    // Order matters little to the result but the marker must come first: a colour put into a
    // derived slot is lost at the next fill.
    for (const auto &[slot, color] : keys) {
        makeCurrentKey(palette, slot);
        palette.PutColor(color);
    }
    return palette;
}

} // namespace

class GradientFillTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldMatchTheWorkedExamples_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<Expected>("expected");

        // The steps over 15 slots are 100 / 15 = 6, 255 / 15 = 17 and 10 / 15 = 0. Slot 17
        // therefore holds 84, 238, 0, and the remainder shows as a jump to the key in slot 18.
        Expected spectrum;
        for (int slot = 4; slot <= 17; ++slot) {
            const int n = slot - 3;
            spectrum.append({slot, Rgb{std::uint8_t(6 * n), std::uint8_t(17 * n), 0}});
        }
        spectrum.append({18, Rgb{100, 255, 10}});
        QTest::newRow("spectrum 0,0,0 to 100,255,10")
            << Keys{{3, {0, 0, 0}}, {18, {100, 255, 10}}} << spectrum;

        // The step is -255 / 4 = -63, so slot 22 holds 66 and the last step down to the key is
        // larger.
        QTest::newRow("oscilloscope white to black") << Keys{{19, {255, 255, 255}}, {23, {0, 0, 0}}}
                                                     << Expected{{20, {192, 192, 192}},
                                                                 {21, {129, 129, 129}},
                                                                 {22, {66, 66, 66}},
                                                                 {23, {0, 0, 0}}};

        // Slot 10 ends one run and starts the next: red climbs by 70 / 7 = 10 before it and green
        // by 160 / 8 = 20 after it.
        Expected split;
        for (int slot = 4; slot <= 9; ++slot)
            split.append({slot, Rgb{std::uint8_t(10 * (slot - 3)), 0, 0}});
        for (int slot = 11; slot <= 17; ++slot)
            split.append({slot, Rgb{70, std::uint8_t(20 * (slot - 10)), 0}});
        QTest::newRow("slot 10 splits the spectrum")
            << Keys{{3, {0, 0, 0}}, {10, {70, 0, 0}}, {18, {70, 160, 0}}} << split;

        // Slot 18 is still white, so red climbs by 255 / 15 = 17 while green and blue have step 0.
        QTest::newRow("red 0 on slot 3 at start") << Keys{{3, {0, 255, 255}}}
                                                  << Expected{{4, {17, 255, 255}},
                                                              {5, {34, 255, 255}},
                                                              {17, {238, 255, 255}},
                                                              {18, {255, 255, 255}}};

        // Red steps by -10 / 4 = -2 and blue by -7 / 4 = -1; rounding down would give -3 and -2.
        // Green's 1 / 4 is 0, so it stays at 200.
        QTest::newRow("truncation toward zero, descending")
            << Keys{{19, {10, 200, 7}}, {23, {0, 201, 0}}}
            << Expected{{20, {8, 200, 6}}, {21, {6, 200, 5}}, {22, {4, 200, 4}}};

        // Slot 13 starts the run to white in slot 18: red 200 + 55 / 6 = 209, green 100 + 155 / 6
        // = 125, blue 50 + 205 / 6 = 84.
        QTest::newRow("adjacent keys leave nothing to fill")
            << Keys{{11, {1, 2, 3}}, {12, {200, 100, 50}}}
            << Expected{{11, {1, 2, 3}}, {12, {200, 100, 50}}, {13, {209, 125, 84}}};

        // The black key in slot 18 pulls slots 4 to 17 down by 17 each, but slot 19 beside it
        // starts a range of its own and stays white.
        QTest::newRow("spectrum keys never reach the oscilloscope")
            << Keys{{18, {0, 0, 0}}}
            << Expected{{4, {238, 238, 238}},
                        {17, {17, 17, 17}},
                        {19, {255, 255, 255}},
                        {20, {255, 255, 255}},
                        {22, {255, 255, 255}}};

        QTest::newRow("background slots are never filled")
            << Keys{{1, {0, 0, 0}}, {2, {9, 9, 9}}}
            << Expected{{1, {0, 0, 0}}, {2, {9, 9, 9}}, {3, {255, 255, 255}}, {4, {255, 255, 255}}};
    }

    void shouldMatchTheWorkedExamples()
    {
        QFETCH(Keys, keys);
        QFETCH(Expected, expected);

        const Palette palette = withKeys(keys);
        for (const auto &[slot, color] : expected)
            QCOMPARE(palette.SlotColor(slot), color);
    }

    void shouldLeaveAnAllKeyPaletteUnchanged()
    {
        std::mt19937 random(7);
        PaletteColors colors;
        for (Rgb &color : colors)
            color = Rgb{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
        PaletteSlots filled;
        for (std::size_t index = 0; index < filled.size(); ++index)
            filled[index] = ColorSlot{colors[index], KeyMarker};
        // The copy is taken before the fill, and comparing whole slots covers markers as well as
        // colours.
        const PaletteSlots before = filled;
        GradientFill(filled);
        QVERIFY(filled == before);
    }

    void shouldChangeNothingOnTheInitialPalette()
    {
        PaletteSlots filled;
        for (int slot = 1; slot <= SlotCount; ++slot)
            filled[std::size_t(slot - 1)].marker = isFixedKeySlot(slot) ? KeyMarker : DerivedMarker;
        const PaletteSlots before = filled;
        GradientFill(filled);
        QVERIFY(filled == before);
    }

    void shouldOverwriteAColourPutIntoADerivedSlot()
    {
        Palette palette;
        // The first selection makes slot 6 a key, so the black is held there until the slot is
        // derived again. With white in slots 3 and 18 the step is 0, and the fill writes white
        // over it.
        palette.SelectSlot(6);
        palette.PutColor({0, 0, 0});
        palette.SelectSlot(6); // derived again
        palette.SelectSlot(3);
        palette.PutColor({255, 255, 255});
        QCOMPARE(palette.SlotColor(6), White);
    }

    // Every derived slot lies within its run's two key values and never passes the far end,
    // for any keys: the modulo-256 addition never wraps.
    void shouldKeepEveryRunBetweenItsKeys()
    {
        std::mt19937 random(2024);
        for (int round = 0; round < 2000; ++round) {
            Palette palette;
            // Markers are chosen first, about one free slot in three, and the colours follow in a
            // second pass over the keys.
            for (int slot = 1; slot <= SlotCount; ++slot) {
                if (random() % 3 == 0 && !isFixedKeySlot(slot))
                    palette.SelectSlot(slot);
            }
            for (int slot = 1; slot <= SlotCount; ++slot) {
                if (palette.MarkerOf(slot) == KeyMarker) {
                    makeCurrentKey(palette, slot);
                    palette.PutColor(
                        {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())});
                }
            }
            for (const GradientRange &range : GradientRanges) {
                // Holds the nearest key before slot k. The range's first slot is a fixed key, so
                // there is one from the start.
                int a = range.first;
                for (int k = range.first + 1; k <= range.last; ++k) {
                    if (palette.MarkerOf(k) == KeyMarker) {
                        a = k;
                        continue;
                    }
                    // The search ends inside the range at the latest, because its last slot is a
                    // fixed key.
                    int b = k;
                    while (palette.MarkerOf(b) != KeyMarker)
                        ++b;
                    const Rgb low = palette.SlotColor(a), high = palette.SlotColor(b);
                    const Rgb value = palette.SlotColor(k);
                    // Keys may rise or fall along a run, so the bounds are sorted before
                    // comparing.
                    auto within = [](int x, int p, int q) {
                        return x >= std::min(p, q) && x <= std::max(p, q);
                    };
                    QVERIFY(within(value.red, low.red, high.red));
                    QVERIFY(within(value.green, low.green, high.green));
                    QVERIFY(within(value.blue, low.blue, high.blue));
                    const int n = k - a, span = b - a;
                    // Division comes before multiplication. From 255 to 0 over 4 slots, n = 3
                    // gives 255 - 3 * 63 = 66; multiplying first would give 64.
                    QCOMPARE(int(value.red), low.red + n * ((high.red - low.red) / span));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(GradientFillTest)
#include "tst_gradientfill.moc"
