/*
 * Checks suggestLegibleColor against an independent yardstick: the answer must reach
 * LegibleContrast for normal vision and for the visions asked for, and no colour on sampled grids
 * may be clearly nearer to the original in deltaEOK. One test feeds it colours that are legible
 * already, one feeds it illegible ones, and one asks about a background on itself. legibleFor does
 * the judging through contrastRatioSeenWith and also guards the data rows, so a row on the wrong
 * side fails before the suggestion is tried. Qt Test calls a _data function first and then runs
 * the test of the same name once per row.
 */
#include "GradientFill.h"
#include "Legibility.h"
#include "OkLab.h"
#include "Palette.h"
#include "PaletteTestSupport.h"
#include "SuggestColor.h"

#include <QElapsedTimer>
#include <QTest>

#include <vector>

using namespace prismoda;

using Visions = std::vector<Vision>;

// Lets the type travel through QTest::addColumn and QFETCH, which store it in a QVariant. The
// macro specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(prismoda::Vision)
Q_DECLARE_METATYPE(Visions)

namespace {

// How much nearer than the suggestion a legible colour of the checked grids may be: a tenth of
// the least difference that shows (deltaEOK 0.02).
constexpr double Tolerance = 0.002;

// Normal vision is missing here because legibleFor checks it in any case.
const Visions Deficiencies{Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                           Vision::Achromatopsia};

// The cast to uint8_t keeps the lowest eight bits, so the shifts need no mask: 0xFF9900 >> 8 is
// 0xFF99, which becomes green 0x99.
Rgb hex(unsigned value)
{
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

QString shown(Rgb color)
{
    return QStringLiteral("(%1, %2, %3)").arg(color.red).arg(color.green).arg(color.blue);
}

// Normal vision is checked before the list, so an empty list asks for normal vision only and can
// still return false. The first vision below the limit decides.
bool legibleFor(Rgb color, Rgb background, const Visions &visions)
{
    if (contrastRatioSeenWith(color, background, Vision::Normal) < LegibleContrast)
        return false;
    for (Vision vision : visions) {
        if (contrastRatioSeenWith(color, background, vision) < LegibleContrast)
            return false;
    }
    return true;
}

// Takes int so that sums beyond a byte arrive intact and stop at the edge of the cube: 250 + 30
// gives 255, where a plain cast would wrap to 24.
Rgb clamped(int red, int green, int blue)
{
    return {std::uint8_t(std::clamp(red, 0, 255)), std::uint8_t(std::clamp(green, 0, 255)),
            std::uint8_t(std::clamp(blue, 0, 255))};
}

// The colours of the cube around centre, reach bytes each way in every channel, every step.
template <typename Visit> void aroundEvery(Rgb centre, int reach, int step, Visit visit)
{
    // Offsets start at -reach, so the centre itself is visited only when step divides reach. Reach
    // 30 with step 3 gives 21 offsets per channel and 9261 visits; reach 6 with step 1 gives 13
    // and 2197. Near the edge of the cube clamping makes several visits fall on the same colour.
    for (int dr = -reach; dr <= reach; dr += step) {
        for (int dg = -reach; dg <= reach; dg += step) {
            for (int db = -reach; db <= reach; db += step)
                visit(clamped(centre.red + dr, centre.green + dg, centre.blue + db));
        }
    }
}

// The spectrum of the red-yellow-green palette, as the designed fill gives it.
PaletteColors redYellowGreen()
{
    Palette palette;
    // Only three slots are set; the colours between them come from the palette's own fill.
    for (const auto &[slot, color] : {std::pair{3, hex(0xFF0000)}, std::pair{11, hex(0xFFFF00)},
                                      std::pair{18, hex(0x00FF00)}}) {
        // PutColor takes no slot, so the slot has to be chosen first.
        palette.EditSlot(slot);
        palette.PutColor(color);
    }
    return palette.colors();
}

} // namespace

class SuggestColorTest : public QObject
{
    Q_OBJECT

private slots:
    void legibleColorShouldComeBackUnchanged_data()
    {
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<Rgb>("background");
        QTest::addColumn<Visions>("visions");

        QTest::newRow("white on black") << hex(0xFFFFFF) << hex(0x000000) << Deficiencies;
        QTest::newRow("yellow on dark blue") << hex(0xFFFF40) << hex(0x000040) << Deficiencies;
        QTest::newRow("just 3:1, #949494 on black") << hex(0x949494) << hex(0x000000) << Visions{};
        QTest::newRow("red on white, normal vision") << hex(0xFF0000) << hex(0xFFFFFF) << Visions{};
    }

    void legibleColorShouldComeBackUnchanged()
    {
        QFETCH(Rgb, color);
        QFETCH(Rgb, background);
        QFETCH(Visions, visions);
        // Guards the row: an illegible colour would rightly come back changed and make the
        // comparison below meaningless.
        QVERIFY(legibleFor(color, background, visions));

        // Compares with an optional that holds the same bytes, so an empty answer fails as well as
        // a colour that moved by a single byte.
        QCOMPARE(suggestLegibleColor(color, background, visions), std::optional<Rgb>(color));
    }

    void suggestionShouldBeLegibleAndNearest_data()
    {
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<Rgb>("background");
        QTest::addColumn<Visions>("visions");

        const Rgb darkBlue = hex(0x000040);
        QTest::newRow("dim trace on dark blue") << hex(0x203060) << darkBlue << Visions{};
        QTest::newRow("dimmer trace on dark blue") << hex(0x102040) << darkBlue << Visions{};
        QTest::newRow("dimmest trace on dark blue, every vision")
            << hex(0x081828) << darkBlue << Deficiencies;
        QTest::newRow("dark red on dark blue, protanopia")
            << hex(0x802020) << darkBlue << Visions{Vision::Protanopia};
        QTest::newRow("dark grey on black") << hex(0x202020) << hex(0x000000) << Visions{};
        QTest::newRow("dark red on black, every vision")
            << hex(0x400000) << hex(0x000000) << Deficiencies;
        QTest::newRow("blue on black, tritanopia")
            << hex(0x0000A0) << hex(0x000000) << Visions{Vision::Tritanopia};
        QTest::newRow("yellow on white") << hex(0xFFFF00) << hex(0xFFFFFF) << Visions{};
        QTest::newRow("light grey on white, every vision")
            << hex(0xC0C0C0) << hex(0xFFFFFF) << Deficiencies;
        QTest::newRow("orange on white, deuteranopia")
            << hex(0xFF9900) << hex(0xFFFFFF) << Visions{Vision::Deuteranopia};
        // Colour and background are equal here, so the search starts without any contrast and has
        // to move away from the background.
        QTest::newRow("the start palette's white on its white")
            << hex(0xFFFFFF) << hex(0xFFFFFF) << Visions{};
        QTest::newRow("the start palette's white on its white, every vision")
            << hex(0xFFFFFF) << hex(0xFFFFFF) << Deficiencies;
        QTest::newRow("mid grey on itself") << hex(0x777777) << hex(0x777777) << Deficiencies;
        QTest::newRow("green on red, deuteranopia")
            << hex(0x00C000) << hex(0xFF0000) << Visions{Vision::Deuteranopia};

        // The red-yellow-green spectrum on a dark grey background, as a deuteranope needs it.
        const PaletteColors spectrum = redYellowGreen();
        // Slots count from 1 and the colours from 0, hence slot - 1. Slots that are legible
        // already are left out because the test insists on an illegible start, so the number of
        // rows depends on the fill.
        for (int slot = 3; slot <= 18; ++slot) {
            const Rgb color = spectrum[std::size_t(slot - 1)];
            if (!legibleFor(color, hex(0x505050), {Vision::Deuteranopia})) {
                QTest::addRow("red-yellow-green slot %d on dark grey, deuteranopia", slot)
                    << color << hex(0x505050) << Visions{Vision::Deuteranopia};
            }
        }
    }

    // Legible for every vision asked for, and no legible colour of three grids is nearer: the
    // whole cube every 15 bytes, the original's neighbourhood every 3 and the suggestion's
    // every byte.
    void suggestionShouldBeLegibleAndNearest()
    {
        QFETCH(Rgb, color);
        QFETCH(Rgb, background);
        QFETCH(Visions, visions);
        // A legible colour would come back at distance 0, and then no candidate could be below
        // distance - Tolerance, so the search for a nearer one would pass without testing
        // anything.
        QVERIFY(!legibleFor(color, background, visions));

        QElapsedTimer timer;
        timer.start();
        const std::optional<Rgb> suggested = suggestLegibleColor(color, background, visions);
        const qint64 took = timer.elapsed();

        // QVERIFY returns from the test on failure, so the dereferences below are not reached with
        // an empty answer.
        QVERIFY(suggested);
        QVERIFY2(legibleFor(*suggested, background, visions), qPrintable(shown(*suggested)));
        const double distance = deltaEOK(color, *suggested);

        std::optional<Rgb> nearer;
        // Keeps the first colour that refutes the suggestion and ignores the rest. With a
        // suggestion at 0.100 a candidate counts only below 0.098. Legibility is tested last, so
        // only for candidates that are near enough.
        const auto check = [&](Rgb candidate) {
            if (!nearer && deltaEOK(color, candidate) < distance - Tolerance &&
                legibleFor(candidate, background, visions))
                nearer = candidate;
        };
        // 255 is 17 times 15, so each channel takes 18 values including both ends, 5832 colours
        // with black and white among them.
        for (int red = 0; red <= 255; red += 15) {
            for (int green = 0; green <= 255; green += 15) {
                for (int blue = 0; blue <= 255; blue += 15)
                    check(clamped(red, green, blue));
            }
        }
        aroundEvery(color, 30, 3, check);
        aroundEvery(*suggested, 6, 1, check);

        // value_or lets the message be built even when nearer is empty.
        QVERIFY2(!nearer, qPrintable(QStringLiteral("%1 is %2 away, %3 only %4")
                                         .arg(shown(*suggested))
                                         .arg(distance)
                                         .arg(shown(nearer.value_or(Rgb{})))
                                         .arg(deltaEOK(color, nearer.value_or(Rgb{})))));
        // The time is only reported; no limit is set on it.
        qInfo("suggested %s, deltaEOK %.4f, in %lld ms", qPrintable(shown(*suggested)), distance,
              took);
    }

    // Black or white reaches 3:1 on any background for every vision, so there is always an
    // answer, even on the greys between where both only just do.
    void everyBackgroundShouldHaveASuggestion_data()
    {
        QTest::addColumn<Rgb>("background");

        QTest::newRow("#5a5a5a") << hex(0x5A5A5A);
        QTest::newRow("#777777") << hex(0x777777);
        QTest::newRow("#959595") << hex(0x959595);
        QTest::newRow("red") << hex(0xFF0000);
        QTest::newRow("blue") << hex(0x0000FF);
        QTest::newRow("magenta") << hex(0xFF00FF);
    }

    void everyBackgroundShouldHaveASuggestion()
    {
        QFETCH(Rgb, background);

        // Asking about the background itself is the start with the least contrast. Nearness is not
        // judged here, only that an answer exists and is legible.
        const std::optional<Rgb> suggested =
            suggestLegibleColor(background, background, Deficiencies);

        QVERIFY(suggested);
        QVERIFY(legibleFor(*suggested, background, Deficiencies));
    }
};

// No application object is created, as the tests only compute colours. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(SuggestColorTest)
#include "tst_suggestcolor.moc"
