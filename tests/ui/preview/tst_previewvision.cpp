/*
 * Checks how the preview shows a palette as people with different colour vision see it, and how a
 * vision is chosen, announced and remembered. The drawing tests pause a preview, grab its picture
 * and compare pixels, marks, tooltips and the accessible description with values worked out from
 * the palette. The menu tests drive the same vision actions by keyboard, mouse and accessibility
 * tree, then read the title, the scene and the settings file. Slots count from 1 while palette
 * arrays count from 0, and the settings file is the state that tests could pass on to one another.
 */
#include "ExposedWindow.h"
#include "FileBytes.h"
#include "PaletteTestSupport.h"
#include "PopupMenus.h"
#include "Preferences.h"
#include "PreviewScene.h"
#include "PreviewTestSupport.h"
#include "PreviewWindow.h"
#include "QSettingsStore.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WaylandSkip.h"
#include "WindowParts.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstdlib>
#include <memory>

using namespace prismoda;

// Lets addColumn and QFETCH carry these types in data tables. The macro has to stand outside any
// namespace and ahead of the first use of the type as a metatype.
Q_DECLARE_METATYPE(prismoda::Vision)
Q_DECLARE_METATYPE(prismoda::PaletteColors)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// Black background, dark grey grid, white bands and traces.
PaletteColors legibleColors()
{
    PaletteColors colors{};
    colors.fill(Rgb{255, 255, 255});
    // Slot numbers are one higher than the index: these two lines set slot 1, the background, and
    // slot 2, the grid. The others stay white.
    colors[0] = Rgb{0, 0, 0};
    colors[1] = Rgb{40, 40, 40};
    return colors;
}

// Takes the palette by value and returns the changed copy, so calls can be nested to replace
// several slots and the caller's palette is untouched.
PaletteColors with(PaletteColors colors, int slot, Rgb color)
{
    // Slot 7 lands at index 6. Slots start at 1; a 0 would turn into a huge index.
    colors[std::size_t(slot - 1)] = color;
    return colors;
}

QColor qcolor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The bar that reaches highest in a frame, so its column shows every band.
int tallestBar(QSize size, qint64 frame)
{
    int tallest = 0;
    // Bar 0 is the first candidate, so the search starts at 1. The strict comparison keeps the
    // leftmost bar when two are equally high.
    for (int bar = 1; bar < PreviewScene::BarCount; ++bar) {
        if (barHeight(size, frame, bar) > barHeight(size, frame, tallest))
            tallest = bar;
    }
    return tallest;
}

// A paused preview, shown, with these colours and vision.
std::unique_ptr<PreviewWindow> pausedPreview(const PaletteColors &colors, Vision vision)
{
    auto window = std::make_unique<PreviewWindow>();
    window->setPaletteColors(colors);
    window->setVision(vision);
    // Pausing holds the frame number still, so positions computed from window->frame() after a
    // grab match the picture that was grabbed.
    window->setPaused(true);
    window->show();
    // Null tells the caller that the window never appeared. The QVERIFY macros return without a
    // value, so they cannot be used here and callers check the pointer instead.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// Finds the action by object name, for example vision-deuteranopia, so the lookup does not hang on
// the visible label. Null when no action has that name.
QAction *visionAction(PreviewWindow &window, Vision vision)
{
    const QString name = QStringLiteral("vision-") + QString::fromLatin1(visionName(vision));
    for (QAction *action : window.visionActions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

// Opens the right-click menu of the frames and clicks the entry of the action in it.
bool chooseFromContextMenu(PreviewWindow &window, QAction *action)
{
    // Stays false if the menu lacks the action. True tells only that the click was sent, so the
    // caller still has to check the vision.
    bool clicked = false;
    withPopupMenu([&] { rightClick(window.canvas()); },
                  [&](QMenu *menu) {
                      if (!menu->actions().contains(action))
                          return;
                      // actionGeometry() is in the menu's own coordinates, which is what
                      // mouseClick expects.
                      QTest::mouseClick(menu, Qt::LeftButton, {},
                                        menu->actionGeometry(action).center());
                      clicked = true;
                  });
    return clicked;
}

// The tooltip at a point of the frames.
QString toolTipAt(PreviewWindow &window, QPoint point)
{
    QToolTip::hideText();
    QWidget *canvas = window.canvas();
    // Sending the event directly spares the wait a real hover needs. Its two positions, local and
    // global, must name the same point.
    QHelpEvent event(QEvent::ToolTip, point, canvas->mapToGlobal(point));
    QApplication::sendEvent(canvas, &event);
    // An old tip may linger briefly after hideText(), so a visible tip is not proof enough: the
    // canvas must also have accepted this event. An empty string means that the point has no
    // tooltip.
    return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class PreviewVisionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so a vision saved by one
    // row cannot become the starting vision of the next. Removing a file that does not exist does
    // no harm.
    void init()
    {
        QFile::remove(settingsFile());
        QToolTip::hideText();
    }

    void frameShowsSimulatedColors_data()
    {
        QTest::addColumn<Vision>("vision");
        // Rows are named after the visions, so a vision added to AllVisions is tested without
        // further work here.
        for (const Vision vision : AllVisions)
            QTest::newRow(visionName(vision).data()) << vision;
    }

    void frameShowsSimulatedColors()
    {
        QFETCH(Vision, vision);
        const PaletteColors colors = distinctColors();
        const auto window = pausedPreview(colors, vision);
        QVERIFY(window);
        const QImage shot = grabFrame(*window);
        const qint64 frame = window->frame();
        const QSize size = shot.size();

        // The colour a slot should have on screen: the palette entry run through the simulation
        // for this row's vision.
        const auto seen = [&](int slot) {
            return qcolor(simulateVision(colors[std::size_t(slot - 1)], vision));
        };
        QCOMPARE(QColor(shot.pixel(0, 0)), seen(PreviewScene::BackgroundSlot));
        const QRect area = PreviewScene::analyserRect(size);
        // The middle of the top edge of the analyser area lies on a grid line.
        QCOMPARE(QColor(shot.pixel(area.center().x(), area.top())), seen(PreviewScene::GridSlot));
        const QRect bar = barRect(size, frame, tallestBar(size, frame));
        // An empty rectangle has no pixel to look at, so this guards the sample below.
        QVERIFY(!bar.isEmpty());
        // The lowest pixel of a bar has slot 18, the last of the spectrum slots 3 to 18, whose
        // bands run from top to bottom.
        QCOMPARE(QColor(shot.pixel(bar.center().x(), bar.bottom())), seen(18));
        // Samples the trace at its middle vertex, where the line is certain to pass; slot 19 is
        // the first oscilloscope colour.
        const QPoint vertex = PreviewScene::trace(size, frame).at(PreviewScene::SampleCount / 2);
        QCOMPARE(QColor(shot.pixel(vertex)), seen(19));

        // The simulation affects the drawing only. The window must hand back the palette it was
        // given, or simulated colours could end up in the user's palette.
        QCOMPARE(window->paletteColors(), colors);
        PreviewScene scene(colors);
        scene.setVision(vision);
        // A scene built on its own from the same colours, vision, size and frame must give the
        // same picture, pixel for pixel.
        QCOMPARE(shot, scene.renderImage(size, frame));
    }

    void publishedSimulations_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<QColor>("published");
        const Rgb red{255, 0, 0};
        QTest::newRow("red, protanopia") << Vision::Protanopia << red << QColor(109, 95, 0);
        QTest::newRow("red, deuteranopia") << Vision::Deuteranopia << red << QColor(163, 144, 0);
        QTest::newRow("green, deuteranopia")
            << Vision::Deuteranopia << Rgb{0, 255, 0} << QColor(239, 214, 58);
        QTest::newRow("red, achromatopsia")
            << Vision::Achromatopsia << red << QColor(127, 127, 127);
        // Normal vision must pass a colour through unchanged.
        QTest::newRow("red, normal") << Vision::Normal << red << QColor(255, 0, 0);
    }

    void publishedSimulations()
    {
        QFETCH(Vision, vision);
        QFETCH(Rgb, color);
        QFETCH(QColor, published);
        // The colour goes into the background and into the lowest band, so both points sampled
        // below should show it.
        const PaletteColors colors = with(with(distinctColors(), 1, color), 18, color);
        const auto window = pausedPreview(colors, vision);
        QVERIFY(window);
        const QImage shot = grabFrame(*window);
        const QRect tallest =
            barRect(shot.size(), window->frame(), tallestBar(shot.size(), window->frame()));
        for (const QPoint point : {QPoint(0, 0), QPoint(tallest.center().x(), tallest.bottom())}) {
            const QColor shown(shot.pixel(point));
            // Each channel may be off by one for rounding: where 127 is expected, 126 to 128 pass.
            QVERIFY2(std::abs(shown.red() - published.red()) <= 1 &&
                         std::abs(shown.green() - published.green()) <= 1 &&
                         std::abs(shown.blue() - published.blue()) <= 1,
                     qPrintable(shown.name()));
        }
        QCOMPARE(window->paletteColors(), colors);
    }

    void marksShowExactlyTheIllegibleColors_data()
    {
        QTest::addColumn<PaletteColors>("colors");
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<QList<int>>("marked");

        const PaletteColors legible = legibleColors();
        QTest::newRow("all legible") << legible << Vision::Normal << QList<int>{};
        // Grey 30 has a luminance of about 0.013, so against black it reaches (0.013 + 0.05) /
        // 0.05, about 1.3:1, well under the 3.0:1 needed.
        QTest::newRow("one bar below")
            << with(legible, 7, Rgb{30, 30, 30}) << Vision::Normal << QList<int>{7};
        QTest::newRow("a trace below")
            << with(legible, 21, Rgb{20, 20, 40}) << Vision::Normal << QList<int>{21};
        PaletteColors grey{};
        // Grey 140 on grey 128 gives only about 1.2:1. The grid in slot 2 gets the same grey but
        // is not expected in the list, because marks are for spectrum and trace colours.
        grey.fill(Rgb{140, 140, 140});
        grey[0] = Rgb{128, 128, 128};
        QList<int> all;
        // Slots 3 to 18 are the spectrum and 19 to 23 the oscilloscope, 21 in all.
        for (int slot = 3; slot <= 23; ++slot)
            all.append(slot);
        QTest::newRow("all below on grey") << grey << Vision::Normal << all;
        // Cyan on red: 3.2:1 with normal vision, 2.4:1 with deuteranopia.
        PaletteColors red = with(legible, 1, Rgb{255, 0, 0});
        // The other slots stay white, and white on pure red reaches 1.05 / 0.2626, about 4.0:1, so
        // cyan is the one colour in doubt. The two rows differ only in the vision.
        red = with(red, 10, Rgb{0, 255, 255});
        QTest::newRow("cyan on red, normal") << red << Vision::Normal << QList<int>{};
        QTest::newRow("cyan on red, deuteranopia") << red << Vision::Deuteranopia << QList<int>{10};
    }

    void marksShowExactlyTheIllegibleColors()
    {
        QFETCH(PaletteColors, colors);
        QFETCH(Vision, vision);
        QFETCH(QList<int>, marked);
        const auto window = pausedPreview(colors, vision);
        QVERIFY(window);
        // The list is compared as a whole, so the slots must also come in rising order.
        QCOMPARE(window->scene().markedSlots(), marked);

        // A screen reader hears the same colours the marks show.
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window->canvas());
        QVERIFY(canvas);
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Palette preview"));
        const QString description = canvas->text(QAccessible::Description);
        if (marked.isEmpty()) {
            QCOMPARE(description, QStringLiteral("Every spectrum and trace colour stands out from "
                                                 "the background."));
        } else {
            QVERIFY2(description.startsWith("Hard to see against the background: "),
                     qPrintable(description));
        }
        // Tested both ways: a marked slot must be named in the description, and an unmarked one
        // must not be.
        for (int slot = 3; slot <= 23; ++slot) {
            const QString name = QStringLiteral("(slot %1)").arg(slot);
            QVERIFY2(description.contains(name) == marked.contains(slot),
                     qPrintable(name + QStringLiteral(" in: ") + description));
        }
        // One row is compared word for word. Spectrum numbers run two behind the slots, so slot 7
        // is Spectrum 5.
        if (marked == QList<int>{7})
            QCOMPARE(description, QStringLiteral("Hard to see against the background: Spectrum 5 "
                                                 "(slot 7) at 1.3:1."));

        const QImage shot = grabFrame(*window);
        // The marks lie on the background as drawn, so the simulated colour counts here and not
        // the one in the palette.
        const QColor background = qcolor(simulateVision(colors[0], vision));
        const QColor mark = window->scene().markColor();
        // The mark itself must stand out from the simulated background, or the warning would be as
        // hard to see as the colour it warns of.
        QVERIFY(contrastRatio(Rgb{std::uint8_t(mark.red()), std::uint8_t(mark.green()),
                                  std::uint8_t(mark.blue())},
                              simulateVision(colors[0], vision)) >= LegibleContrast);
        for (int slot = 3; slot <= 23; ++slot) {
            // Every slot has a place for its mark, marked or not, and that place must lie wholly
            // inside the picture.
            const QRect box = PreviewScene::markRect(shot.size(), slot);
            QVERIFY(QRect(QPoint(0, 0), shot.size()).contains(box));
            // Inside the triangle near its base, beside the exclamation mark.
            const QPoint base(box.center().x() - 2, box.bottom() - 1);
            // Where no mark is due, the same pixel must show plain background, so a mark too many
            // fails as surely as a missing one.
            const QColor expected = marked.contains(slot) ? mark : background;
            // QFAIL with its own text is used so that a failure names the slot, which a bare
            // colour comparison would not.
            if (QColor(shot.pixel(base)) != expected)
                QFAIL(qPrintable(QStringLiteral("slot %1: %2, expected %3")
                                     .arg(slot)
                                     .arg(QColor(shot.pixel(base)).name(), expected.name())));
        }
    }

    void toolTipGivesTheRatios()
    {
        PaletteColors colors = with(legibleColors(), 7, Rgb{30, 30, 30});
        colors = with(colors, 21, Rgb{30, 30, 30});
        const auto window = pausedPreview(colors, Vision::Normal);
        QVERIFY(window);
        const QSize size = window->canvas()->size();

        // The fifth band, which is index 4 counted from 0: from its own top down to one pixel
        // above the top of band 5, over the full width of the analyser.
        const QRect row(
            QPoint(PreviewScene::analyserRect(size).left(), PreviewScene::bandTop(size, 4)),
            QPoint(PreviewScene::analyserRect(size).right(), PreviewScene::bandTop(size, 5) - 1));
        // Luminances explain the ratios: 0.063 / 0.05 gives 1.3 against black, and the grid's
        // 0.071 / 0.063 gives 1.1. The suggested colour has a luminance of about 0.10, hence 0.15
        // / 0.05 = 3.0.
        const QString band =
            QStringLiteral("Spectrum 5 (slot 7): 1.3:1 against the background, "
                           "1.1:1 against the grid - hard to see. It needs "
                           "3.0:1; the nearest colour that reaches it is #475E55.");
        QCOMPARE(toolTipAt(*window, row.center()), band);
        // The mark of a slot gives the same text as the band itself.
        QCOMPARE(toolTipAt(*window, PreviewScene::markRect(size, 7).center()), band);
        QCOMPARE(toolTipAt(*window, PreviewScene::markRect(size, 21).center()),
                 QStringLiteral("Oscilloscope 3 (slot 21): 1.3:1 against the background, 1.1:1 "
                                "against the grid - hard to see. It needs 3.0:1; the nearest "
                                "colour that reaches it is #475E55."));
        // White on black is 1.05 / 0.05 = 21.0, and on the grid 1.05 / 0.071 = 14.7. A legible
        // colour gets its ratios without any advice.
        QCOMPARE(toolTipAt(*window, PreviewScene::markRect(size, 19).center()),
                 QStringLiteral("Oscilloscope 1 (slot 19): 21.0:1 against the background, "
                                "14.7:1 against the grid"));
        // The bottom left corner belongs to no band and no mark, so no tooltip appears there.
        QCOMPARE(toolTipAt(*window, QPoint(0, size.height() - 1)), QString());
    }

    void ratiosAreWrittenAsTheLocaleDoes()
    {
        // The default locale is shared by the whole process. The guard puts the old one back even
        // when a failed check leaves the function early; it has to read it before the next line
        // changes it.
        const auto reset = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto window =
            pausedPreview(with(legibleColors(), 7, Rgb{30, 30, 30}), Vision::Normal);
        QVERIFY(window);
        // Only the decimal sign changes, 1.3 becoming 1,3; the words stay English.
        QCOMPARE(toolTipAt(*window, PreviewScene::markRect(window->canvas()->size(), 7).center()),
                 QStringLiteral("Spectrum 5 (slot 7): 1,3:1 against the background, 1,1:1 against "
                                "the grid - hard to see. It needs 3,0:1; the nearest colour that "
                                "reaches it is #475E55."));
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window->canvas());
        QVERIFY(canvas);
        QCOMPARE(
            canvas->text(QAccessible::Description),
            QStringLiteral("Hard to see against the background: Spectrum 5 (slot 7) at 1,3:1."));
    }

    void actionsOfferEveryVision()
    {
        PreviewWindow window;
        const QList<QAction *> actions = window.visionActions();
        QStringList texts;
        for (QAction *action : actions) {
            texts.append(action->text());
            QVERIFY(action->isCheckable());
            // The exclusive group is what unchecks the old vision when another one is chosen.
            QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
        }
        // The letters after the ampersands must differ within the menu. Protanopia uses R because
        // P belongs to Pause.
        QCOMPARE(texts, QStringList({"&Normal vision", "P&rotanopia (no red cones)",
                                     "&Deuteranopia (no green cones)",
                                     "&Tritanopia (no blue cones)", "&Achromatopsia (no colour)"}));
        QVERIFY(actions.at(0)->isChecked());

        // Tested in both directions: triggering an action sets the vision, and setVision() below
        // moves the check mark.
        actions.at(4)->trigger();
        QCOMPARE(window.vision(), Vision::Achromatopsia);
        QVERIFY(!actions.at(0)->isChecked());
        window.setVision(Vision::Tritanopia);
        QVERIFY(actions.at(3)->isChecked());
        QVERIFY(!actions.at(4)->isChecked());
    }

    // Alt+V opens the View menu; a letter picks a vision, and the title tells it.
    void viewMenuChoosesByKeyboard_data()
    {
        QTest::addColumn<Qt::Key>("letter");
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<QString>("title");
        QTest::newRow("D") << Qt::Key_D << Vision::Deuteranopia
                           << QStringLiteral("Prismoda Preview - Deuteranopia");
        QTest::newRow("R") << Qt::Key_R << Vision::Protanopia
                           << QStringLiteral("Prismoda Preview - Protanopia");
        QTest::newRow("T") << Qt::Key_T << Vision::Tritanopia
                           << QStringLiteral("Prismoda Preview - Tritanopia");
        QTest::newRow("A") << Qt::Key_A << Vision::Achromatopsia
                           << QStringLiteral("Prismoda Preview - Achromatopsia");
    }

    void viewMenuChoosesByKeyboard()
    {
        QFETCH(Qt::Key, letter);
        QFETCH(Vision, vision);
        QFETCH(QString, title);
        // Alt+V is a shortcut and reaches only the active window, so without one the rest of the
        // test has no meaning.
        SKIP_ON_WAYLAND("no window becomes active, so Alt+V opens no menu.");
        QSettingsStore store;
        Preferences preferences(store);
        PreviewWindow window(nullptr, &preferences);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Prismoda Preview"));

        // Opens the View menu with Alt+V, presses the letter in it and waits for the popup to go,
        // so that the next call starts with no menu open.
        const auto choose = [&](Qt::Key key) {
            QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), QStringLiteral("ViewMenu"));
            QTest::keyClick(menu, key);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        };
        choose(letter);
        QCOMPARE(window.vision(), vision);
        QVERIFY(visionAction(window, vision)->isChecked());
        QCOMPARE(window.windowTitle(), title);
        // The line break in the pattern makes the whole value count, so a longer name that merely
        // begins alike would not match. The file must already be written when the menu has closed.
        QVERIFY(fileBytes(settingsFile())
                    .contains("Vision=" + QByteArray(visionName(vision).data()) + "\n"));
        // Slot 1 as the scene draws it is the simulated background, while paletteColors() still
        // gives the original.
        QCOMPARE(window.scene().slotColor(1),
                 qcolor(simulateVision(window.paletteColors()[0], vision)));

        choose(Qt::Key_N);
        QCOMPARE(window.vision(), Vision::Normal);
        QCOMPARE(window.windowTitle(), QStringLiteral("Prismoda Preview"));
        // Going back to normal is written out as a value of its own; the entry is not removed.
        QVERIFY(fileBytes(settingsFile()).contains("Vision=normal\n"));

        // P must reach Pause and not Protanopia.
        choose(Qt::Key_P);
        QVERIFY(window.isPaused());
        QVERIFY(window.pauseAction()->isChecked());
    }

    void contextMenuOpensOverTheFrames_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right click on the frames") << "canvas" << false << true;
        // The menu key sends its event to the window rather than to the canvas, as no mouse
        // position picks a widget.
        QTest::newRow("menu key") << "window" << true << true;
        QTest::newRow("right click on the menu bar") << "menu bar" << false << false;
    }

    void contextMenuOpensOverTheFrames()
    {
        QFETCH(QString, target);
        QFETCH(bool, keyboard);
        QFETCH(bool, opens);
        PreviewWindow window;
        QVERIFY(showExposed(window));
        // The cast gives the inner choice one common type, since a QMenuBar pointer and a
        // PreviewWindow pointer do not convert to each other.
        QWidget *receiver = target == "canvas"     ? window.canvas()
                            : target == "menu bar" ? static_cast<QWidget *>(window.menuBar())
                                                   : &window;

        QStringList entries;
        QRect shownAt;
        // Set up before the event is sent, so it can run while the menu is open, note its entries
        // and place, and close it again. With no menu it leaves entries empty.
        QTimer::singleShot(0, &window, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shownAt = menu->geometry();
            for (QAction *action : menu->actions())
                entries.append(action->text());
            menu->close();
        });
        // A keyboard event has no useful position, so it gets the null point, and the window has
        // to choose a place by itself.
        const QPoint at =
            keyboard ? QPoint() : QPoint(receiver->width() - 5, receiver->height() / 2);
        QContextMenuEvent event(keyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                at, receiver->mapToGlobal(at));
        QApplication::sendEvent(receiver, &event);
        // Lets the timer fire if it has not done so yet, as when no menu opened.
        QCoreApplication::processEvents();

        if (!opens) {
            QVERIFY(entries.isEmpty());
            return;
        }
        // The empty texts are the separators between pause, the visions and the sounds.
        QCOMPARE(entries,
                 QStringList({"&Pause", "", "&Normal vision", "P&rotanopia (no red cones)",
                              "&Deuteranopia (no green cones)", "&Tritanopia (no blue cones)",
                              "&Achromatopsia (no colour)", "", "Test &signal",
                              "Play audio &file…", "S&ystem sound"}));
        // The menu opens at the mouse for a click and at the centre of the frames for the menu
        // key.
        const QPoint expected = keyboard
                                    ? window.canvas()->mapToGlobal(window.canvas()->rect().center())
                                    : receiver->mapToGlobal(at);
        QCOMPARE(shownAt.topLeft(), expected);
    }

    // A screen reader finds the menu bar, the View menu and which vision is checked.
    void menusAreAccessible()
    {
        PreviewWindow window;
        window.setVision(Vision::Tritanopia);
        QVERIFY(showExposed(window));

        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(window.menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::MenuBar);
        // View, Marks, which lists the marked slots, and Sound.
        QCOMPARE(bar->childCount(), 3);
        QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("Sound"));
        QAccessibleInterface *view = bar->child(0);
        QCOMPARE(view->role(), QAccessible::MenuItem);
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("View"));
        QVERIFY(view->actionInterface());
        // An assistive tool must be able to open the menu by this action, without a mouse.
        QVERIFY(view->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));

        QCOMPARE(view->childCount(), 1);
        QAccessibleInterface *items = view->child(0);
        QVERIFY(items);
        QCOMPARE(items->role(), QAccessible::PopupMenu);
        QStringList names;
        QStringList checked;
        for (int i = 0; i < items->childCount(); ++i) {
            QAccessibleInterface *item = items->child(i);
            // Separators are the one kind of child without a name or a check mark; all others must
            // be checkable menu items.
            if (item->role() == QAccessible::Separator)
                continue;
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QVERIFY(item->state().checkable);
            names.append(item->text(QAccessible::Name));
            if (item->state().checked)
                checked.append(item->text(QAccessible::Name));
        }
        QCOMPARE(names, QStringList({"Pause", "Normal vision", "Protanopia (no red cones)",
                                     "Deuteranopia (no green cones)", "Tritanopia (no blue cones)",
                                     "Achromatopsia (no colour)"}));
        QCOMPARE(checked, QStringList({"Tritanopia (no blue cones)"}));

        window.setPaused(true);
        // The state is asked for anew, so it shows the pause made just above although the menu was
        // never opened.
        QVERIFY(items->child(0)->state().checked);
    }

    void choiceSurvivesARestart()
    {
        // Starts the program's window and opens its preview by the shortcut.
        const auto openPreview = [](TAnalyzer &main) -> PreviewWindow * {
            main.show();
            if (!QTest::qWaitForWindowExposed(&main))
                return nullptr;
            // The shortcut goes to the active window, so the main window is made active before
            // Ctrl+P is sent.
            QApplication::setActiveWindow(&main);
            QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);
            PreviewWindow *preview = previewOf(main);
            // Attached to the main window where windows cannot be placed.
            return preview && QTest::qWaitForWindowExposed(preview->window()) ? preview : nullptr;
        };

        // Declared outside the block so that the palette of the first run can be compared after
        // its window is gone.
        PaletteColors shown;
        {
            TAnalyzer main;
            PreviewWindow *preview = openPreview(main);
            QVERIFY(preview);
            QCOMPARE(preview->vision(), Vision::Normal);
            // Chooses by the right-click menu, the way a user would, so this route has to save the
            // vision too.
            QVERIFY(chooseFromContextMenu(*preview, visionAction(*preview, Vision::Deuteranopia)));
            QCOMPARE(preview->vision(), Vision::Deuteranopia);
            // The preview holds the same colours as the main window's palette even while it draws
            // them simulated.
            QCOMPARE(preview->paletteColors(), paletteOf(main).colors());
            shown = preview->paletteColors();
        }
        QVERIFY(fileBytes(settingsFile()).contains("Vision=deuteranopia\n"));

        // A second main window stands for the next start. Nothing is chosen here, so the vision
        // can only come from the settings.
        TAnalyzer main;
        PreviewWindow *preview = openPreview(main);
        QVERIFY(preview);
        QCOMPARE(preview->vision(), Vision::Deuteranopia);
        QVERIFY(visionAction(*preview, Vision::Deuteranopia)->isChecked());
        // Saving a vision must not alter the palette: the colours match those of the first run.
        QCOMPARE(paletteOf(main).colors(), shown);
    }

    void unreadableChoiceFallsBackToNormal_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("unknown name") << QByteArray("[General]\nVision=sparkly\n");
        QTest::newRow("empty") << QByteArray("[General]\nVision=\n");
        // Names are matched exactly, so the capital D makes this an unknown one.
        QTest::newRow("other case") << QByteArray("[General]\nVision=Deuteranopia\n");
        // The value is a valid name, but the section line lacks its closing bracket, so the entry
        // does not count.
        QTest::newRow("damaged file") << QByteArray("[General\nVision=deuteranopia\n");
    }

    void unreadableChoiceFallsBackToNormal()
    {
        QFETCH(QByteArray, text);
        // The file has to be in place before the store and the Preferences are built, since the
        // window takes its starting vision from them.
        QVERIFY(writeFileBytes(settingsFile(), text));
        QSettingsStore store;
        Preferences preferences(store);
        PreviewWindow window(nullptr, &preferences);
        QCOMPARE(window.vision(), Vision::Normal);
        QVERIFY(visionAction(window, Vision::Normal)->isChecked());

        // A choice the settings may refuse still reaches the preview.
        visionAction(window, Vision::Protanopia)->trigger();
        QCOMPARE(window.vision(), Vision::Protanopia);
        QCOMPARE(window.scene().slotColor(1),
                 qcolor(simulateVision(window.paletteColors()[0], Vision::Protanopia)));
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<PreviewVisionTest>(argc, argv, Mounts::None);
}

#include "tst_previewvision.moc"
