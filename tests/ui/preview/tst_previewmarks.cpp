/*
 * Tests how the preview window marks hard-to-see palette slots and explains those marks through
 * tool tips, a legend, the Marks menu and a warning about bands that look alike. The helpers build
 * palettes as plain colour arrays, open a paused window on them and read tool tips back by sending
 * help events to the canvas. Most tests then change the vision or the colours and check that the
 * window's texts follow. One test instead drives the main window, setting colours through its
 * buttons and opening the preview from the keyboard, to check that a mark leads back to its slot.
 */
#include "PaletteTestSupport.h"
#include "PreviewScene.h"
#include "PreviewWindow.h"
#include "SlotName.h"
#include "SuggestColor.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

#include <memory>

using namespace prismoda;

// Test data columns carry their values as Qt meta types, so addColumn and QFETCH need these two
// declared before their first use. The macro has to stand at global scope, hence the qualified
// names.
Q_DECLARE_METATYPE(prismoda::Vision)
Q_DECLARE_METATYPE(prismoda::PaletteColors)

namespace {

// Black background, dark grey grid, white bands and traces.
PaletteColors legibleColors()
{
    // The array is indexed from 0 while slots count from 1: index 0 is slot 1, the background, and
    // index 1 is slot 2, the grid.
    PaletteColors colors{};
    colors.fill(Rgb{255, 255, 255});
    colors[0] = Rgb{0, 0, 0};
    colors[1] = Rgb{40, 40, 40};
    return colors;
}

// The palette is taken by value, so the caller's copy stays unchanged and calls can be nested to
// alter several slots. Slot numbers start at 1: slot 21 is written to index 20, and slot 0 would
// index far outside the array.
PaletteColors with(PaletteColors colors, int slot, Rgb color)
{
    colors[std::size_t(slot - 1)] = color;
    return colors;
}

// Colours, vision and pause are set before the window is shown, so it is already still when first
// exposed. The result is null if the window is not exposed in time, so every caller checks it
// before use.
std::unique_ptr<PreviewWindow> pausedPreview(const PaletteColors &colors, Vision vision)
{
    auto window = std::make_unique<PreviewWindow>();
    window->setPaletteColors(colors);
    window->setVision(vision);
    window->setPaused(true);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// The help event is sent directly, so no hovering or waiting is needed. The point is in canvas
// coordinates. An ignored event gives an empty string even if an earlier tip is still on screen,
// so a stale text is not taken for the answer.
QString toolTipAt(PreviewWindow &window, QPoint point)
{
    QToolTip::hideText();
    QWidget *canvas = window.canvas();
    QHelpEvent event(QEvent::ToolTip, point, canvas->mapToGlobal(point));
    QApplication::sendEvent(canvas, &event);
    return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Takes the last colour because the tip is expected to end with its suggestion. Only upper-case
// hexadecimal digits match, and a text without any colour gives nullopt.
std::optional<Rgb> lastColorIn(const QString &text)
{
    QRegularExpressionMatch found;
    QRegularExpressionMatchIterator all =
        QRegularExpression(QStringLiteral("#([0-9A-F]{6})")).globalMatch(text);
    while (all.hasNext())
        found = all.next();
    if (!found.hasMatch())
        return std::nullopt;
    // The pattern admits exactly six hexadecimal digits, so the conversion cannot fail. For
    // #FF8000 the shifts and the narrowing to eight bits give 255, 128 and 0.
    const uint value = found.captured(1).toUInt(nullptr, 16);
    return Rgb{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

// Black background, white traces and a spectrum from red at the top through yellow to green,
// with the designed fill between the three key colours.
PaletteColors redYellowGreen()
{
    Palette palette;
    for (const auto &[slot, color] : {std::pair{3, Rgb{255, 0, 0}}, std::pair{11, Rgb{255, 255, 0}},
                                      std::pair{18, Rgb{0, 255, 0}}}) {
        palette.EditSlot(slot);
        palette.PutColor(color);
    }
    // Only slots 3 to 18 are taken from the palette object. The background, the grid and the
    // traces keep their legible colours, so the spectrum alone differs.
    PaletteColors colors = legibleColors();
    for (int slot = 3; slot <= 18; ++slot)
        colors[std::size_t(slot - 1)] = palette.SlotColor(slot);
    return colors;
}

// The same from dark blue to light yellow: lightness apart, which no deficiency takes away.
PaletteColors blueToYellow()
{
    PaletteColors colors = legibleColors();
    for (int band = 0; band < PreviewScene::BandCount; ++band) {
        // k runs from 0 at the first band to 255 at the last, so the colours go from (0, 0, 160)
        // to (255, 255, 20). At k = 127 the blue part is 160 - 69 = 91, as the integer division
        // drops the fraction.
        const int k = 255 * band / (PreviewScene::BandCount - 1);
        colors[std::size_t(PreviewScene::slotOfBand(band) - 1)] =
            Rgb{std::uint8_t(k), std::uint8_t(k), std::uint8_t(160 + (20 - 160) * k / 255)};
    }
    return colors;
}

void clickAt(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

} // namespace

// Qt Test pairs each slot ending in _data with the test of the same name and runs that test once
// for each row.
class PreviewMarksTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so each one starts by dismissing whatever tip the
    // last one left.
    void init() { QToolTip::hideText(); }

    // visionWords is the name the tip must use for the simulated vision. It is empty for normal
    // vision, which selects the other branch of the wording check.
    void markToolTipSuggestsALegibleColour_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<int>("slot");
        QTest::addColumn<Rgb>("color");
        QTest::addColumn<QString>("visionWords");

        QTest::newRow("dim trace, normal vision")
            << Vision::Normal << 21 << Rgb{30, 30, 30} << QString();
        QTest::newRow("dim trace, deuteranopia")
            << Vision::Deuteranopia << 22 << Rgb{40, 20, 20} << QString("deuteranopia");
        // Legible with normal vision, dark as a protanope sees it.
        QTest::newRow("red band, protanopia")
            << Vision::Protanopia << 5 << Rgb{200, 0, 0} << QString("protanopia");
        QTest::newRow("blue trace, tritanopia")
            << Vision::Tritanopia << 19 << Rgb{0, 0, 200} << QString("tritanopia");
    }

    void markToolTipSuggestsALegibleColour()
    {
        QFETCH(Vision, vision);
        QFETCH(int, slot);
        QFETCH(Rgb, color);
        QFETCH(QString, visionWords);

        const PaletteColors colors = with(legibleColors(), slot, color);
        const auto window = pausedPreview(colors, vision);
        QVERIFY(window);
        // The mark is checked first, so a failure here tells a slot that was never marked from a
        // tip with the wrong wording.
        QVERIFY(window->scene().isMarked(slot));
        const QString text =
            toolTipAt(*window, PreviewScene::markRect(window->canvas()->size(), slot).center());
        QVERIFY2(text.contains(QStringLiteral("hard to see. It needs 3.0:1; the nearest colour "
                                              "that reaches it")),
                 qPrintable(text));
        // With normal vision there is only one way of seeing to speak of, so the tip must not name
        // any. Otherwise it names both: the red band row expects "with normal vision and with
        // protanopia is #".
        if (visionWords.isEmpty())
            QVERIFY2(!text.contains(QStringLiteral(" with ")), qPrintable(text));
        else
            QVERIFY2(text.contains(
                         QStringLiteral("with normal vision and with %1 is #").arg(visionWords)),
                     qPrintable(text));

        const std::optional<Rgb> suggested = lastColorIn(text);
        QVERIFY2(suggested, qPrintable(text));
        QVERIFY(!(*suggested == color));
        // Against the background the mark is drawn on, for both visions the preview shows.
        const std::array visions{vision};
        QVERIFY2(isLegibleOn(*suggested, colors[0], visions), qPrintable(text));
        // The tip must offer the very colour that suggestLegibleColor returns for the same slot
        // colour, background and vision, not just some other legible one.
        QCOMPARE(suggested, suggestLegibleColor(color, colors[0], visions));
    }

    // One window goes from normal vision to protanopia and back, so the suggestion has to appear
    // and also disappear again without the window being rebuilt.
    void suggestionFollowsTheVision()
    {
        // Legible with normal vision: no mark and no suggestion until the vision makes it dark.
        const PaletteColors colors = with(legibleColors(), 5, Rgb{200, 0, 0});
        const auto window = pausedPreview(colors, Vision::Normal);
        QVERIFY(window);
        // The point is worked out once and used for all three tips, which relies on a change of
        // vision leaving the canvas size alone.
        const QPoint at = PreviewScene::markRect(window->canvas()->size(), 5).center();
        // An empty tip passes as well: the check is that no suggestion is made, not that a tip is
        // shown.
        QVERIFY(!toolTipAt(*window, at).contains(QStringLiteral("It needs")));
        window->setVision(Vision::Protanopia);
        QVERIFY(toolTipAt(*window, at).contains(QStringLiteral("with protanopia is #")));
        window->setVision(Vision::Normal);
        QVERIFY(!toolTipAt(*window, at).contains(QStringLiteral("It needs")));
    }

    void legendSaysWhatAMarkMeansAndForWhichVision_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("shortSeen");
        // The full stop straight after the ratio matters: a legend that went on to name a vision
        // would not contain this text.
        QTest::newRow("normal") << Vision::Normal << "against the background with normal vision"
                                << "marks a colour below 3.0:1.";
        QTest::newRow("deuteranopia")
            << Vision::Deuteranopia << "against the background as seen with deuteranopia"
            << "marks a colour below 3.0:1 with deuteranopia.";
        QTest::newRow("achromatopsia")
            << Vision::Achromatopsia << "against the background as seen with achromatopsia"
            << "marks a colour below 3.0:1 with achromatopsia.";
    }

    void legendSaysWhatAMarkMeansAndForWhichVision()
    {
        QFETCH(Vision, vision);
        QFETCH(QString, seen);
        QFETCH(QString, shortSeen);
        // The window opens with normal vision and is switched afterwards, so the legend must
        // update its text and its width while visible.
        const auto window = pausedPreview(legibleColors(), Vision::Normal);
        QVERIFY(window);
        window->setVision(vision);
        QLabel *legend = window->legend();
        QVERIFY(legend->isVisible());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(legend);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), QString("What the marks mean"));
        const QString text = accessible->text(QAccessible::Description);
        // The tool tip and the accessible description must be identical, so the full explanation
        // reaches mouse users and screen readers alike.
        QCOMPARE(legend->toolTip(), text);
        QVERIFY2(legend->text().contains(shortSeen), qPrintable(legend->text()));
        // Shown whole, not cut off where the shorter legend of normal vision ended.
        QVERIFY2(
            legend->width() >= legend->sizeHint().width(),
            qPrintable(QString("%1 of %2").arg(legend->width()).arg(legend->sizeHint().width())));
        // Never over the menus, however narrow the window.
        QMenuBar *bar = window->menuBar();
        // A function rather than a stored number, because the menu bar may be laid out anew when
        // the window is resized below. The right edge of the Marks title counts as the end of the
        // menus.
        const auto menusEnd = [&] {
            return bar->actionGeometry(window->marksMenu()->menuAction()).right();
        };
        QVERIFY(legend->geometry().left() > menusEnd());
        QVERIFY2(
            text.contains("A triangle beside a band or a trace marks a colour below 3.0:1 " + seen),
            qPrintable(text));
        QVERIFY2(text.contains("Marks menu"), qPrintable(text));
        // The legend takes no room from the frames.
        QCOMPARE(window->canvas()->size(), QSize(480, 320));

        // Narrower than the legend, the window keeps its menus, and the legend is shortened.
        window->resize(window->minimumSizeHint().width(), window->height());
        // Makes sure the case is a real one: the full legend and the menus together must not fit,
        // or the shortening below would go untested.
        QVERIFY(window->width() <
                legend->fontMetrics().horizontalAdvance(legend->text()) + menusEnd());
        // Retried because the new layout may only settle once events have been processed. A legend
        // squeezed to zero width also counts, since it then covers nothing.
        QTRY_VERIFY2(legend->geometry().left() > menusEnd() || legend->width() == 0,
                     qPrintable(QString("legend from %1, menus to %2, window %3 wide")
                                    .arg(legend->geometry().left())
                                    .arg(menusEnd())
                                    .arg(window->width())));
        QVERIFY(bar->actionGeometry(window->marksMenu()->menuAction()).isValid());
    }

    void marksMenuListsTheMarkedSlots()
    {
        // The inner call dims slot 7 and the outer one slot 21, so both a band and a trace are
        // marked.
        const auto window = pausedPreview(
            with(with(legibleColors(), 7, Rgb{30, 30, 30}), 21, Rgb{20, 20, 20}), Vision::Normal);
        QVERIFY(window);
        QMenu *marks = window->marksMenu();
        QVERIFY(window->menuBar()->actions().contains(marks->menuAction()));
        QCOMPARE(marks->menuAction()->text(), QString("&Marks"));
        // The items that lead to a slot; the checks that accept marks follow them.
        const auto goToItems = [marks] {
            QList<QAction *> items;
            for (QAction *action : marks->actions()) {
                if (!action->isSeparator() && !action->isCheckable())
                    items << action;
            }
            return items;
        };
        QStringList texts;
        for (QAction *action : goToItems())
            texts << action->text();
        // Compares the whole list, so a missing, extra or repeated item fails, as does any order
        // other than by slot number.
        QCOMPARE(texts, (QStringList{slotName(7), slotName(21)}));

        window->setPaletteColors(legibleColors());
        // With nothing marked, one disabled item stands in for the list. Its presence is checked
        // first, so that at(0) below is valid.
        QCOMPARE(goToItems().size(), 1);
        QVERIFY(!goToItems().at(0)->isEnabled());
        QCOMPARE(goToItems().at(0)->text(), QString("No colour is marked"));
    }

    // A mark, clicked or chosen from the Marks menu, makes its slot current in the main window
    // as one undo step and toggles neither the slot nor the animation.
    void markLeadsToItsSlotInTheMainWindow_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("key trace, clicked") << 21 << false;
        QTest::newRow("derived trace, clicked") << 22 << false;
        QTest::newRow("key trace, from the menu") << 21 << true;
        QTest::newRow("derived trace, from the menu") << 22 << true;
    }

    // Colours are entered as a user would: select a slot, mix a colour, press Put. The jump is
    // then checked in the palette, the buttons and the undo stack, and finally undone.
    void markLeadsToItsSlotInTheMainWindow()
    {
        QFETCH(int, slot);
        QFETCH(bool, byMenu);

        TAnalyzer window;
        QVERIFY(showExposed(window));
        // A black background and dim key traces at 21 and 23 with a derived one between.
        clickSlot(&window, 1);
        mixColor(&window, 0, 0, 0);
        clickOn(findButton(&window, "PutButton"));
        clickSlot(&window, 21);
        mixColor(&window, 30, 30, 30);
        clickOn(findButton(&window, "PutButton"));
        clickSlot(&window, 23);
        mixColor(&window, 30, 30, 30);
        clickOn(findButton(&window, "PutButton"));
        // Slot 3 is current before the jump and is none of the tested slots, so both the move and
        // its undoing can be seen.
        clickSlot(&window, 3);
        // A keyboard shortcut only fires in the active window, so the window is activated before
        // Ctrl+P is sent.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        PreviewWindow *preview = previewOf(window);
        QVERIFY(preview);
        // Attached to the main window where windows cannot be placed.
        QVERIFY(QTest::qWaitForWindowExposed(preview->window()));
        preview->setPaused(true);
        QVERIFY(preview->scene().isMarked(slot));
        // The first character of the button text is kept for comparison after the jump, where a
        // change would mean that the slot had been toggled.
        const QChar marker = slotButtonOf(window, slot)->text().at(0);
        // The setup has already filled the undo stack, so the count is compared with this value
        // and not with zero.
        const int steps = undoStackOf(window)->count();

        if (byMenu) {
            // Menu items are looked up by object name, for example mark-21, which keeps the test
            // independent of the displayed slot names.
            auto *action = preview->marksMenu()->findChild<QAction *>(QString("mark-%1").arg(slot));
            QVERIFY(action);
            action->trigger();
        } else {
            clickAt(preview->canvas(),
                    PreviewScene::markRect(preview->canvas()->size(), slot).center());
        }
        // The palette and the pressed button are checked separately, since either could move
        // without the other.
        QCOMPARE(paletteOf(window).CurrentSlot(), slot);
        QCOMPARE(pressedSlot(&window), slot);
        QCOMPARE(slotButtonOf(window, slot)->text().at(0), marker);
        // The expected state comes from the marker read before the jump, so the rows for key and
        // derived traces share one check.
        QCOMPARE(findButton(&window, "PutButton")->isEnabled(), marker == QChar('l'));
        QVERIFY(preview->isPaused());
        QCOMPARE(undoStackOf(window)->count(), steps + 1);
        undoStackOf(window)->undo();
        QCOMPARE(paletteOf(window).CurrentSlot(), 3);

        // Beside the marks a click still pauses and resumes.
        clickAt(preview->canvas(), preview->canvas()->rect().center());
        QVERIFY(!preview->isPaused());
        QCOMPARE(paletteOf(window).CurrentSlot(), 3);
    }

    void mergedBandsAreNamed_data()
    {
        QTest::addColumn<PaletteColors>("colors");
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<QString>("warning");

        // All three names are filled in at once and %1 is used twice, so the text pairs slot 10
        // first with slot 14 and then with slot 15.
        QTest::newRow("red-yellow-green, deuteranopia")
            << redYellowGreen() << Vision::Deuteranopia
            << QString("With deuteranopia these bands look alike although they differ with normal "
                       "vision: %1 with %2; %1 with %3.")
                   .arg(slotName(10), slotName(14), slotName(15));
        // The same colours without a deficiency must give no warning, which shows that it depends
        // on the vision and not on the palette alone.
        QTest::newRow("red-yellow-green, normal vision")
            << redYellowGreen() << Vision::Normal << QString();
        QTest::newRow("blue to yellow, deuteranopia")
            << blueToYellow() << Vision::Deuteranopia << QString();
        QTest::newRow("blue to yellow, protanopia")
            << blueToYellow() << Vision::Protanopia << QString();
    }

    void mergedBandsAreNamed()
    {
        QFETCH(PaletteColors, colors);
        QFETCH(Vision, vision);
        QFETCH(QString, warning);

        // Starts from plain colours and normal vision and changes both on the open window, so the
        // warning must be worked out again after the setters.
        const auto window = pausedPreview(legibleColors(), Vision::Normal);
        QVERIFY(window);
        window->setVision(vision);
        window->setPaletteColors(colors);
        QLabel *label = window->mergeWarningLabel();
        // The label is visible exactly when there is something to say, and its text must be empty
        // otherwise.
        QCOMPARE(label->isVisible(), !warning.isEmpty());
        QCOMPARE(label->text(), warning);
        // Rows that expect no warning end here, as the accessible texts and the vanishing of the
        // label only matter when one was shown.
        if (warning.isEmpty())
            return;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Bands that look alike"));
        QCOMPARE(accessible->text(QAccessible::Description), warning);
        // Gone with the vision that merged them.
        window->setVision(Vision::Normal);
        QVERIFY(!label->isVisible());
    }

    void targetIsWrittenAsTheLocaleDoes()
    {
        // The old default locale is copied before it is replaced and is restored on every way out,
        // including the early return of a failed check. Without this, later tests would look for
        // 3.0 and find 3,0.
        const auto reset = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto window =
            pausedPreview(with(legibleColors(), 21, Rgb{30, 30, 30}), Vision::Normal);
        QVERIFY(window);
        const QString text =
            toolTipAt(*window, PreviewScene::markRect(window->canvas()->size(), 21).center());
        QVERIFY2(text.contains(QStringLiteral("It needs 3,0:1;")), qPrintable(text));
    }
};

// Takes the place of QTEST_MAIN: the test class is handed to runWithTemporaryHome, whose result
// becomes the exit code.
int main(int argc, char *argv[])
{
    return runWithTemporaryHome<PreviewMarksTest>(argc, argv, Mounts::None);
}
#include "tst_previewmarks.moc"
