#include "GradientFill.h"
#include "OkLab.h"
#include "Palette.h"
#include "PaletteTestSupport.h"
#include "PerceptualFill.h"

#include <QTest>

#include <random>

using namespace prismoda;

namespace {

ColorSlot &at(PaletteSlots &given, int slot)
{
    return given[std::size_t(slot - 1)];
}

Rgb grey(int value)
{
    return {std::uint8_t(value), std::uint8_t(value), std::uint8_t(value)};
}

double lightness(Rgb color)
{
    return okLabFromRgb(color).L;
}

double chroma(Rgb color)
{
    return okLchFromOkLab(okLabFromRgb(color)).C;
}

// The start markers with the colours given at either end of the spectrum.
PaletteSlots spectrumFrom(Rgb low, Rgb high)
{
    PaletteSlots given;
    for (int slot = 1; slot <= SlotCount; ++slot)
        at(given, slot).marker = isFixedKeySlot(slot) ? KeyMarker : DerivedMarker;
    at(given, 3).color = low;
    at(given, 18).color = high;
    return given;
}

// The largest change of lightness that one byte step of grey gives next to this grey.
double byteWorth(Rgb greyColor)
{
    const int value = greyColor.red;
    double worth = 0;
    if (value < 255)
        worth = std::max(worth, lightness(grey(value + 1)) - lightness(grey(value)));
    if (value > 0)
        worth = std::max(worth, lightness(grey(value)) - lightness(grey(value - 1)));
    return worth;
}

} // namespace

Q_DECLARE_METATYPE(PaletteSlots)

class PerceptualFillTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldLeaveKeysBackgroundsAndMarkers_data()
    {
        QTest::addColumn<PaletteSlots>("given");
        std::mt19937 random(21);
        for (int row = 0; row < 30; ++row) {
            PaletteSlots given;
            for (int slot = 1; slot <= SlotCount; ++slot) {
                const bool key = isFixedKeySlot(slot) || random() % 3 == 0;
                at(given, slot) = ColorSlot{
                    Rgb{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())},
                    key ? KeyMarker : DerivedMarker};
            }
            QTest::addRow("random %d", row) << given;
        }
    }

    void shouldLeaveKeysBackgroundsAndMarkers()
    {
        QFETCH(PaletteSlots, given);

        PaletteSlots filled = given;
        PerceptualFill(filled);

        for (int slot = 1; slot <= SlotCount; ++slot) {
            QCOMPARE(at(filled, slot).marker, at(given, slot).marker);
            if (at(given, slot).marker == KeyMarker || slot <= 2)
                QCOMPARE(at(filled, slot).color, at(given, slot).color);
        }
        // A second fill changes nothing: every derived colour depends only on the keys.
        PaletteSlots again = filled;
        PerceptualFill(again);
        QCOMPARE(again, filled);
    }

    // Black to white: every step of lightness is the even one, 1/15, give or take the
    // lightness of one byte of grey at either end of the step, so two steps differ by at most
    // two. The designed fill, 17 bytes a step, starts with a step of 0.18.
    void blackToWhiteShouldStepEvenlyInLightness()
    {
        PaletteSlots filled = spectrumFrom(grey(0), grey(255));
        PerceptualFill(filled);

        const double even = 1.0 / 15;
        for (int slot = 4; slot <= 18; ++slot) {
            const Rgb before = at(filled, slot - 1).color;
            const Rgb after = at(filled, slot).color;
            QCOMPARE(after.green, after.red);
            QCOMPARE(after.blue, after.red);
            const double step = lightness(after) - lightness(before);
            const double worth = std::max(byteWorth(before), byteWorth(after));
            QVERIFY2(
                std::abs(step - even) <= worth,
                qPrintable(
                    QStringLiteral("slot %1: step %2, byte %3").arg(slot).arg(step).arg(worth)));
        }
    }

    // The straight line in OKLab leaves the sRGB gamut between some colours: brought back
    // at constant lightness, each slot keeps the lightness of its place on the line, to
    // within rounding to bytes.
    void shouldKeepTheLightnessOfTheLine_data()
    {
        QTest::addColumn<Rgb>("low");
        QTest::addColumn<Rgb>("high");

        QTest::newRow("blue to white") << Rgb{0, 0, 255} << Rgb{255, 255, 255};
        QTest::newRow("blue to green") << Rgb{0, 0, 255} << Rgb{0, 255, 0};
        QTest::newRow("blue to yellow") << Rgb{0, 0, 255} << Rgb{255, 255, 0};
    }

    void shouldKeepTheLightnessOfTheLine()
    {
        QFETCH(Rgb, low);
        QFETCH(Rgb, high);

        PaletteSlots filled = spectrumFrom(low, high);
        PerceptualFill(filled);

        const OkLab from = okLabFromRgb(low);
        const OkLab to = okLabFromRgb(high);
        bool leftTheGamut = false;
        for (int slot = 4; slot <= 17; ++slot) {
            const double t = (slot - 3) / 15.0;
            const OkLab line{from.L + t * (to.L - from.L), from.a + t * (to.a - from.a),
                             from.b + t * (to.b - from.b)};
            leftTheGamut = leftTheGamut || !inSrgbGamut(line);
            const double actual = lightness(at(filled, slot).color);
            // Half a byte of these colours changes L by less than 0.003.
            QVERIFY2(
                std::abs(actual - line.L) < 0.003,
                qPrintable(
                    QStringLiteral("slot %1: L %2, line %3").arg(slot).arg(actual).arg(line.L)));
        }
        QVERIFY(leftTheGamut);
    }

    // Orange to green through the bytes dims to olive in the middle, darker than either end;
    // in OKLab the lightness runs straight and the run keeps more of its colour.
    void orangeToGreenShouldNotTurnMuddy()
    {
        PaletteSlots perceptual = spectrumFrom(Rgb{255, 128, 0}, Rgb{0, 255, 0});
        PaletteSlots designed = perceptual;
        PerceptualFill(perceptual);
        GradientFill(designed);

        const double low = lightness(Rgb{255, 128, 0});
        const double high = lightness(Rgb{0, 255, 0});
        const Rgb middle = at(perceptual, 11).color;
        QVERIFY(lightness(middle) > low && lightness(middle) < high);
        QVERIFY(lightness(at(designed, 11).color) < low);

        double leastPerceptual = 1;
        double leastDesigned = 1;
        for (int slot = 4; slot <= 17; ++slot) {
            leastPerceptual = std::min(leastPerceptual, chroma(at(perceptual, slot).color));
            leastDesigned = std::min(leastDesigned, chroma(at(designed, slot).color));
        }
        QVERIFY2(
            leastPerceptual > leastDesigned + 0.005,
            qPrintable(QStringLiteral("%1 against %2").arg(leastPerceptual).arg(leastDesigned)));
    }

    // A key in the middle splits the run, on the oscilloscope as on the spectrum.
    void aKeyShouldSplitTheRun()
    {
        PaletteSlots given = spectrumFrom(grey(0), grey(255));
        at(given, 10) = ColorSlot{grey(0), KeyMarker};
        at(given, 19).color = grey(255);
        at(given, 23).color = grey(0);
        PerceptualFill(given);

        for (int slot = 4; slot <= 9; ++slot)
            QCOMPARE(at(given, slot).color, grey(0));
        for (int slot = 11; slot <= 17; ++slot)
            QVERIFY(at(given, slot).color.red > at(given, slot - 1).color.red);
        for (int slot = 20; slot <= 22; ++slot)
            QVERIFY(at(given, slot).color.red < at(given, slot - 1).color.red);
        // The middle of white to black in OKLab: L = 0.5, the grey of 99 bytes.
        QCOMPARE(at(given, 21).color, grey(99));
    }
};

QTEST_APPLESS_MAIN(PerceptualFillTest)
#include "tst_perceptualfill.moc"
