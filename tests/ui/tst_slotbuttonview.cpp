#include "Palette.h"
#include "SlotButtonView.h"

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
        QTest::addColumn<QString>("description");

        QTest::newRow("white bar on black")
            << Rgb{0, 0, 0} << 3 << Rgb{255, 255, 255}
            << "Spectrum 3 - key - #FFFFFF - 21.0:1 against the background";
        QTest::newRow("exactly legible")
            << Rgb{255, 255, 255} << 19 << Rgb{0x94, 0x94, 0x94}
            << "Oscilloscope 19 - key - #949494 - 3.0:1 against the background";
        QTest::newRow("just below, though it rounds to 3.0")
            << Rgb{255, 255, 255} << 19 << Rgb{0x95, 0x95, 0x95}
            << "Oscilloscope 19 - key - #959595 - 3.0:1 against the background, hard to see";
        QTest::newRow("dark grey trace on black")
            << Rgb{0, 0, 0} << 23 << Rgb{0x33, 0x33, 0x33}
            << "Oscilloscope 23 - key - #333333 - 1.7:1 against the background, hard to see";
        QTest::newRow("the grid too")
            << Rgb{0, 0, 0} << 2 << Rgb{0x40, 0x40, 0x60}
            << "Background 2 - key - #404060 - 2.1:1 against the background, hard to see";
        QTest::newRow("the background itself")
            << Rgb{0, 0, 0} << 1 << Rgb{0, 0, 0} << "Background 1 - key - #000000";
    }

    void shouldGiveTheContrastAgainstTheBackground()
    {
        QFETCH(Rgb, background);
        QFETCH(int, slot);
        QFETCH(Rgb, color);
        QFETCH(QString, description);

        PaletteColors colors;
        colors.fill(Rgb{128, 128, 128});
        colors[0] = background;
        colors[std::size_t(slot - 1)] = color;
        Palette palette;
        palette.LoadAll(colors);
        QCOMPARE(slotDescription(palette, slot), description);
    }
};

QTEST_APPLESS_MAIN(SlotButtonViewTest)
#include "tst_slotbuttonview.moc"
