/*
 * Checks the sentence slotDescription builds for a palette slot: its name and number, key or
 * derived, its hex colour, the contrast with the background and, when that is too low, a suggested
 * colour. The table-driven test loads a palette whose slot 1 holds the background and compares the
 * whole sentence. A second test covers the decimal separator, which follows the default QLocale.
 */
#include "Palette.h"
#include "SlotButtonView.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

using namespace prismoda;

class SlotButtonViewTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldGiveTheContrastAgainstTheBackground_data()
    {
        QTest::addColumn<Rgb>("background");
        QTest::addColumn<int>("slot");
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QString>("description");

        // The luminances are 1 and 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
        QTest::newRow("white bar on black")
            << Rgb{0, 0, 0} << 3 << Rgb{255, 255, 255} << true
            << "Spectrum 1 (slot 3), key colour #FFFFFF, 21.0:1 against the background";
        QTest::newRow("exactly legible")
            << Rgb{255, 255, 255} << 19 << Rgb{0x94, 0x94, 0x94} << true
            << "Oscilloscope 1 (slot 19), key colour #949494, 3.0:1 against the background";
        // The ratio is about 2.995, so it prints as 3.0 but still counts as hard to see: the limit
        // applies before rounding.
        QTest::newRow("just below, though it rounds to 3.0")
            << Rgb{255, 255, 255} << 19 << Rgb{0x95, 0x95, 0x95} << true
            << "Oscilloscope 1 (slot 19), key colour #959595, 3.0:1 against the background, "
               "hard to see, suggested colour #949595";
        QTest::newRow("dark grey trace on black")
            << Rgb{0, 0, 0} << 23 << Rgb{0x33, 0x33, 0x33} << true
            << "Oscilloscope 5 (slot 23), key colour #333333, 1.7:1 against the background, "
               "hard to see, suggested colour #4F5C57";
        QTest::newRow("the grid too")
            << Rgb{0, 0, 0} << 2 << Rgb{0x40, 0x40, 0x60} << true
            << "Background 2 (slot 2), key colour #404060, 2.1:1 against the background, hard to "
               "see, suggested colour #515875";
        // Slot 1 is what the others are measured against, so its sentence ends after the colour.
        QTest::newRow("the background itself") << Rgb{0, 0, 0} << 1 << Rgb{0, 0, 0} << true
                                               << "Background 1 (slot 1), key colour #000000";
        QTest::newRow("derived, legible")
            << Rgb{0, 0, 0} << 10 << Rgb{255, 255, 255} << false
            << "Spectrum 8 (slot 10), derived colour #FFFFFF, 21.0:1 against the background";
        QTest::newRow("derived, hard to see")
            << Rgb{0, 0, 0} << 21 << Rgb{0x33, 0x33, 0x33} << false
            << "Oscilloscope 3 (slot 21), derived colour #333333, 1.7:1 against the background, "
               "hard to see, suggested colour #4F5C57";
    }

    void shouldGiveTheContrastAgainstTheBackground()
    {
        QFETCH(Rgb, background);
        QFETCH(int, slot);
        QFETCH(Rgb, color);
        QFETCH(bool, key);
        QFETCH(QString, description);

        PaletteColors colors;
        // No row uses this grey, so reading a wrong slot shows up in the text.
        colors.fill(Rgb{128, 128, 128});
        colors[0] = background;
        // Slots count from 1 and the array from 0: slot 3 is colors[2].
        colors[std::size_t(slot - 1)] = color;
        Palette palette;
        palette.LoadAll(colors);
        // LoadAll leaves the slot a key slot; selecting it once toggles it to derived.
        if (!key)
            palette.SelectSlot(slot);
        QCOMPARE(palette.MarkerOf(slot), key ? KeyMarker : DerivedMarker);
        QCOMPARE(slotDescription(palette, slot), description);
    }

    void shouldWriteTheRatioAsTheLocaleDoes()
    {
        // Saved before the default changes, and restored even when a failed QCOMPARE returns
        // early.
        const auto reset = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        PaletteColors colors;
        colors.fill(Rgb{255, 255, 255});
        colors[0] = Rgb{0, 0, 0};
        Palette palette;
        palette.LoadAll(colors);
        QCOMPARE(slotDescription(palette, 3),
                 QString("Spectrum 1 (slot 3), key colour #FFFFFF, 21,0:1 against the background"));
    }
};

// No application object is created, so tests here cannot use widgets.
QTEST_APPLESS_MAIN(SlotButtonViewTest)
#include "tst_slotbuttonview.moc"
