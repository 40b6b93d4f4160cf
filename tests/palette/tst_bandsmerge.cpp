#include "BandsMerge.h"
#include "OkLab.h"
#include "Palette.h"
#include "PaletteTestSupport.h"

#include <QTest>

#include <algorithm>

using namespace prismoda;

using Bands = std::vector<SlotColor>;
using Pairs = QList<QPair<int, int>>;

Q_DECLARE_METATYPE(prismoda::Vision)
Q_DECLARE_METATYPE(Bands)

namespace {

Rgb hex(unsigned value)
{
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

// The sixteen spectrum bands, slots 3 to 18, with three key colours and the designed fill
// between them.
Bands spectrum(Rgb low, Rgb middle, Rgb high)
{
    Palette palette;
    for (const auto &[slot, color] :
         {std::pair{3, low}, std::pair{11, middle}, std::pair{18, high}}) {
        palette.EditSlot(slot);
        palette.PutColor(color);
    }
    Bands bands;
    for (int slot = 3; slot <= 18; ++slot)
        bands.push_back({slot, palette.SlotColor(slot)});
    return bands;
}

const Bands RedYellowGreen = spectrum(hex(0xFF0000), hex(0xFFFF00), hex(0x00FF00));
const Bands BlueWhiteOrange = spectrum(hex(0x0000FF), hex(0xFFFFFF), hex(0xFF8000));
const Bands ViridisLike = spectrum(hex(0x440154), hex(0x21918C), hex(0xFDE725));

Rgb colorOf(const Bands &bands, int slot)
{
    return std::find_if(bands.begin(), bands.end(),
                        [&](const SlotColor &band) { return band.slot == slot; })
        ->color;
}

} // namespace

class BandsMergeTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldNameTheBandsThatMerge_data()
    {
        QTest::addColumn<Bands>("bands");
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<Pairs>("expected");

        // Orange-yellow 10 and the yellow-greens 14 and 15 look alike to a deuteranope.
        QTest::newRow("red-yellow-green, deuteranopia")
            << RedYellowGreen << Vision::Deuteranopia << Pairs{{10, 14}, {10, 15}};
        QTest::newRow("red-yellow-green, protanopia")
            << RedYellowGreen << Vision::Protanopia << Pairs{{12, 15}, {13, 18}};
        QTest::newRow("red-yellow-green, normal vision")
            << RedYellowGreen << Vision::Normal << Pairs{};
        QTest::newRow("red-yellow-green, tritanopia")
            << RedYellowGreen << Vision::Tritanopia << Pairs{};
        // The keys alone stay apart: red and green, at 0.22, are no closer than yellow and
        // green, at 0.10; the bands between them are what merge.
        QTest::newRow("red-yellow-green keys alone, deuteranopia")
            << Bands{{3, hex(0xFF0000)}, {11, hex(0xFFFF00)}, {18, hex(0x00FF00)}}
            << Vision::Deuteranopia << Pairs{};
        for (Vision vision : AllVisions) {
            QTest::addRow("viridis-like, %s", visionName(vision).data())
                << ViridisLike << vision << Pairs{};
        }
        for (Vision vision :
             {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
            QTest::addRow("blue-white-orange, %s", visionName(vision).data())
                << BlueWhiteOrange << vision << Pairs{};
        }
        // Without colour only lightness is left, and blue and orange are about as light.
        QTest::newRow("blue-white-orange, achromatopsia")
            << BlueWhiteOrange << Vision::Achromatopsia << Pairs{{8, 18}, {9, 15}, {10, 13}};
    }

    void shouldNameTheBandsThatMerge()
    {
        QFETCH(Bands, bands);
        QFETCH(Vision, vision);
        QFETCH(Pairs, expected);

        Bands shuffled = bands;
        std::reverse(shuffled.begin(), shuffled.end());

        for (const Bands &given : {bands, shuffled}) {
            const std::vector<MergedBands> merged = mergedBands(given, vision);
            Pairs found;
            for (const MergedBands &pair : merged) {
                found.append({pair.first, pair.second});
                const Rgb first = colorOf(bands, pair.first);
                const Rgb second = colorOf(bands, pair.second);
                QCOMPARE(pair.apartNormally, deltaEOK(first, second));
                QVERIFY(pair.apartNormally >= 5 * 0.02);
                QCOMPARE(pair.apartSeen,
                         deltaEOK(simulateVision(first, vision), simulateVision(second, vision)));
                QVERIFY(pair.apartSeen < 0.02);
            }
            QCOMPARE(found, expected);
        }
    }

    // A saturated colour and the grey it becomes without colour vision, far apart in slots and
    // given in either order: one pair, lower slot first. The same colour twice is no pair.
    void shouldReportAColourAndItsGrey()
    {
        const Rgb magenta = hex(0xC02090);
        const Rgb grey = simulateVision(magenta, Vision::Achromatopsia);
        const Bands bands{{16, grey}, {9, hex(0x00FF00)}, {4, magenta}};

        const std::vector<MergedBands> merged = mergedBands(bands, Vision::Achromatopsia);

        QCOMPARE(merged.size(), std::size_t(1));
        QCOMPARE(merged[0].first, 4);
        QCOMPARE(merged[0].second, 16);
        QCOMPARE(merged[0].apartSeen, 0.0);
        QVERIFY(mergedBands(bands, Vision::Normal).empty());
        QVERIFY(mergedBands(Bands{{4, magenta}, {9, magenta}}, Vision::Achromatopsia).empty());
    }
};

QTEST_APPLESS_MAIN(BandsMergeTest)
#include "tst_bandsmerge.moc"
