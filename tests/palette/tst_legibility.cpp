/*
 * Checks contrast ratios and simulated colour vision against figures fixed here. Table-driven
 * tests pair a _data slot, which lays out the rows, with a slot that Qt Test runs once for each
 * row; the other tests loop over channels, greys or kinds of vision. The channel conversion and
 * the matrices are tested by themselves, so that a failure there can be told from one in the
 * simulated colours. Those colours come back as bytes, so they are matched to the expected ones
 * within one unit.
 */
#include "Legibility.h"

#include <QTest>

#include <cmath>

using namespace prismoda;

// QFETCH and addColumn pass values through QMetaType, which needs this declaration. The macro has
// to stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(prismoda::Rgb)
Q_DECLARE_METATYPE(prismoda::Vision)

namespace {

// Takes 0xRRGGBB. The casts keep the low eight bits of each shifted value, so no mask is needed:
// 0xFF8000 gives 255, 128 and 0.
Rgb hex(unsigned value)
{
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

QString shown(Rgb color)
{
    return QStringLiteral("(%1, %2, %3)").arg(color.red).arg(color.green).arg(color.blue);
}

// The bytes are promoted to int before the subtraction, so a difference may be negative and abs
// sees its true size.
bool within(Rgb actual, Rgb expected, int units)
{
    return std::abs(actual.red - expected.red) <= units &&
           std::abs(actual.green - expected.green) <= units &&
           std::abs(actual.blue - expected.blue) <= units;
}

} // namespace

class LegibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows by name: the slot's own name followed by _data. Renaming one of the
    // two without the other cuts the test off from its table.
    void contrastRatioShouldMatchPublishedFigures_data()
    {
        QTest::addColumn<Rgb>("first");
        QTest::addColumn<Rgb>("second");
        QTest::addColumn<double>("ratio"); // as contrast checkers give it, to two decimals

        // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The next row swaps the
        // colours, as the order must not matter.
        QTest::newRow("black on white") << hex(0x000000) << hex(0xFFFFFF) << 21.0;
        QTest::newRow("white on black") << hex(0xFFFFFF) << hex(0x000000) << 21.0;
        QTest::newRow("equal greys") << hex(0x808080) << hex(0x808080) << 1.0;
        QTest::newRow("equal colours") << hex(0x12C863) << hex(0x12C863) << 1.0;
        // One grey step separates this row from the next, yet they fall on either side of 4.5, the
        // contrast WCAG asks for normal text.
        QTest::newRow("#777777 on white") << hex(0x777777) << hex(0xFFFFFF) << 4.48;
        QTest::newRow("#767676 on white") << hex(0x767676) << hex(0xFFFFFF) << 4.54;
        QTest::newRow("blue on white") << hex(0x0000FF) << hex(0xFFFFFF) << 8.59;
        // Red has a luminance of 0.2126, so the ratio is 1.05 / 0.2626, about 3.998, which rounds
        // to 4.00.
        QTest::newRow("red on white") << hex(0xFF0000) << hex(0xFFFFFF) << 4.00;
        QTest::newRow("green on black") << hex(0x00FF00) << hex(0x000000) << 15.30;
        QTest::newRow("grey on black") << hex(0x808080) << hex(0x000000) << 5.32;
    }

    void contrastRatioShouldMatchPublishedFigures()
    {
        QFETCH(Rgb, first);
        QFETCH(Rgb, second);
        QFETCH(double, ratio);
        const double actual = contrastRatio(first, second);
        // A figure rounded to two decimals is off by up to 0.005; the limit lies just above that.
        QVERIFY2(std::abs(actual - ratio) < 0.006, qPrintable(QString::number(actual)));
        QCOMPARE(contrastRatio(second, first), actual);
    }

    void channelsShouldSurviveTheTripThroughLinearLight()
    {
        // The counter is an int because a byte would wrap from 255 to 0 and the loop would not
        // end.
        for (int channel = 0; channel < 256; ++channel) {
            const double linear = linearFromChannel(std::uint8_t(channel));
            QCOMPARE(int(channelFromLinear(linear)), channel);
            // Strictly rising values mean that no two bytes share a linear value, without which
            // the way back could not tell them apart. Channel 0 has no lower neighbour.
            if (channel > 0)
                QVERIFY(linear > linearFromChannel(std::uint8_t(channel - 1)));
        }
        QCOMPARE(linearFromChannel(255), 1.0);
        // Values outside 0 to 1 have to stop at the nearest end; a bare cast to a byte would not
        // do that.
        QCOMPARE(int(channelFromLinear(-0.5)), 0);
        QCOMPARE(int(channelFromLinear(1.5)), 255);
    }

    void matricesShouldBeThePublishedOnes()
    {
        const Matrix3 protanopia{{{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}}};
        const Matrix3 deuteranopia{{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
        const Matrix3 tritanopia{{{1.255528, -0.076749, -0.178779},
                                  {-0.078411, 0.930809, 0.147602},
                                  {0.004733, 0.691367, 0.303900}}};
        QCOMPARE(dichromacyMatrix(Vision::Protanopia), protanopia);
        QCOMPARE(dichromacyMatrix(Vision::Deuteranopia), deuteranopia);
        QCOMPARE(dichromacyMatrix(Vision::Tritanopia), tritanopia);
        // Each row keeps white white.
        for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
            // Linear white is (1, 1, 1), so each output channel of white is the sum of a row. The
            // first protanopia row adds up to 1.000001; the tolerance takes in that rounding of
            // the six-decimal figures.
            for (const auto &row : dichromacyMatrix(vision))
                QVERIFY(std::abs(row[0] + row[1] + row[2] - 1.0) < 1e-5);
        }
    }

    // Red under protanopia, step by step: linear (1, 0, 0) picks out the first matrix column,
    // 0.152286, 0.114503 and -0.003882. The negative value is clamped to 0, and encoding gives
    // 109, 95 and 0.
    void simulationShouldGiveThePublishedModelsColours_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<Rgb>("seen");

        // Worked out apart from this code: sRGB to linear, the matrix, clamped, back to sRGB.
        QTest::newRow("red, protanopia") << Vision::Protanopia << hex(0xFF0000) << Rgb{109, 95, 0};
        QTest::newRow("red, deuteranopia")
            << Vision::Deuteranopia << hex(0xFF0000) << Rgb{163, 144, 0};
        QTest::newRow("red, tritanopia") << Vision::Tritanopia << hex(0xFF0000) << Rgb{255, 0, 15};
        // Clamping works at both ends here: the green column holds 1.052583 for red, cut to 1 and
        // so 255, and -0.048116 for blue, raised to 0.
        QTest::newRow("green, protanopia")
            << Vision::Protanopia << hex(0x00FF00) << Rgb{255, 229, 0};
        QTest::newRow("green, deuteranopia")
            << Vision::Deuteranopia << hex(0x00FF00) << Rgb{239, 214, 58};
        QTest::newRow("blue, tritanopia")
            << Vision::Tritanopia << hex(0x0000FF) << Rgb{0, 107, 150};
        QTest::newRow("orange, deuteranopia")
            << Vision::Deuteranopia << hex(0xFF8000) << Rgb{196, 174, 0};
        // The three achromatopsia rows are greys of the primary's own luminance: 0.2126 for red
        // encodes to 127, 0.7152 for green to 220, 0.0722 for blue to 76.
        QTest::newRow("red, achromatopsia")
            << Vision::Achromatopsia << hex(0xFF0000) << Rgb{127, 127, 127};
        QTest::newRow("green, achromatopsia")
            << Vision::Achromatopsia << hex(0x00FF00) << Rgb{220, 220, 220};
        QTest::newRow("blue, achromatopsia")
            << Vision::Achromatopsia << hex(0x0000FF) << Rgb{76, 76, 76};
        QTest::newRow("orange, normal") << Vision::Normal << hex(0xFF8000) << hex(0xFF8000);
    }

    void simulationShouldGiveThePublishedModelsColours()
    {
        QFETCH(Vision, vision);
        QFETCH(Rgb, color);
        QFETCH(Rgb, seen);
        const Rgb actual = simulateVision(color, vision);
        QVERIFY2(within(actual, seen, 1), qPrintable(shown(actual)));
    }

    void greysShouldLookTheSameToEveryone()
    {
        for (Vision vision : AllVisions) {
            // Steps of 17 reach both ends exactly, as 15 * 17 = 255, which makes sixteen greys
            // from black to white.
            for (int level = 0; level < 256; level += 17) {
                const Rgb grey{std::uint8_t(level), std::uint8_t(level), std::uint8_t(level)};
                const Rgb seen = simulateVision(grey, vision);
                QVERIFY2(within(seen, grey, 1), qPrintable(shown(seen)));
            }
        }
    }

    void achromatopsiaShouldKeepLuminance()
    {
        for (unsigned value : {0xFF0000u, 0x12C863u, 0x3050A0u, 0xFFFF00u}) {
            const Rgb color = hex(value);
            const Rgb seen = simulateVision(color, Vision::Achromatopsia);
            QCOMPARE(seen.red, seen.green);
            QCOMPARE(seen.green, seen.blue);
            // Equal luminance would give a ratio of 1. The grey is rounded to whole bytes, so its
            // luminance may be slightly off, and the limit leaves room for that.
            QVERIFY(contrastRatio(seen, color) < 1.02);
        }
    }

    void redAndGreenShouldMergeForRedGreenBlindness()
    {
        // A pair that is plainly apart for normal vision and hard to tell apart without red
        // or green cones.
        const Rgb red = hex(0xD03020);
        const Rgb green = hex(0x50A000);
        // Seen normally the pair has a ratio of about 1.54. The same limit of 1.3 serves both
        // checks, so the simulation has to carry the pair across it.
        QVERIFY(contrastRatioSeenWith(red, green, Vision::Normal) > 1.3);
        QVERIFY(contrastRatioSeenWith(red, green, Vision::Deuteranopia) < 1.3);
    }

    void visionNamesShouldRoundTrip()
    {
        for (Vision vision : AllVisions)
            QCOMPARE(visionNamed(visionName(vision)), std::optional<Vision>(vision));
        // An unknown name gives an empty optional, not a fallback such as normal vision.
        QCOMPARE(visionNamed("protanomaly"), std::optional<Vision>());
        QCOMPARE(visionNamed(""), std::optional<Vision>());
    }
};

// Builds a main without an application object. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(LegibilityTest)
#include "tst_legibility.moc"
