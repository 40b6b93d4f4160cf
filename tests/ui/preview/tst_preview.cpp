/*
 * Checks the preview's picture pixel by pixel and the window that animates it. The helpers work
 * out from the scene's geometry which palette slot each pixel must show, and compare images drawn
 * by renderImage into a kept image with the same frames painted whole by paintFrame. The window
 * tests then cover repaints, pausing, palette changes, sizes and visibility. Failed checks return
 * only from the helper they stand in, so a caller has to ask QTest::currentTestFailed() before it
 * goes on.
 */
#include "ExposedWindow.h"
#include "PreviewScene.h"
#include "PreviewTestSupport.h"
#include "PreviewWindow.h"
#include "SyntheticSignal.h"
#include "WaylandSkip.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

// Lets both types serve as columns of test data, which QtTest stores as metatypes.
Q_DECLARE_METATYPE(prismoda::Vision)
Q_DECLARE_METATYPE(prismoda::PaletteColors)

namespace {

using prismoda::PaletteColors;
using prismoda::Rgb;
using prismoda::Vision;

// The colour bands of a bar, which take slots 3 to 18 from top to bottom.
constexpr int BandCount = 16;

// The same colours on other slots, so no slot keeps its colour.
PaletteColors rotatedColors()
{
    PaletteColors colors = distinctColors();
    // Slot 1 takes the colour of slot 6, and so on around the end. As the colours are all
    // different and 5 is less than their number, each slot changes.
    std::rotate(colors.begin(), colors.begin() + 5, colors.end());
    return colors;
}

// Distinct colours with two bands and a trace close to the background, so they are marked.
PaletteColors markedColors()
{
    PaletteColors colors = distinctColors();
    const Rgb background = colors[0];
    // Slots 7 and 12 are bands and 21 is the trace of age 2. With the background at (7, 250, 13)
    // they become (9, 250, 14).
    for (const int slot : {7, 12, 21})
        colors[std::size_t(slot - 1)] = Rgb{std::uint8_t(background.red + 2), background.green,
                                            std::uint8_t(background.blue + 1)};
    return colors;
}

// Slots count from 1 and the palette's entries from 0, so slot 1, the background, is entry 0.
QColor colorOf(const PaletteColors &colors, int slot)
{
    const Rgb rgb = colors.at(std::size_t(slot - 1));
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor pixelAt(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// The band of a row offset within a column of the given height: band b starts at b * h / 16.
int expectedBand(int offset, int height)
{
    // Integer division rounds the starts down. At a height of 100, band 1 starts at 6 and band 2
    // at 12, so offset 11 is in band 1. An offset past the end stays in the last band, 15.
    int band = 0;
    while (band + 1 < BandCount && (band + 1) * height / BandCount <= offset)
        ++band;
    return band;
}

// A grid row lies at the start of each band, so the top row of the analyser is one as well.
bool isGridRow(QSize size, int y)
{
    const QRect area = PreviewScene::analyserRect(size);
    for (int band = 0; band < BandCount; ++band) {
        if (y == area.top() + band * area.height() / BandCount)
            return true;
    }
    return false;
}

// Whether a stroke of the polyline may cover the pixel at point: a thick trace reaches its
// thickness from the line, rounding to pixels another half pixel.
bool isNear(const QPolygon &line, QPoint point)
{
    // Deliberately generous: pixels it rules out are skipped by the checks, while a reach too
    // small would make them expect a colour that a trace has covered.
    constexpr double Reach = PreviewScene::TraceThickness + 0.5;
    const QPointF p(point);
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF a(line.at(i));
        const QPointF b(line.at(i + 1));
        const QPointF along = b - a;
        const double length = QPointF::dotProduct(along, along);
        // The place of the nearest point along the segment, held between its ends. From (0, 0) to
        // (10, 0), the point (12, 1) gives 1.2, held to 1, and so a distance of about 2.24. A
        // segment without length counts as its single point, which avoids dividing by zero.
        const double t =
            length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, along) / length, 0.0, 1.0);
        const QPointF gap = p - (a + t * along);
        if (std::hypot(gap.x(), gap.y()) <= Reach)
            return true;
    }
    return false;
}

// The traces of a frame, newest first.
QList<QPolygon> tracesOf(QSize size, qint64 frame)
{
    QList<QPolygon> traces;
    // The index in the list is the age. Close to frame 0 this asks for traces of negative frames,
    // which the scene has to accept.
    for (int age = 0; age < PreviewScene::TraceCount; ++age)
        traces.append(PreviewScene::trace(size, frame - age));
    return traces;
}

bool nearTraces(const QList<QPolygon> &traces, int oldestAge, QPoint point)
{
    // Includes oldestAge itself: checkOlderTrace passes age - 1 to ask about newer traces only,
    // the background check passes the last age to ask about all of them.
    for (int age = 0; age <= oldestAge; ++age) {
        if (isNear(traces.at(age), point))
            return true;
    }
    return false;
}

void checkBars(const QImage &image, const PaletteColors &colors, qint64 frame)
{
    const QSize size = image.size();
    const QRect area = PreviewScene::analyserRect(size);
    // With fewer rows than bands, some bands would share a start and have no row of their own.
    QVERIFY(area.height() >= BandCount);
    for (int bar = 0; bar < PreviewScene::BarCount; ++bar) {
        const QRect column = PreviewScene::columnRect(size, bar);
        const QRect filled = barRect(size, frame, bar);
        // Also holds for a bar of height 0: its rectangle then starts one row below the area, so
        // its bottom is still the area's last row.
        QCOMPARE(filled.bottom(), area.bottom());
        QCOMPARE(filled.left(), column.left());
        QCOMPARE(filled.right(), column.right());
        QVERIFY(filled.height() >= 0 && filled.height() <= area.height());
        // A bar without height has no top or bottom pixel to look at.
        if (!filled.isEmpty()) {
            const int topBand = expectedBand(filled.top() - area.top(), area.height());
            QCOMPARE(PreviewScene::bandAt(size, filled.top()), topBand);
            for (const int x : {column.left(), column.center().x(), column.right()}) {
                QCOMPARE(pixelAt(image, x, filled.top()), colorOf(colors, 3 + topBand));
                // Bands are fixed to the column and not stretched to the bar, so the lowest row of
                // any visible bar is in the last band, slot 18.
                QCOMPARE(pixelAt(image, x, filled.bottom()), colorOf(colors, 18));
            }
        }
        // Every row of the column: a band's colour inside the bar, grid or background above.
        const int x = column.center().x();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QColor expected;
            // Inside the bar the band's colour covers the grid; the grid row shows only above the
            // bar.
            if (y >= filled.top() && !filled.isEmpty())
                expected = colorOf(colors, 3 + expectedBand(y - area.top(), area.height()));
            else
                expected = colorOf(colors, isGridRow(size, y) ? 2 : 1);
            // Compared by hand so that a failure names the bar and the row, which QCOMPARE alone
            // would not tell.
            if (pixelAt(image, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("bar %1, row %2: %3, expected %4")
                                     .arg(bar)
                                     .arg(y)
                                     .arg(pixelAt(image, x, y).name(), expected.name())));
        }
    }
}

void checkNewestTrace(const QImage &image, const PaletteColors &colors, qint64 frame)
{
    const QPolygon trace = PreviewScene::trace(image.size(), frame);
    QCOMPARE(trace.size(), PreviewScene::SampleCount);
    // The scope without its frame of one pixel. Vertices must lie within it, as checkBackgrounds
    // expects the frame in the grid colour all the way round.
    const QRect inside = PreviewScene::scopeRect(image.size()).adjusted(1, 1, -1, -1);
    for (const QPoint &point : trace) {
        QVERIFY(inside.contains(point));
        // No other trace may hide the newest one, so all its vertices show slot 19, even where
        // older traces cross.
        QCOMPARE(pixelAt(image, point.x(), point.y()), colorOf(colors, 19));
    }
}

// The vertices of an older trace that no newer trace can cover show its own colour.
void checkOlderTrace(const QImage &image, const PaletteColors &colors, qint64 frame, int age)
{
    const QList<QPolygon> traces = tracesOf(image.size(), frame);
    int seen = 0;
    for (const QPoint &point : traces.at(age)) {
        // Vertices close to a newer trace may be covered, so their colour proves nothing either
        // way.
        if (nearTraces(traces, age - 1, point))
            continue;
        ++seen;
        QCOMPARE(pixelAt(image, point.x(), point.y()), colorOf(colors, 19 + age));
    }
    // Without this count the check would pass without having compared a single pixel.
    QVERIFY2(seen > 0, "every vertex of the older trace lies under a newer one");
}

void checkBackgrounds(const QImage &image, const PaletteColors &colors, qint64 frame)
{
    const QSize size = image.size();
    const QColor background = colorOf(colors, 1);
    const QColor grid = colorOf(colors, 2);
    const QRect area = PreviewScene::analyserRect(size);
    const QRect scope = PreviewScene::scopeRect(size);
    QVERIFY(area.top() > 0 && area.left() > 0);
    // Leaves at least one free row between the two areas. With the analyser ending at 100 and the
    // scope starting at 102, the probe below lands on row 101.
    QVERIFY(scope.top() > area.bottom() + 1);

    QCOMPARE(pixelAt(image, 0, 0), background);
    QCOMPARE(pixelAt(image, size.width() - 1, size.height() - 1), background);
    QCOMPARE(pixelAt(image, size.width() / 2, (area.bottom() + scope.top()) / 2), background);

    // The gaps between bars show the grid rows on the background.
    for (int bar = 0; bar + 1 < PreviewScene::BarCount; ++bar) {
        const int from = PreviewScene::columnRect(size, bar).right() + 1;
        const int to = PreviewScene::columnRect(size, bar + 1).left() - 1;
        // Neighbouring bars must have at least one column of pixels between them, or the loop
        // below would check nothing.
        QVERIFY(from <= to);
        for (int x = from; x <= to; ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                QCOMPARE(pixelAt(image, x, y), isGridRow(size, y) ? grid : background);
        }
    }

    // The oscilloscope's frame: traces stay inside it.
    for (int x = scope.left(); x <= scope.right(); ++x) {
        QCOMPARE(pixelAt(image, x, scope.top()), grid);
        QCOMPARE(pixelAt(image, x, scope.bottom()), grid);
    }
    for (int y = scope.top(); y <= scope.bottom(); ++y) {
        QCOMPARE(pixelAt(image, scope.left(), y), grid);
        QCOMPARE(pixelAt(image, scope.right(), y), grid);
    }

    // Grid lines and open background inside the oscilloscope, where no trace comes near.
    const QList<int> gridColumns = PreviewScene::scopeGridColumns(size);
    const QList<QPolygon> traces = tracesOf(size, frame);
    QVERIFY(gridColumns.size() >= 3);
    int gridSeen = 0;
    int backgroundSeen = 0;
    for (const int x : gridColumns) {
        QVERIFY(x > scope.left() + 1 && x < scope.right() - 1);
        for (int y = scope.top() + 1; y < scope.bottom(); ++y) {
            // A trace may cover the grid here, so only points out of reach of the traces of all
            // ages are compared.
            if (nearTraces(traces, PreviewScene::TraceCount - 1, QPoint(x, y)))
                continue;
            ++gridSeen;
            QCOMPARE(pixelAt(image, x, y), grid);
            // Two pixels to the right of a grid line, a point should be open background, unless
            // another grid column, a trace or a grid row goes through it. Those cases are left out
            // below.
            const QPoint beside(x + 2, y);
            if (gridColumns.contains(beside.x()) ||
                nearTraces(traces, PreviewScene::TraceCount - 1, beside))
                continue;
            bool onGridRow = false;
            // The horizontal grid lines lie at one, two and three quarters of the scope's height.
            for (int i = 1; i < 4; ++i)
                onGridRow = onGridRow || beside.y() == scope.top() + i * scope.height() / 4;
            if (onGridRow)
                continue;
            ++backgroundSeen;
            QCOMPARE(pixelAt(image, beside.x(), beside.y()), background);
        }
    }
    // Both counts must be above zero, or traces could have hidden every point and the loop would
    // have proved nothing.
    QVERIFY(gridSeen > 0);
    QVERIFY(backgroundSeen > 0);
}

// Runs the checks one after the other and stops at the first that fails. The image must show this
// very frame in these colours, since the expected bars and traces are worked out anew from the
// frame number.
void checkFrame(const QImage &image, const PaletteColors &colors, qint64 frame)
{
    checkBars(image, colors, frame);
    if (QTest::currentTestFailed())
        return;
    checkNewestTrace(image, colors, frame);
    if (QTest::currentTestFailed())
        return;
    for (int age = 1; age < PreviewScene::TraceCount; ++age) {
        checkOlderTrace(image, colors, frame, age);
        if (QTest::currentTestFailed())
            return;
    }
    checkBackgrounds(image, colors, frame);
}

// The frame painted with the painter's primitives, as at any scale, without a kept image.
QImage paintedFrame(const PreviewScene &scene, QSize size, qint64 frame)
{
    // A new QImage holds undefined pixels, so paintFrame has to cover the whole area itself; a
    // pixel it leaves out shows up as a difference.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    scene.paintFrame(painter, size, frame);
    return image;
}

// Fails on the first pixel where the images differ.
void compareFrames(const QImage &actual, const QImage &expected, const QString &what)
{
    // The sizes have to agree first, as the loops read both images with the coordinates of the
    // first.
    QCOMPARE(actual.size(), expected.size());
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(
                    QStringLiteral("%1: pixel (%2, %3) is %4, expected %5")
                        .arg(what)
                        .arg(x)
                        .arg(y)
                        .arg(pixelAt(actual, x, y).name(), pixelAt(expected, x, y).name())));
        }
    }
}

void clickWith(PreviewWindow &window, Qt::MouseButton button)
{
    QWidget *canvas = window.canvas();
    // The click goes to the canvas and not to the window, at its centre and so well away from the
    // menu bar.
    QTest::mouseClick(canvas, button, {}, canvas->rect().center());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints while it is being
        // counted.
        return false;
    }
};

// Keeps the region of each paint event a widget receives.
class PaintRecorder : public QObject
{
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The cast is valid because of the type check before it. The region is copied, as the
        // event does not outlive its delivery.
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

} // namespace

// QtTest calls a slot ending in _data before the test of the same name and then runs that test
// once for each row.
class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void sceneFramePixels_data();
    void sceneFramePixels();
    void tallBarShowsEveryBand_data();
    void tallBarShowsEveryBand();
    void tallestBarHoldsStrongestTone_data();
    void tallestBarHoldsStrongestTone();
    void barsMoveWithTheSignal();
    void frameIsReproducible_data();
    void frameIsReproducible();
    void keptFramesMatchPaintedFrames_data();
    void keptFramesMatchPaintedFrames();
    void keptFramesOfRealSoundMatchPaintedFrames();
    void realSoundDrawsItsLevelsAndSamples();
    void keptFrameFollowsChanges_data();
    void keptFrameFollowsChanges();
    void shownFrameFollowsChanges_data();
    void shownFrameFollowsChanges();
    void eachFrameRepaintsOnlyWhatMoves();
    void pausedWindowShowsItsFrame();
    void paletteChangeReachesNextFrame();
    void windowIsSeparateAndResizable();
    void timerFollowsVisibilityAndPause_data();
    void timerFollowsVisibilityAndPause();
};

// The sizes include the smallest canvas the window allows and an odd one where the divisions leave
// remainders. The high frame number shows that a frame can be asked for directly, without drawing
// those before it.
void PreviewTest::sceneFramePixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qint64>("frame");
    QTest::newRow("default size, frame 0") << QSize(480, 320) << qint64(0);
    QTest::newRow("default size, frame 17") << QSize(480, 320) << qint64(17);
    QTest::newRow("default size, frame 150") << QSize(480, 320) << qint64(150);
    QTest::newRow("smallest, frame 77") << QSize(200, 140) << qint64(77);
    QTest::newRow("odd size, frame 231") << QSize(641, 413) << qint64(231);
    QTest::newRow("large, frame 1000003") << QSize(1200, 800) << qint64(1000003);
}

void PreviewTest::sceneFramePixels()
{
    QFETCH(QSize, size);
    QFETCH(qint64, frame);
    const PaletteColors colors = distinctColors();
    // A scene that has drawn nothing before, so this tests the first image without help from an
    // earlier one.
    const QImage image = PreviewScene(colors).renderImage(size, frame);
    QCOMPARE(image.size(), size);
    checkFrame(image, colors, frame);
}

void PreviewTest::tallBarShowsEveryBand_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("default") << QSize(480, 320);
    QTest::newRow("smallest") << QSize(200, 140);
    QTest::newRow("odd") << QSize(641, 413);
}

void PreviewTest::tallBarShowsEveryBand()
{
    QFETCH(QSize, size);
    const int full = PreviewScene::analyserRect(size).height();
    qint64 frame = -1;
    int bar = -1;
    // Looks for the first bar that fills its whole column. The test on bar in both loops ends the
    // search at once, so frame and bar belong together.
    for (qint64 f = 0; f < 300 && bar < 0; ++f) {
        for (int b = 0; b < PreviewScene::BarCount && bar < 0; ++b) {
            if (barHeight(size, f, b) == full) {
                frame = f;
                bar = b;
            }
        }
    }
    QVERIFY2(bar >= 0, "no bar reaches the top of its column");

    const PaletteColors colors = distinctColors();
    const QImage image = PreviewScene(colors).renderImage(size, frame);
    const QRect column = PreviewScene::columnRect(size, bar);
    QList<QColor> runs;
    for (int y = column.top(); y <= column.bottom(); ++y) {
        const QColor color = pixelAt(image, column.center().x(), y);
        // Rows of one colour in a row count once. A full bar hides the grid, so exactly the 16
        // band colours must remain, in order from slot 3 to slot 18; this relies on the colours
        // being distinct.
        if (runs.isEmpty() || runs.last() != color)
            runs.append(color);
    }
    QList<QColor> expected;
    for (int slot = 3; slot <= 18; ++slot)
        expected.append(colorOf(colors, slot));
    QCOMPARE(runs, expected);
}

void PreviewTest::tallestBarHoldsStrongestTone_data()
{
    QTest::addColumn<qint64>("frame");
    for (const qint64 frame : {0, 13, 45, 150, 299, 4321})
        QTest::addRow("frame %lld", static_cast<long long>(frame)) << frame;
}

// An independent transform of the signal finds the strongest frequency; its bar is the tallest.
void PreviewTest::tallestBarHoldsStrongestTone()
{
    QFETCH(qint64, frame);
    const auto samples = SyntheticSignal::samples(frame);
    const int count = int(samples.size());
    int strongest = 0;
    double strongestMagnitude = -1;
    // Sums each bin directly and so shares no code with the transform behind the bars. Bin 0, the
    // constant part, is left out, and the upper half only mirrors the lower for a real signal.
    for (int bin = 1; bin < count / 2; ++bin) {
        std::complex<double> sum;
        for (int n = 0; n < count; ++n)
            sum +=
                samples[std::size_t(n)] * std::polar(1.0, -2 * std::numbers::pi * bin * n / count);
        // Starting from -1, the first bin is always taken; on a tie the lower bin stays.
        if (std::abs(sum) > strongestMagnitude) {
            strongestMagnitude = std::abs(sum);
            strongest = bin;
        }
    }
    int holder = -1;
    for (int bar = 0; bar < PreviewScene::BarCount; ++bar) {
        const auto [first, last] = SyntheticSignal::barBins(bar);
        // Both ends of the range belong to the bar.
        if (first <= strongest && strongest <= last)
            holder = bar;
    }
    // The strongest frequency must fall within some bar's range, otherwise there is no bar to
    // compare with.
    QVERIFY(holder >= 0);

    const QSize size(480, 320);
    const int holderHeight = barHeight(size, frame, holder);
    for (int bar = 0; bar < PreviewScene::BarCount; ++bar) {
        // Strictly lower: a second bar of the same height in pixels fails as well.
        if (bar != holder)
            QVERIFY2(
                barHeight(size, frame, bar) < holderHeight,
                qPrintable(QStringLiteral("bar %1 is as tall as bar %2").arg(bar).arg(holder)));
    }
}

void PreviewTest::barsMoveWithTheSignal()
{
    const QSize size(480, 320);
    const int full = PreviewScene::analyserRect(size).height();
    QList<int> previous;
    int risingAndFalling = 0;
    for (qint64 frame = 0; frame < 60; ++frame) {
        QList<int> heights;
        for (int bar = 0; bar < PreviewScene::BarCount; ++bar)
            heights.append(barHeight(size, frame, bar));
        QVERIFY(*std::min_element(heights.begin(), heights.end()) >= 0);
        QVERIFY(*std::max_element(heights.begin(), heights.end()) <= full);
        // Tones stand out over the noise floor.
        QVERIFY(*std::max_element(heights.begin(), heights.end()) -
                    *std::min_element(heights.begin(), heights.end()) >
                full / 2);
        if (!previous.isEmpty()) {
            // Two frames that follow each other must differ in at least one bar, already at the
            // resolution of whole pixels.
            QVERIFY2(heights != previous, qPrintable(QStringLiteral("frame %1").arg(frame)));
            bool rose = false;
            bool fell = false;
            for (int bar = 0; bar < PreviewScene::BarCount; ++bar) {
                rose = rose || heights[bar] > previous[bar];
                fell = fell || heights[bar] < previous[bar];
            }
            // Counts frames in which some bars rise while others fall, which a mere change of
            // loudness would not give. Of the 59 steps between 60 frames, more than 30 must be of
            // this kind.
            risingAndFalling += rose && fell ? 1 : 0;
        }
        previous = heights;
    }
    QVERIFY(risingAndFalling > 30);
}

void PreviewTest::frameIsReproducible_data()
{
    QTest::addColumn<qint64>("frame");
    for (const qint64 frame : {qint64(0), qint64(1), qint64(29), qint64(300), qint64(123456789)})
        QTest::addRow("frame %lld", static_cast<long long>(frame)) << frame;
}

// The picture may depend only on the colours, the size and the frame number, so the same request
// gives the same image from a used scene and from a new one.
void PreviewTest::frameIsReproducible()
{
    QFETCH(qint64, frame);
    const QSize size(480, 320);
    const PreviewScene scene(distinctColors());
    const QImage first = scene.renderImage(size, frame);
    // Other frames in between leave nothing behind.
    const QImage next = scene.renderImage(size, frame + 1);
    const QImage later = scene.renderImage(size, frame + 30);
    QCOMPARE(scene.renderImage(size, frame), first);
    QCOMPARE(PreviewScene(distinctColors()).renderImage(size, frame), first);
    // Without these, a scene that drew the same picture for each frame would pass the checks
    // above.
    QVERIFY(next != first);
    QVERIFY(later != first);
    QVERIFY(later != next);
}

// The rows differ in how the frame number moves, since that decides what can be taken over from
// the image before: step by step, backwards, the same frame twice, far jumps and frames below 0.
void PreviewTest::keptFramesMatchPaintedFrames_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<PaletteColors>("colors");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<QList<qint64>>("frames");

    QList<qint64> inARow;
    for (qint64 frame = 0; frame < 40; ++frame)
        inARow.append(frame);
    QTest::newRow("default size, frames in a row")
        << QSize(480, 320) << distinctColors() << Vision::Normal << inARow;
    QTest::newRow("smallest, marked, deuteranopia")
        << QSize(200, 140) << markedColors() << Vision::Deuteranopia
        << QList<qint64>{77, 78, 79, 80, 81, 82, 83};
    QTest::newRow("odd size, backwards and jumps")
        << QSize(641, 413) << markedColors() << Vision::Protanopia
        << QList<qint64>{231, 230, 229, 5, 6, 7, 7, 1000, -2, -1, 0};
    QTest::newRow("large, far frames")
        << QSize(1200, 800) << distinctColors() << Vision::Achromatopsia
        << QList<qint64>{1000003, 1000004, 1000005, 1000009, 1000010};
    // The largest size that windowIsSeparateAndResizable lets the window reach.
    QTest::newRow("largest") << QSize(3840, 2160) << markedColors() << Vision::Tritanopia
                             << QList<qint64>{300, 301, 302};
}

// The frames drawn into the kept image, a part at a time, are those painted whole.
void PreviewTest::keptFramesMatchPaintedFrames()
{
    QFETCH(QSize, size);
    QFETCH(PaletteColors, colors);
    QFETCH(Vision, vision);
    QFETCH(QList<qint64>, frames);
    // One scene serves all frames of the row, so leftovers of an earlier frame in its kept image
    // would show up in a later comparison.
    PreviewScene scene(colors);
    scene.setVision(vision);
    // Makes sure that the altered colours really lead to marks under this vision; otherwise these
    // rows would not test how marks are drawn.
    if (colors == markedColors())
        QVERIFY(!scene.markedSlots().isEmpty());
    for (const qint64 frame : frames) {
        // Both pictures come from the same scene and differ only in the way they are drawn.
        compareFrames(scene.renderImage(size, frame), paintedFrame(scene, size, frame),
                      QStringLiteral("frame %1").arg(frame));
        if (QTest::currentTestFailed())
            return;
    }
}

namespace {

// A frame of real sound with bar `loud` full, the others at a fraction, and a trace of any
// values, wild ones included.
SoundFrame soundFrame(int loud, double shift, double wild)
{
    SoundFrame sound;
    // The other bars cycle through 0, 0.1, 0.2, 0.3 and 0.4 of full height, so bar 0 is silent
    // unless it is the loud one.
    for (int bar = 0; bar < SoundFrame::BarCount; ++bar)
        sound.levels[std::size_t(bar)] = bar == loud ? 1.0 : 0.1 * (bar % 5);
    for (int n = 0; n < SoundFrame::SampleCount; ++n)
        sound.samples[std::size_t(n)] = std::sin(0.11 * n + shift);
    // Written last, so it replaces the sine's value at sample 17 and the level of bar 23, even
    // when bar 23 is the loud one.
    sound.samples[17] = wild;
    sound.levels[23] = wild;
    return sound;
}

} // namespace

// Frames given from outside, wild values, one given anew after it was drawn, and the test
// signal again in between: the kept image still matches the frames painted whole.
void PreviewTest::keptFramesOfRealSoundMatchPaintedFrames()
{
    const QSize size(480, 320);
    PreviewScene scene(markedColors());
    // Not a number, infinite, huge and negative, and one ordinary value. frame % 4 picks among
    // them, so each wild value is followed by another kind.
    const std::array<double, 4> wild{std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(), -1e300, 0.5};
    for (qint64 frame = 0; frame < 24; ++frame) {
        // A switch to the test signal in the middle of the run; frame 13 then goes back to given
        // sound. Neither switch may leave parts of the other picture behind.
        if (frame == 12) {
            scene.showTestSignal();
        } else {
            scene.setSoundFrame(frame, soundFrame(int(frame % SoundFrame::BarCount),
                                                  0.7 * double(frame),
                                                  wild[std::size_t(frame % 4)]));
        }
        compareFrames(scene.renderImage(size, frame), paintedFrame(scene, size, frame),
                      QStringLiteral("frame %1").arg(frame));
        if (QTest::currentTestFailed())
            return;
        // Frame 8 has just been drawn. Giving it other sound must make it be drawn anew, although
        // its number and the size are the same as before.
        if (frame == 8) {
            scene.setSoundFrame(frame, soundFrame(2, 3.0, 0.0));
            compareFrames(scene.renderImage(size, frame), paintedFrame(scene, size, frame),
                          QStringLiteral("frame %1 given anew").arg(frame));
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// The bars stand as high as the levels given; frames never given are silent.
void PreviewTest::realSoundDrawsItsLevelsAndSamples()
{
    const QSize size(480, 320);
    PreviewScene scene(distinctColors());
    scene.setSoundFrame(50, soundFrame(6, 0.0, 0.0));
    // Giving a sound frame is enough to leave the test signal.
    QVERIFY(!scene.showsTestSignal());
    const QImage image = scene.renderImage(size, 50);
    const QColor top = scene.slotColor(PreviewScene::TopBandSlot);
    const QColor background = scene.slotColor(PreviewScene::BackgroundSlot);
    const QRect full = PreviewScene::barRect(size, 6, 1.0);
    // One row below the top of the band, because the top row itself is a grid row and would show
    // the grid colour above a silent bar.
    QCOMPARE(pixelAt(image, full.center().x(), PreviewScene::bandTop(size, 0) + 1), top);
    // Bar 0 has level 0 in this frame, so its column is empty up to the top.
    const QRect silent = PreviewScene::columnRect(size, 0);
    QCOMPARE(pixelAt(image, silent.center().x(), PreviewScene::bandTop(size, 0) + 1), background);
    QCOMPARE(scene.traceOf(size, 50),
             PreviewScene::trace(size, soundFrame(6, 0.0, 0.0).samples, 1.0));

    // The older traces of frames never given lie flat on the middle line.
    const QPolygon flat = scene.traceOf(size, 47);
    const QRect inside = PreviewScene::scopeRect(size).adjusted(1, 1, -1, -1);
    for (const QPoint &point : flat)
        QCOMPARE(point.y(), inside.top() + inside.height() / 2);
    const SoundFrame never = scene.soundFrame(49);
    QCOMPARE(never.levels, SoundFrame::Levels{});

    scene.showTestSignal();
    // Back on the test signal, the same frame number gives the synthetic trace again and not the
    // samples given for frame 50.
    QCOMPARE(scene.traceOf(size, 50), PreviewScene::trace(size, qint64(50)));
}

void PreviewTest::keptFrameFollowsChanges_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"colours", "vision", "size", "all three"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// After a change of colours, vision or size, no part of an earlier frame stays behind.
void PreviewTest::keptFrameFollowsChanges()
{
    QFETCH(QString, change);
    PaletteColors colors = distinctColors();
    Vision vision = Vision::Normal;
    QSize size(480, 320);
    PreviewScene scene(colors);
    // Drawing a few frames first fills the kept image; without that, there would be nothing old
    // that could stay behind.
    for (qint64 frame = 10; frame < 13; ++frame)
        scene.renderImage(size, frame);

    const bool all = change == QLatin1String("all three");
    if (all || change == QLatin1String("colours")) {
        colors = markedColors();
        scene.setColors(colors);
    }
    if (all || change == QLatin1String("vision")) {
        vision = Vision::Deuteranopia;
        scene.setVision(vision);
    }
    if (all || change == QLatin1String("size"))
        size = QSize(641, 413);

    // The reference gets the final settings from the start and has drawn nothing with the old
    // ones.
    PreviewScene fresh(colors);
    fresh.setVision(vision);
    // Frame 12 was the last one drawn before the change, so an equal frame number must not be
    // taken as a reason to keep the image. Frame 13 comes twice to cover a repeat after the
    // change.
    for (const qint64 frame : {12, 13, 13, 14}) {
        compareFrames(scene.renderImage(size, frame), paintedFrame(fresh, size, frame),
                      QStringLiteral("frame %1").arg(frame));
        if (QTest::currentTestFailed())
            return;
    }
}

void PreviewTest::shownFrameFollowsChanges_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"colours", "vision", "size"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// What the screen shows after a change while the preview animates, still parts included.
void PreviewTest::shownFrameFollowsChanges()
{
    QFETCH(QString, change);
    SKIP_ON_WAYLAND("no client may grab the screen, so what it shows cannot be seen.");
    PaletteColors colors = distinctColors();
    Vision vision = Vision::Normal;
    PreviewWindow window;
    window.setPaletteColors(colors);
    QVERIFY(showExposed(window));
    // The animation has to be running, so that the change meets a window which repaints only part
    // of its canvas.
    QTRY_VERIFY(window.frame() >= 3);

    if (change == QLatin1String("colours")) {
        colors = rotatedColors();
        window.setPaletteColors(colors);
    } else if (change == QLatin1String("vision")) {
        vision = Vision::Deuteranopia;
        window.setVision(vision);
    } else {
        // The window's height includes the menu bar, so it is added to get a canvas of 413 rows.
        window.resize(641, 413 + window.menuBar()->height());
        QTRY_COMPARE(window.canvas()->size(), QSize(641, 413));
    }
    const qint64 changedAt = window.frame();
    // Lets a few animated frames pass after the change. They would bring any still part that was
    // not repainted to light.
    QTRY_VERIFY(window.frame() >= changedAt + 3);
    window.setPaused(true);

    PreviewScene fresh(colors);
    fresh.setVision(vision);
    const QImage expected = paintedFrame(fresh, window.canvas()->size(), window.frame());
    // The frame painted when the pause came may still be on its way to the screen.
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 5 seconds and then compares once more, so a lasting difference is reported
    // with its pixel rather than as a timeout.
    while (shownFrame(window) != expected && waited.elapsed() < 5000)
        QTest::qWait(20);
    compareFrames(shownFrame(window), expected, QStringLiteral("shown"));
    if (QTest::currentTestFailed())
        return;
    // The grab paints the canvas anew, while the check before it saw what was already on the
    // screen. Both must agree with the reference.
    compareFrames(grabFrame(window), expected, QStringLiteral("grabbed"));
}

// 30 frames a second, each a repaint of the analyser and the oscilloscope only.
void PreviewTest::eachFrameRepaintsOnlyWhatMoves()
{
    PreviewWindow window;
    window.setPaletteColors(distinctColors());
    QVERIFY(showExposed(window));
    QTRY_VERIFY(window.frame() >= 3);

    PaintRecorder recorder;
    window.canvas()->installEventFilter(&recorder);
    const qint64 start = window.frame();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2000);
    const qint64 frames = window.frame() - start;
    const double seconds = double(clock.elapsed()) / 1000;
    window.canvas()->removeEventFilter(&recorder);

    const auto paints = recorder.regions.size();
    qInfo("%lld frames and %lld paints in %.3f s: %.1f paints a second",
          static_cast<long long>(frames), static_cast<long long>(paints), seconds,
          double(paints) / seconds);
    QVERIFY(paints > 0);
    // One paint more than the frames is allowed, as a paint asked for before the count began may
    // still arrive.
    QVERIFY(paints <= frames + 1);
    // The bounds leave room for a busy machine: at least 20 paints a second, and no more than 31
    // frames, just over the intended 30.
    QVERIFY(double(paints) / seconds >= 20);
    QVERIFY(double(frames) / seconds <= 31);
    const QRegion moving(PreviewScene::animatedRect(window.canvas()->size()));
    // If the moving area were as wide as the canvas, the comparison below would not show that
    // anything is spared.
    QVERIFY(moving.boundingRect().width() < window.canvas()->width());
    // Exact equality, so a repaint of the whole canvas fails, and so does one that leaves out a
    // moving part.
    for (const QRegion &region : std::as_const(recorder.regions))
        QCOMPARE(region, moving);
}

void PreviewTest::pausedWindowShowsItsFrame()
{
    const PaletteColors colors = distinctColors();
    PreviewWindow window;
    window.setPaletteColors(colors);
    QVERIFY(showExposed(window));
    // From this frame on, the older traces also belong to frames above 0.
    QTRY_VERIFY(window.frame() >= PreviewScene::TraceCount);
    clickWith(window, Qt::LeftButton);
    QVERIFY(window.isPaused());
    // Read after the pause, so the number stays that of the frame grabbed below.
    const qint64 frame = window.frame();

    const QImage shot = grabFrame(window);
    QCOMPARE(shot.size(), QSize(480, 320));
    checkFrame(shot, colors, frame);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shot, PreviewScene(colors).renderImage(shot.size(), frame));
}

void PreviewTest::paletteChangeReachesNextFrame()
{
    const PaletteColors before = distinctColors();
    const PaletteColors after = rotatedColors();
    PreviewWindow window;
    window.setPaletteColors(before);
    // Paused before it is shown, so no animation asks for paints and a later one can be put down
    // to the palette change.
    window.setPaused(true);
    QVERIFY(showExposed(window));
    const qint64 frame = window.frame();
    checkFrame(grabFrame(window), before, frame);
    if (QTest::currentTestFailed())
        return;

    PaintCounter counter;
    window.canvas()->installEventFilter(&counter);
    // Delivers paints still waiting from showing and grabbing, so that they are not counted as an
    // answer to the change.
    QCoreApplication::processEvents();
    const int paintsBefore = counter.paints;
    window.setPaletteColors(after);
    QCOMPARE(window.paletteColors(), after);
    QTRY_VERIFY(counter.paints > paintsBefore);
    window.canvas()->removeEventFilter(&counter);

    // The new colours apply to the frame already shown; a paused preview must not move on because
    // of them.
    QCOMPARE(window.frame(), frame);
    checkFrame(grabFrame(window), after, frame);
}

void PreviewTest::windowIsSeparateAndResizable()
{
    QWidget owner;
    // The owner deletes the window, but having a parent must not embed it: it stays a window of
    // its own, and showing it leaves the owner hidden.
    auto *window = new PreviewWindow(&owner);
    QVERIFY(window->isWindow());
    QCOMPARE(window->objectName(), QStringLiteral("PreviewWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Prismoda Preview"));
    QCOMPARE(window->frame(), qint64(0));
    QVERIFY(!window->isPaused());

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!owner.isVisible());
    // The frames fill the window below its menu bar.
    QWidget *canvas = window->canvas();
    const int menuHeight = window->menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(window->menuBar()->geometry().top(), 0);
    QCOMPARE(canvas->geometry(), QRect(0, menuHeight, 480, 320));
    QCOMPARE(window->size(), QSize(480, 320 + menuHeight));

    window->resize(720, 450 + menuHeight);
    // Paused before the grabs, so the frame number passed to checkFrame still belongs to the
    // image.
    window->setPaused(true);
    QCOMPARE(grabFrame(*window).size(), QSize(720, 450));
    checkFrame(grabFrame(*window), window->paletteColors(), window->frame());

    window->resize(1, 1);
    // The canvas keeps its smallest size however small the window is asked to be.
    QCOMPARE(canvas->size(), QSize(200, 140));
    QVERIFY(window->width() < 480 && window->height() < 320);

    // Every frame is painted whole, so a huge size would allocate huge frames.
    const QSize cap(3840, 2160);
    window->resize(100000, 100000);
    // expandedTo takes the larger width and the larger height, so the result equals cap only if
    // neither exceeds it: 4000 x 100 would give 4000 x 2160 and fail.
    QVERIFY(cap.expandedTo(window->size()) == cap);
    QVERIFY(cap.expandedTo(window->maximumSize()) == cap);
    QVERIFY(cap.expandedTo(grabFrame(*window).size()) == cap);
}

// The steps are words carried out in order. The other columns give the state after the last one
// and how often pausedChanged was sent on the way.
void PreviewTest::timerFollowsVisibilityAndPause_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("animating");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("pauseSignals");

    const auto steps = [](const char *text) {
        // Skipping empty parts turns "" into an empty list, so the first row performs no step at
        // all.
        return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    QTest::newRow("never shown") << steps("") << false << false << 0;
    QTest::newRow("shown") << steps("show") << true << false << 0;
    QTest::newRow("hidden") << steps("show hide") << false << false << 0;
    QTest::newRow("shown again") << steps("show hide show") << true << false << 0;
    QTest::newRow("click pauses") << steps("show left") << false << true << 1;
    QTest::newRow("second click resumes") << steps("show left left") << true << false << 2;
    QTest::newRow("right click ignored") << steps("show right") << true << false << 0;
    // A minimised window stops animating without being paused, so no signal is sent.
    QTest::newRow("minimised") << steps("show minimise") << false << false << 0;
    QTest::newRow("restored") << steps("show minimise restore") << true << false << 0;
    QTest::newRow("paused stays paused when shown") << steps("pause show") << false << true << 1;
    QTest::newRow("paused then clicked") << steps("pause show left") << true << false << 2;
    QTest::newRow("paused and hidden") << steps("show left hide show") << false << true << 1;
    // Resuming a preview that is not paused changes nothing and sends no signal, and a hidden
    // window stays still.
    QTest::newRow("resumed while hidden") << steps("show hide resume") << false << false << 0;
    // Resumed while hidden, it starts to move only when shown again; the two signals come from the
    // click and from the resume.
    QTest::newRow("resumed and shown") << steps("show left hide resume show") << true << false << 2;
    QTest::newRow("Space pauses") << steps("show space") << false << true << 1;
    QTest::newRow("Space resumes") << steps("show space space") << true << false << 2;
    QTest::newRow("Pause command") << steps("show command") << false << true << 1;
    QTest::newRow("Pause command resumes") << steps("show left command") << true << false << 2;
}

void PreviewTest::timerFollowsVisibilityAndPause()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, animating);
    QFETCH(bool, paused);
    QFETCH(int, pauseSignals);
    if (steps.contains(QLatin1String("space")))
        SKIP_ON_WAYLAND("no window becomes active, so Space reaches no shortcut.");

    PreviewWindow window;
    QSignalSpy pausedSpy(&window, &PreviewWindow::pausedChanged);
    for (const QString &step : steps) {
        if (step == QLatin1String("show")) {
            QVERIFY(showExposed(window));
        } else if (step == QLatin1String("hide")) {
            window.hide();
        } else if (step == QLatin1String("left")) {
            clickWith(window, Qt::LeftButton);
        } else if (step == QLatin1String("right")) {
            clickWith(window, Qt::RightButton);
        } else if (step == QLatin1String("space")) {
            window.activateWindow();
            // A shortcut works only in the active window, so the key must not be sent before the
            // window has become active.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_Space);
        } else if (step == QLatin1String("command")) {
            window.pauseAction()->trigger();
        } else if (step == QLatin1String("minimise")) {
            // Only the minimised flag is set here and cleared by "restore"; other state flags of
            // the window stay as they are.
            window.setWindowState(window.windowState() | Qt::WindowMinimized);
        } else if (step == QLatin1String("restore")) {
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        } else if (step == QLatin1String("pause")) {
            window.setPaused(true);
        } else if (step == QLatin1String("resume")) {
            window.setPaused(false);
        } else {
            // A misspelt step in a row fails the test instead of being passed over.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    QCOMPARE(window.isPaused(), paused);
    QCOMPARE(window.pauseAction()->isChecked(), paused);
    QCOMPARE(pausedSpy.size(), pauseSignals);
    // The window starts unpaused, so the signals must alternate, with true first. Two equal values
    // in a row would mean one was sent without a change.
    for (qsizetype i = 0; i < pausedSpy.size(); ++i)
        QCOMPARE(pausedSpy.at(i).at(0).toBool(), i % 2 == 0);

    // Animating, the frames advance and reach the screen; otherwise the frame stays.
    PaintCounter counter;
    window.canvas()->installEventFilter(&counter);
    const qint64 start = window.frame();
    if (animating) {
        QTRY_VERIFY(window.frame() > start + 2);
        QTRY_VERIFY(counter.paints > 2);
    } else {
        // At 30 frames a second, 300 ms would bring about nine frames, enough to notice a timer
        // that is still running.
        QTest::qWait(300);
        QCOMPARE(window.frame(), start);
    }
    window.canvas()->removeEventFilter(&counter);
}

// The windows need a full QApplication, which this macro creates for a test that uses widgets. The
// moc include below belongs to the Q_OBJECT class in this source file.
QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
