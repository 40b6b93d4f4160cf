/*
 * Checks the conversions between sRGB bytes, linear light, OKLab and OKLCh, then the gamut mapping
 * and the colour distance built on them. Published values pin each direction separately, because a
 * round trip alone would also pass if both directions shared the same mistake. The gamut tests
 * start from colours proved to be outside sRGB, map them and look at the result in polar form,
 * where lightness, chroma and hue can be judged one by one. Two helpers supply the sRGB encoding
 * and the hue comparison independently of the code under test.
 */
#include "Legibility.h"
#include "OkLab.h"
#include "PaletteTestSupport.h"

#include <QTest>

#include <cmath>

using namespace prismoda;

namespace {

// Red is in the top byte of 0xRRGGBB: 0x008000 gives 0, 128 and 0.
Rgb hex(unsigned value)
{
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

// The sRGB transfer curve for values in 0 to 1, left unrounded so that errors smaller than a byte
// stay visible.
double encoded(double linear)
{
    // Values at or below the threshold, slightly negative ones included, take the straight part,
    // so pow does not get a negative base, which would give NaN.
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// Hues are degrees on a circle, so the shorter way round counts: 359 and 1 are 358 apart by
// subtraction, and min(358, 2) gives 2. The fmod brings differences of a full turn or more back
// below 360 first.
double hueDistance(double first, double second)
{
    const double apart = std::fmod(std::abs(first - second), 360.0);
    return std::min(apart, 360 - apart);
}

} // namespace

class OkLabTest : public QObject
{
    Q_OBJECT

private slots:
    // The values that CSS Color 4 and its conformance tests give for these sRGB colours
    // (oklab(51.975% -0.1403 0.10768) for #008000, for instance), to their printed precision.
    void shouldMatchPublishedValues_data()
    {
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");

        QTest::newRow("white") << hex(0xFFFFFF) << 1.0 << 0.0 << 0.0;
        QTest::newRow("black") << hex(0x000000) << 0.0 << 0.0 << 0.0;
        QTest::newRow("red") << hex(0xFF0000) << 0.62796 << 0.22486 << 0.12585;
        QTest::newRow("lime") << hex(0x00FF00) << 0.86644 << -0.23389 << 0.17950;
        QTest::newRow("blue") << hex(0x0000FF) << 0.45201 << -0.03246 << -0.31153;
        QTest::newRow("green") << hex(0x008000) << 0.51975 << -0.1403 << 0.10768;
    }

    void shouldMatchPublishedValues()
    {
        QFETCH(Rgb, color);
        QFETCH(double, L);
        QFETCH(double, a);
        QFETCH(double, b);

        const OkLab lab = okLabFromRgb(color);

        // An absolute limit, since QCOMPARE compares doubles relative to their size and a tiny
        // residue against the expected 0.0 of white or black would fail.
        QVERIFY2(std::abs(lab.L - L) < 2e-4, qPrintable(QString::number(lab.L, 'f', 6)));
        QVERIFY2(std::abs(lab.a - a) < 2e-4, qPrintable(QString::number(lab.a, 'f', 6)));
        QVERIFY2(std::abs(lab.b - b) < 2e-4, qPrintable(QString::number(lab.b, 'f', 6)));
    }

    // The other way, as the conformance tests give it: oklch(50% 0.2 0) is
    // rgb(70.492% 2.351% 37.073%) and oklch(80% 0.15 160) is rgb(32.022% 85.805% 61.147%).
    void shouldConvertPublishedOkLchToSrgb_data()
    {
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        // The bytes are the three fractions times 255, rounded: 0.70492 gives 179.75 and so 180,
        // 0.02351 gives 6, 0.37073 gives 94.54 and so 95.
        QTest::addColumn<Rgb>("bytes");

        QTest::newRow("purple-red")
            << 0.5 << 0.2 << 0.0 << 0.70492 << 0.02351 << 0.37073 << Rgb{180, 6, 95};
        QTest::newRow("green-teal")
            << 0.8 << 0.15 << 160.0 << 0.32022 << 0.85805 << 0.61147 << Rgb{82, 219, 156};
    }

    void shouldConvertPublishedOkLchToSrgb()
    {
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(double, h);
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QFETCH(Rgb, bytes);

        const OkLab lab = okLabFromOkLch({L, C, h});
        const LinearRgb linear = linearFromOkLab(lab);

        // Both colours must count as inside the gamut, so that the bytes below come from plain
        // conversion and not from a reduced chroma.
        QVERIFY(inSrgbGamut(lab));
        // Compared before rounding, as the bytes alone would hide an error of up to half a unit.
        // On failure the message shows the linear value, not the encoded one.
        QVERIFY2(std::abs(encoded(linear.red) - red) < 2e-4,
                 qPrintable(QString::number(linear.red)));
        QVERIFY2(std::abs(encoded(linear.green) - green) < 2e-4,
                 qPrintable(QString::number(linear.green)));
        QVERIFY2(std::abs(encoded(linear.blue) - blue) < 2e-4,
                 qPrintable(QString::number(linear.blue)));
        QCOMPARE(rgbFromOkLab(lab), bytes);
    }

    void okLchShouldGiveHueAndChroma()
    {
        // Follows from the table's values for red: the root of 0.22486² + 0.12585² is 0.2577, and
        // the angle of that point is 29.23 degrees.
        const OkLch red = okLchFromOkLab(okLabFromRgb(hex(0xFF0000)));
        QVERIFY(std::abs(red.C - 0.2577) < 2e-4);
        QVERIFY(std::abs(red.h - 29.23) < 0.02);

        // Both a and b are negative for blue, where atan2 gives about -95.95 degrees; the hue is
        // expected as its positive equivalent, 264.05.
        const OkLch blue = okLchFromOkLab(okLabFromRgb(hex(0x0000FF)));
        QVERIFY(std::abs(blue.h - 264.05) < 0.02);
    }

    // Every byte colour converts to OKLab and back to the same bytes, through OKLCh as well.
    void shouldRoundTripBytes()
    {
        int checked = 0;
        // Each channel runs 0, 5, ... 250 and then 251 to 255 one by one. That makes 56 values,
        // 175616 colours in total, with the top end covered closely.
        for (int red = 0; red < 256; red += red < 250 ? 5 : 1) {
            for (int green = 0; green < 256; green += green < 250 ? 5 : 1) {
                for (int blue = 0; blue < 256; blue += blue < 250 ? 5 : 1) {
                    const Rgb color{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
                    const OkLab lab = okLabFromRgb(color);
                    // Many of these colours lie on the very edge, with a channel at 0 or 255, and
                    // must still count as inside after the floating-point round trip.
                    QVERIFY(inSrgbGamut(lab));
                    // The plain comparison comes first so that QCOMPARE, which is there to print
                    // both colours, runs just on a mismatch.
                    if (rgbFromOkLab(lab) != color)
                        QCOMPARE(rgbFromOkLab(lab), color);
                    if (rgbFromOkLab(okLabFromOkLch(okLchFromOkLab(lab))) != color)
                        QCOMPARE(rgbFromOkLab(okLabFromOkLch(okLchFromOkLab(lab))), color);
                    ++checked;
                }
            }
        }
        // The stepped loops skip many greys, so the full grey axis is tested here. A grey has no
        // colour direction, so a and b must vanish.
        for (int value = 0; value < 256; ++value) {
            const Rgb grey{std::uint8_t(value), std::uint8_t(value), std::uint8_t(value)};
            QCOMPARE(rgbFromOkLab(okLabFromRgb(grey)), grey);
            QVERIFY(std::abs(okLabFromRgb(grey).a) < 1e-6);
            QVERIFY(std::abs(okLabFromRgb(grey).b) < 1e-6);
        }
        // Guards the loops themselves: a changed step that skipped most colours would otherwise
        // pass unnoticed.
        QVERIFY(checked > 100000);
    }

    // Out of gamut: the lightness and hue stay, the chroma shrinks to the edge of the gamut.
    void gamutMappingShouldKeepLightnessAndHue_data()
    {
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("h");

        // Six lightnesses by eight hues, all with a chroma of 0.4, from nearly black to nearly
        // white.
        for (double L : {0.02, 0.3, 0.5, 0.7, 0.9, 0.99}) {
            for (int h = 0; h < 360; h += 45)
                QTest::addRow("L %.2f, h %d", L, h) << L << 0.4 << double(h);
        }
        QTest::newRow("display-p3 green") << 0.84883 << 0.36853 << 145.645;
    }

    void gamutMappingShouldKeepLightnessAndHue()
    {
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(double, h);

        const OkLab original = okLabFromOkLch({L, C, h});
        // A precondition of the rest: for a colour already inside, the check below that chroma
        // shrank would make no sense.
        QVERIFY(!inSrgbGamut(original));

        const OkLab mapped = gamutMapped(original);
        const OkLch polar = okLchFromOkLab(mapped);

        QVERIFY(inSrgbGamut(mapped));
        QVERIFY(std::abs(polar.L - L) < 1e-9);
        QVERIFY(polar.C < C);
        // At almost no chroma the angle is numerical noise, so hue is compared just where it means
        // something, and round the circle, as 0 may come back as nearly 360.
        QVERIFY2(polar.C < 1e-9 || hueDistance(polar.h, h) < 1e-6,
                 qPrintable(QString::number(polar.h)));
        // On the edge: a little more chroma leaves the gamut.
        QVERIFY(!inSrgbGamut(okLabFromOkLch({L, polar.C + 1e-4, h})));

        // Rounding moves it by at most half a byte in each channel; near black that is a lot
        // in OKLab, so check it in linear light.
        const Rgb rounded = rgbFromOkLab(original);
        const LinearRgb edge = linearFromOkLab(mapped);
        // The bytes come from the unmapped colour, so this also shows that rgbFromOkLab lands on
        // the same edge as gamutMapped. Rounding to nearest is off by 0.5 at most; 1e-6 takes up
        // floating-point error.
        QVERIFY(std::abs(encoded(edge.red) * 255 - rounded.red) <= 0.5 + 1e-6);
        QVERIFY(std::abs(encoded(edge.green) * 255 - rounded.green) <= 0.5 + 1e-6);
        QVERIFY(std::abs(encoded(edge.blue) * 255 - rounded.blue) <= 0.5 + 1e-6);
    }

    void gamutMappingShouldLeaveInsideAlone()
    {
        const OkLab inside = okLabFromOkLch({0.6, 0.1, 200});
        const OkLab mapped = gamutMapped(inside);
        QCOMPARE(mapped.L, inside.L);
        QCOMPARE(mapped.a, inside.a);
        QCOMPARE(mapped.b, inside.b);
    }

    void gamutMappingShouldClampLightness()
    {
        // Beyond either end of the lightness scale the result is plain white or black, and the a
        // and b given here leave no tint.
        QCOMPARE(rgbFromOkLab({1.2, 0.1, -0.1}), hex(0xFFFFFF));
        QCOMPARE(rgbFromOkLab({-0.1, 0.1, 0.1}), hex(0x000000));
    }

    void deltaEOKShouldBeTheEuclideanDistance()
    {
        // Black and white differ in lightness alone, from 0 to 1, so their distance is 1.
        QVERIFY(std::abs(deltaEOK(hex(0x000000), hex(0xFFFFFF)) - 1) < 1e-6);
        QCOMPARE(deltaEOK(OkLab{0.5, 0.1, 0.0}, OkLab{0.5, 0.1, 0.0}), 0.0);
        // A 3-4-5 triangle: differences of 0.3 in L and 0.4 in a give a distance of 0.5.
        QVERIFY(std::abs(deltaEOK(OkLab{0.2, 0.0, 0.0}, OkLab{0.5, 0.4, 0.0}) - 0.5) < 1e-12);
        QCOMPARE(deltaEOK(hex(0x336699), hex(0xCC8844)), deltaEOK(hex(0xCC8844), hex(0x336699)));
    }
};

QTEST_APPLESS_MAIN(OkLabTest)
#include "tst_oklab.moc"
