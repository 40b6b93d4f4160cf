/*
 * Paints swatch strips into a transparent image and compares single pixels with a second,
 * independent calculation of where each swatch, frame and gap lies. The data rows vary group
 * sizes, swatch width, gap and frame. Two further tests check that empty groups leave the image
 * alone and that the palette's slots split into groups of 2, 16 and 5 without changing order.
 */
#include "SwatchStrip.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QColor Frame(90, 90, 90);
// Fully transparent, whereas the swatches and the frame are opaque, so a pixel that was painted by
// mistake can't pass for an untouched one.
const QRgb Untouched = qRgba(0, 0, 0, 0);

// Steps of 47 share no factor with 360, so no hue repeats within a test and a swatch painted in a
// neighbour's place shows up. Index 8 gives hue 376 % 360 = 16 and value 120 + 104 = 224; the
// value stays within 120 to 239.
QColor colorNumber(int index)
{
    return QColor::fromHsv((index * 47) % 360, 200, 120 + (index * 13) % 120);
}

} // namespace

class SwatchStripTest : public QObject
{
    Q_OBJECT

private slots:
    // Every pixel of the row through the middle and of the top and bottom rows: each swatch
    // covers exactly its place, the gaps and the outside keep what was there.
    void shouldPaintEverySwatchInItsPlace_data()
    {
        QTest::addColumn<QList<int>>("groupSizes");
        QTest::addColumn<int>("swatchWidth");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("framed");

        QTest::newRow("one swatch") << QList<int>{1} << 12 << 0 << false;
        QTest::newRow("a row without gaps") << QList<int>{5} << 10 << 0 << false;
        QTest::newRow("groups with gaps") << QList<int>{2, 3, 1} << 10 << 4 << false;
        QTest::newRow("the slot groups") << QList<int>{2, 16, 5} << 24 << 8 << false;
        QTest::newRow("framed") << QList<int>{4} << 10 << 0 << true;
        QTest::newRow("framed in groups") << QList<int>{2, 2} << 6 << 3 << true;
    }

    void shouldPaintEverySwatchInItsPlace()
    {
        QFETCH(QList<int>, groupSizes);
        QFETCH(int, swatchWidth);
        QFETCH(int, gap);
        QFETCH(bool, framed);

        QList<QList<QColor>> groups;
        // Each swatch's left edge and colour, worked out apart from the painting.
        QList<std::pair<int, QColor>> swatches;
        // Away from the corner, so that there are pixels to the left of and above the strip to
        // check.
        const QPoint origin(3, 2);
        int index = 0;
        for (int g = 0; g < groupSizes.size(); ++g) {
            QList<QColor> group;
            for (int i = 0; i < groupSizes[g]; ++i, ++index) {
                group << colorNumber(index);
                // index runs on across the groups while g counts the gaps passed. With groups 2,
                // 3, 1, width 10 and gap 4, the second group starts at 3 + 2 * 10 + 4 = 27.
                swatches << std::pair{origin.x() + index * swatchWidth + g * gap, group.last()};
            }
            groups << group;
        }
        const int height = 9;
        // index is now the total number of swatches, and n groups have n - 1 gaps between them: 6
        // * 10 + 2 * 4 = 68 for the same row.
        const QRect area(origin, QSize(index * swatchWidth + int(groupSizes.size() - 1) * gap,
                                       height));
        // QRect's right() and bottom() are the last pixels inside, so this leaves three columns
        // and two rows free beyond the area.
        QImage image(area.right() + 4, area.bottom() + 3, QImage::Format_ARGB32);
        image.fill(Untouched);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&image);
            paintSwatchStrip(painter, area, groups, gap, framed ? QPen(Frame) : QPen(Qt::NoPen));
        }

        const auto expected = [&](int x, int y) -> QRgb {
            if (!area.contains(x, y))
                return Untouched;
            for (const auto &[left, color] : swatches) {
                // The right edge is exclusive: the pixel at left + swatchWidth belongs to the next
                // swatch or to a gap.
                if (x < left || x >= left + swatchWidth)
                    continue;
                const bool edge = x == left || x == left + swatchWidth - 1 || y == area.top() ||
                                  y == area.bottom();
                return (framed && edge ? Frame : color).rgba();
            }
            // Inside the area but in no swatch, hence in a gap.
            return Untouched;
        };
        for (const int y : {area.top() - 1, area.top(), area.center().y(), area.bottom(),
                            area.bottom() + 1}) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(image.pixel(x, y) == expected(x, y),
                         qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(image.pixel(x, y), 8, 16)
                                        .arg(expected(x, y), 8, 16)));
            }
        }
    }

    void shouldPaintNothingWithoutColours()
    {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Untouched);
        {
            QPainter painter(&image);
            // Two empty groups still have a gap between them and a visible pen is given, yet not
            // even a frame may appear.
            paintSwatchStrip(painter, image.rect(), {{}, {}}, 4, QPen(Frame));
        }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), Untouched);
    }

    void shouldGroupTheSlotsAsTheDisplayDoes()
    {
        prismoda::PaletteColors colors;
        // Slot s gets (s, 99 + s, 7), different for each slot, so a swapped or shifted slot is
        // noticed.
        for (std::size_t i = 0; i < colors.size(); ++i)
            colors[i] = prismoda::Rgb{std::uint8_t(i + 1), std::uint8_t(100 + i), 7};
        const QList<QList<QColor>> groups = slotGroupColors(colors);
        // A wrong count ends the test here, before groups[2] could be read out of range.
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[0].size(), 2);
        QCOMPARE(groups[1].size(), 16);
        QCOMPARE(groups[2].size(), 5);
        QCOMPARE(groups[0] + groups[1] + groups[2], slotColors(colors));
        for (int slot = 1; slot <= prismoda::SlotCount; ++slot)
            QCOMPARE(slotColors(colors)[slot - 1], QColor(slot, 99 + slot, 7));
    }
};

QTEST_MAIN(SwatchStripTest)
#include "tst_swatchstrip.moc"
