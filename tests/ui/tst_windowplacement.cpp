/*
 * Checks that the preview window opens next to the main window without covering it. A table first
 * tests the calculation in besidePosition() alone, with plain rectangles; the other tests open the
 * preview with Ctrl+P and measure the real frames. Those need known screens, so main() describes
 * two of them in a temporary file and names it in QT_QPA_PLATFORM. That has to happen before the
 * application object exists, because Qt chooses its platform when that object is created.
 */
#include "ExposedWindow.h"
#include "PreviewWindow.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WaylandSkip.h"
#include "WindowParts.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <optional>

namespace {

// Pixels left free between the two frames. The tests with real windows expect the same distance
// from the program itself.
constexpr int Gap = 12;

// Two screens side by side: a wide one, and a narrow one where the preview fits only above or
// below the main window, at scale factors up to 1.5 as well.
constexpr const char *ScreensConfig = R"({
    "screens": [
        {"name": "Wide", "x": 0, "y": 0, "width": 2400, "height": 1000},
        {"name": "Narrow", "x": 2400, "y": 0, "width": 750, "height": 1200}
    ]
})";

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldPlaceBesideWhereThereIsRoom_data()
    {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<std::optional<QPoint>>("expected");

        // Expected positions follow from the sizes. On the right, 700 + 269 + 12 gives x = 981; on
        // the left, 1600 - 12 - 484 gives 1104. The two "exactly" rows end at 1436 + 484 = 1920
        // and start at 496 - 12 - 484 = 0, so touching the screen's edge still counts as room.
        const QRect screen(0, 0, 1920, 1080);
        const QSize preview(484, 324);
        QTest::newRow("room on the right") << QRect(700, 300, 269, 310) << preview << screen
                                           << std::optional<QPoint>(QPoint(981, 300));
        QTest::newRow("right edge exactly at the screen's")
            << QRect(1000, 0, 424, 310) << preview << screen
            << std::optional<QPoint>(QPoint(1436, 0));
        QTest::newRow("only on the left") << QRect(1600, 300, 269, 310) << preview << screen
                                          << std::optional<QPoint>(QPoint(1104, 300));
        QTest::newRow("left edge exactly at the screen's")
            << QRect(496, 0, 1100, 310) << preview << screen << std::optional<QPoint>(QPoint(0, 0));
        // The preview would end at 900 + 324 = 1224, below the screen, so it moves up to 1080 -
        // 324 = 756 and stays on the right.
        QTest::newRow("beside, moved up to stay on the screen")
            << QRect(100, 900, 269, 150) << preview << screen
            << std::optional<QPoint>(QPoint(381, 756));
        // Neither side has room: 481 + 484 is past 700, and 200 - 12 - 484 is negative. Below, the
        // preview starts at 100 + 310 + 12 = 422.
        QTest::newRow("only below")
            << QRect(200, 100, 269, 310) << preview << QRect(0, 0, 700, 1200)
            << std::optional<QPoint>(QPoint(200, 422));
        QTest::newRow("below, moved left to stay on the screen")
            << QRect(400, 100, 269, 310) << preview << QRect(0, 0, 700, 1200)
            << std::optional<QPoint>(QPoint(216, 422));
        // Below would end at 1122 + 324 = 1446, past 1200, so the preview goes above, at 800 - 12
        // - 324 = 464.
        QTest::newRow("only above")
            << QRect(200, 800, 269, 310) << preview << QRect(0, 0, 700, 1200)
            << std::optional<QPoint>(QPoint(200, 464));
        // Coordinates are negative here, which catches a calculation that takes the screen to
        // start at 0, 0.
        QTest::newRow("an offset screen")
            << QRect(-1700, -900, 269, 310) << preview << QRect(-1920, -1080, 1920, 1080)
            << std::optional<QPoint>(QPoint(-1419, -900));
        QTest::newRow("no room") << QRect(150, 200, 269, 310) << preview << QRect(0, 0, 800, 600)
                                 << std::optional<QPoint>();
        // The right side needs 269 + 12 + 120 = 401 pixels and the screen has 400.
        QTest::newRow("one pixel short on the right, below")
            << QRect(0, 0, 269, 310) << QSize(120, 100) << QRect(0, 0, 400, 600)
            << std::optional<QPoint>(QPoint(0, 322));
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 269, 310) << QSize(2000, 324) << screen << std::optional<QPoint>();
        // There is room enough in width on the right, but no move up or down can fit 1100 pixels
        // into 1080.
        QTest::newRow("taller than the screen")
            << QRect(0, 0, 269, 310) << QSize(484, 1100) << screen << std::optional<QPoint>();
    }

    void shouldPlaceBesideWhereThereIsRoom()
    {
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, frameSize);
        QFETCH(QRect, available);
        QFETCH(std::optional<QPoint>, expected);

        const std::optional<QPoint> placed = besidePosition(mainFrame, frameSize, available, Gap);
        QCOMPARE(placed, expected);
        // These checks do not depend on the numbers in the table, so they also catch a row whose
        // expected position is itself wrong.
        if (placed) {
            const QRect frame(*placed, frameSize);
            QVERIFY(available.contains(frame));
            QVERIFY(!frame.intersects(mainFrame.adjusted(-Gap + 1, -Gap + 1, Gap - 1, Gap - 1)));
        }
    }

    void previewShouldOpenBesideTheMainWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("mainAt"); // where the main window's frame is on the screen
        QTest::addColumn<Qt::Edge>("side");  // of the main window, where the preview goes

        QTest::newRow("right") << "Wide"
                               << "top left" << Qt::RightEdge;
        QTest::newRow("left") << "Wide"
                              << "bottom right" << Qt::LeftEdge;
        // Room on the right for the preview's client area, not for its frame.
        QTest::newRow("left, right one pixel short") << "Wide"
                                                     << "right one pixel short" << Qt::LeftEdge;
        QTest::newRow("below") << "Narrow"
                               << "top right" << Qt::BottomEdge;
        QTest::newRow("above") << "Narrow"
                               << "bottom left" << Qt::TopEdge;
    }

    void previewShouldOpenBesideTheMainWindow()
    {
        QFETCH(QString, screen);
        QFETCH(QString, mainAt);
        QFETCH(Qt::Edge, side);
        // Has to come before the search for the screen, since a Wayland run has the compositor's
        // screens and not the two described above.
        SKIP_ON_WAYLAND("no client places its windows; the preview is attached instead.");

        // Stays null when no screen has the name, and the check after the loop then ends the test.
        QScreen *target = nullptr;
        for (QScreen *candidate : QGuiApplication::screens())
            target = candidate->name() == screen ? candidate : target;
        QVERIFY(target);
        const QRect available = target->availableGeometry();

        TAnalyzer window;
        window.setScreen(target);
        QVERIFY(showExposed(window));
        // Read after the window is exposed, because the frame's size is not reliably known
        // earlier.
        const QSize mainFrameSize = window.frameGeometry().size();
        const QSize decoration = mainFrameSize - window.size();
        QVERIFY(!decoration.isEmpty()); // a frame there is to be estimated
        // These are positions for the top left corner of the main window's frame, about 20 pixels
        // inside the screen, so right and bottom also subtract the frame's size.
        const int left = available.left() + 20;
        const int top = available.top() + 20;
        const int right = available.right() - 20 - mainFrameSize.width();
        const int bottom = available.bottom() - 20 - mainFrameSize.height();
        // The preview keeps the main window's decorations and its own size until shown.
        const int previewFrameWidth = PreviewWindow().width() + decoration.width();
        // In the "one pixel short" case on a screen ending at 2400, right() is 2399 and the
        // preview's frame would start at 2401 minus its width, so it would end one pixel too far.
        // Its client area alone would still fit, so the row fails if the decorations are
        // forgotten.
        QPoint corner;
        if (mainAt == "top left")
            corner = QPoint(left, top);
        else if (mainAt == "bottom right")
            corner = QPoint(right, bottom);
        else if (mainAt == "top right")
            corner = QPoint(right, top);
        else if (mainAt == "bottom left")
            corner = QPoint(left, bottom);
        else if (mainAt == "right one pixel short")
            corner = QPoint(available.right() + 2 - previewFrameWidth - Gap - mainFrameSize.width(),
                            top);
        // An unknown mainAt leaves the corner at 0, 0, which none of the rows produces.
        QVERIFY(!corner.isNull());
        window.move(corner);
        // The window system may carry out a move later, so this waits for the position instead of
        // reading it once.
        QTRY_COMPARE(window.frameGeometry().topLeft(), corner);
        QCOMPARE(window.screen(), target);

        // The key press has to reach an active window for a shortcut to be matched.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        PreviewWindow *preview = previewOf(window);
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));

        const QRect mainFrame = window.frameGeometry();
        const QRect frame = preview->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame at %1, %2, %3 x %4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        QVERIFY(!frame.intersects(mainFrame));
        // Level with the main window, or as near as the bottom of the screen allows.
        const int besideTop = std::min(mainFrame.top(), available.bottom() + 1 - frame.height());
        // QRect's right() and bottom() are the last pixels inside, hence the 1 in each case. A
        // main frame ending at pixel 319 leaves 320 to 331 free, and the preview starts at 332.
        switch (side) {
        case Qt::RightEdge:
            QCOMPARE(frame.left(), mainFrame.right() + 1 + Gap);
            QCOMPARE(frame.top(), besideTop);
            break;
        case Qt::LeftEdge:
            QCOMPARE(frame.right(), mainFrame.left() - 1 - Gap);
            QCOMPARE(frame.top(), besideTop);
            break;
        case Qt::BottomEdge:
            QCOMPARE(frame.top(), mainFrame.bottom() + 1 + Gap);
            QCOMPARE(frame.right(), available.right()); // moved left to stay on the screen
            break;
        case Qt::TopEdge:
            QCOMPARE(frame.bottom(), mainFrame.top() - 1 - Gap);
            break;
        }
    }

    // Wherever the main window is and whatever the platform, beside it or attached to it.
    void previewShouldNeverCoverTheMainWindow()
    {
        TAnalyzer window;
        QVERIFY(showExposed(window));
        // Taken before the preview opens, because attaching it makes the window larger.
        const QSize designed = window.size();
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        PreviewWindow *preview = previewOf(window);
        QVERIFY(preview);
        // An attached preview is a child without a window of its own, so the wait is for its
        // top-level window. For a separate preview, window() is the preview itself.
        QVERIFY(QTest::qWaitForWindowExposed(preview->window()));
        if (preview->isAttached()) {
            QCOMPARE(preview->window(), &window);
            // In the main window's coordinates, the preview must lie outside the area the window
            // had before and inside the one it has now. Both hold only if the window grew to make
            // room.
            const QRect place(preview->mapTo(&window, QPoint(0, 0)), preview->size());
            QVERIFY(!place.intersects(QRect(QPoint(0, 0), designed)));
            QVERIFY(window.rect().contains(place));
        } else {
            QVERIFY(!preview->frameGeometry().intersects(window.frameGeometry()));
        }
        QCOMPARE(preview->isAttached(), !platformPlacesWindows());
    }
};

int main(int argc, char *argv[])
{
    // Removes the directory when main() returns, so the file stays readable for the whole run.
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    QFile file(config.filePath("screens.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(ScreensConfig) < 0)
        return 1;
    // Writes out what is still buffered, so that the platform plugin finds the complete file when
    // it opens it by name.
    file.close();
    // The screens are the offscreen platform's; a Wayland run takes the compositor's.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland")))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    return runWithTemporaryHome<WindowPlacementTest>(argc, argv, Mounts::None);
}

#include "tst_windowplacement.moc"
