/*
 * Checks how the TAnalyzer window is laid out, named and set up before anyone uses it, and how its
 * buttons hold or release each other. Each test, and each row of a table, builds its own window,
 * so none depends on what another pressed. Controls are found by object name, which makes those
 * names part of what the tests fix. Most checks work on a window that is never shown; centring and
 * closing need a shown one, as they depend on the window system and the event loop.
 */
#include "Bevel.h"
#include "FilledShape.h"
#include "FlatButton.h"
#include "LatchGroup.h"
#include "Unit1.h"
#include "WaylandSkip.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

class AnalyzerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldPlaceEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry"); // width and height -1: not fixed for labels
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");

        // The defaults keep the table short: bevels, scroll bars and the colour field have no
        // caption, and a control is expected to be enabled unless a row says otherwise.
        auto row = [](const QString &name, const char *kind, QRect geometry,
                      const QString &caption = {}, bool enabled = true) {
            QTest::newRow(qPrintable(name))
                << name << QString(kind) << geometry << caption << enabled;
        };
        // As large as the window itself, 265 by 306, so it touches all four edges and still has to
        // pass the containment check.
        row("Bevel5", "Bevel", {0, 0, 265, 306});
        row("Bevel2", "Bevel", {8, 8, 33, 289});
        row("Bevel3", "Bevel", {48, 8, 33, 117});
        row("Bevel4", "Bevel", {48, 132, 33, 65});
        row("Bevel1", "Bevel", {88, 8, 169, 149});
        row("Bevel6", "Bevel", {215, 48, 33, 17});
        row("Bevel7", "Bevel", {216, 72, 33, 17});
        row("Bevel8", "Bevel", {216, 96, 33, 17});
        row("Bevel9", "Bevel", {48, 272, 209, 33});
        row("SpecLabel", "QLabel", {16, 16, -1, -1}, "Sp");
        row("OscLabel", "QLabel", {56, 16, -1, -1}, "Os");
        row("BackLabel", "QLabel", {56, 136, -1, -1}, "Bg");
        row("CurrnetColorLabel", "QLabel", {104, 16, -1, -1}, "Current color");
        row("Color", "FilledShape", {192, 16, 49, 17});
        row("RedLabel", "QLabel", {96, 48, -1, -1}, "R");
        row("GreenLabel", "QLabel", {96, 72, -1, -1}, "G");
        row("BlueLabel", "QLabel", {96, 96, -1, -1}, "B");
        row("Red", "MixerScrollBar", {112, 48, 89, 17});
        row("Green", "MixerScrollBar", {112, 72, 89, 17});
        row("Blue", "MixerScrollBar", {112, 96, 89, 17});
        row("RedValue", "QLabel", {224, 48, 21, 16}, "255");
        row("GreenValue", "QLabel", {224, 72, 21, 16}, "255");
        row("BlueValue", "QLabel", {224, 96, 21, 16}, "255");
        row("PutButton", "FlatButton", {152, 124, 41, 25}, "Put");
        row("GetButton", "FlatButton", {200, 124, 41, 25}, "Get");
        row("OpenButton", "FlatButton", {48, 244, 65, 25}, "Open");
        row("SaveButton", "FlatButton", {120, 244, 65, 25}, "Save");
        row("ClearButton", "FlatButton", {192, 244, 65, 25}, "Clear");
        row("ByeButton", "FlatButton", {192, 276, 65, 25}, "Bye");
        // One slot every 16 pixels, 14 high, leaves gaps of 2: Color3 sits at y 36 and Color18 at
        // 36 + 16 * 15 = 276. The first and last of the column have the caption "l", those between
        // them "n".
        for (int k = 3; k <= 18; ++k)
            row(QString("Color%1").arg(k), "FlatButton", {16, 36 + 16 * (k - 3), 16, 14},
                k == 3 || k == 18 ? "l" : "n");
        // The same steps in the second column: Color19 at y 36 down to Color23 at 36 + 16 * 4 =
        // 100.
        for (int k = 19; k <= 23; ++k)
            row(QString("Color%1").arg(k), "FlatButton", {56, 36 + 16 * (k - 19), 16, 14},
                k == 19 || k == 23 ? "l" : "n");
        row("Color1", "FlatButton", {56, 160, 16, 14}, "l");
        row("Color2", "FlatButton", {56, 176, 16, 14}, "l");
    }

    void shouldPlaceEveryControl()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);

        TAnalyzer window;
        // The lookup also goes into nested widgets, but pos() and geometry() count from the
        // parent. The table therefore holds just while the controls are direct children of the
        // window.
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // This is the exact class and not a base: a plain QScrollBar in place of a MixerScrollBar
        // fails.
        QCOMPARE(control->metaObject()->className(), kind);
        QCOMPARE(control->pos(), geometry.topLeft());
        // A width of -1 skips the size, as such a label's size depends on the font; its position
        // is still checked.
        if (geometry.width() >= 0)
            QCOMPARE(control->size(), geometry.size());
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), caption);
        if (auto *button = qobject_cast<FlatButton *>(control))
            QCOMPARE(button->text(), caption);
        QCOMPARE(control->isEnabled(), enabled);
        // Labels without a fixed size are covered here with the size they really have, so a text
        // that runs over the window's edge fails.
        QVERIFY(window.rect().contains(control->geometry()));
    }

    // The short captions stay; their tooltips and what a screen reader hears name the groups.
    void shouldNameTheGroupsInFull_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::newRow("spectrum") << "SpecLabel" << "Sp" << "Spectrum";
        QTest::newRow("oscilloscope") << "OscLabel" << "Os" << "Oscilloscope";
        QTest::newRow("background") << "BackLabel" << "Bg" << "Background";
    }

    void shouldNameTheGroupsInFull()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        TAnalyzer window;
        auto *shown = window.findChild<QLabel *>(label);
        QVERIFY(shown);
        QCOMPARE(shown->text(), caption);
        QCOMPARE(shown->toolTip(), group);
        // A QLabel without a name of its own is read out by its text, here "Sp", so the full name
        // has to be set for it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), group);
    }

    void shouldBeAFixedWindowWithOnlyACloseBox()
    {
        TAnalyzer window;
        // Asking for the id creates the native window, without which windowHandle() is null for a
        // window not yet shown.
        window.winId();
        QCOMPARE(window.windowHandle()->title(), QString("Prismoda Utility"));
        QCOMPARE(window.size(), QSize(265, 306));
        // Smallest and largest size are both equal to the size, which is what keeps the user from
        // resizing it.
        QCOMPARE(window.minimumSize(), QSize(265, 306));
        QCOMPARE(window.maximumSize(), QSize(265, 306));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // This hint turns off the title bar's default buttons, so just the ones asked for appear.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void shouldCentreOnFirstShow()
    {
        SKIP_ON_WAYLAND("the compositor alone places the windows.");
        TAnalyzer window;
        QVERIFY(showExposed(window));
        const QPoint screenCentre = window.screen()->availableGeometry().center();
        // Halving odd sizes rounds, so the centres may be a pixel apart each way: 1 + 1 = 2.
        QVERIFY((window.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    }

    void shouldSetUpTheMixer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Red") << "Red";
        QTest::newRow("Green") << "Green";
        QTest::newRow("Blue") << "Blue";
    }

    void shouldSetUpTheMixer()
    {
        QFETCH(QString, name);
        TAnalyzer window;
        QScrollBar *bar = findScrollBar(&window, name);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->value(), 255);
        QCOMPARE(bar->singleStep(), 1);
        // A page of 64 crosses the range in four steps: 255, 191, 127, 63, then 0, where the
        // minimum stops it.
        QCOMPARE(bar->pageStep(), 64);
        // The mask drops the vertical bits, which would otherwise make the comparison fail.
        QCOMPARE(findControl<QLabel>(&window, name + "Value")->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
    }

    void shouldTabThroughTheScrollBarsInOrder()
    {
        TAnalyzer window;
        // The chain also runs through widgets that take no focus, so the bars have to follow each
        // other directly, with nothing created or ordered between them.
        QCOMPARE(findScrollBar(&window, "Red")->nextInFocusChain(),
                 findScrollBar(&window, "Green"));
        QCOMPARE(findScrollBar(&window, "Green")->nextInFocusChain(),
                 findScrollBar(&window, "Blue"));
    }

    void shouldGroupTheLatchingButtons()
    {
        TAnalyzer window;
        for (int k = 1; k <= 23; ++k) {
            // A group of its own that may be released: a button that toggles alone.
            FlatButton *button = findButton(&window, QString("Color%1").arg(k));
            QVERIFY(button->isCheckable());
            QCOMPARE(button->group(), nullptr);
            QVERIFY(!button->autoExclusive());
            // family() gives the name asked for and not the font found, so this holds on systems
            // without Wingdings too.
            QCOMPARE(button->font().family(), QString("Wingdings"));
            QCOMPARE(button->font().pixelSize(), 17);
        }
        FlatButton *open = findButton(&window, "OpenButton");
        FlatButton *save = findButton(&window, "SaveButton");
        QVERIFY(open->isCheckable());
        QVERIFY(save->isCheckable());
        // The one group is that of Open and Save; a second would mean that other buttons release
        // each other.
        QCOMPARE(window.findChildren<LatchGroup *>().size(), 1);
        // Open and Save release each other; nothing else releases them or a slot.
        save->setChecked(true);
        open->setChecked(true);
        QVERIFY(!save->isChecked());
        save->setChecked(true);
        QVERIFY(!open->isChecked());
        // Slots are pressed one after another and stay down: at k = 3 the inner loop finds 1, 2
        // and 3 still pressed. Open then Save takes the pair through a full change each time and
        // leaves Save down for the next round's check.
        for (int k = 1; k <= 23; ++k) {
            FlatButton *slot = slotButtonOf(window, k);
            slot->setChecked(true);
            QVERIFY(save->isChecked());
            open->setChecked(true);
            save->setChecked(true);
            for (int other = 1; other <= k; ++other)
                QVERIFY(slotButtonOf(window, other)->isChecked());
        }
        for (const char *name : {"PutButton", "GetButton", "ClearButton", "ByeButton"}) {
            QVERIFY(!findButton(&window, name)->isCheckable());
            QCOMPARE(findButton(&window, name)->group(), nullptr);
        }
    }

    void shouldStartWhiteWithSlot3Pressed()
    {
        TAnalyzer window;
        // One letter for each slot from 1 to 23: slots 1 to 3, 18, 19 and 23 have "l", the others
        // "n", as in the placement table.
        QCOMPARE(captionsOf(&window), QString("lllnnnnnnnnnnnnnnllnnnl"));
        QCOMPARE(pressedSlot(&window), 3);
        for (int k = 1; k <= 23; ++k)
            QCOMPARE(slotButtonOf(window, k)->captionColor(), QColor(Qt::white));
        QCOMPARE(findControl<FilledShape>(&window, "Color")->fillColor(), QColor(Qt::white));
        QVERIFY(findButton(&window, "PutButton")->isEnabled());
        // The start state equals a default Palette, so that default has to stay in step with the
        // white captions above.
        QCOMPARE(paletteOf(window), prismoda::Palette{});
    }

    void shouldUseTheWindowFontWithAFallback()
    {
        TAnalyzer window;
        // value(0) gives an empty string for an empty list, so a missing family fails the
        // comparison and does not crash.
        QCOMPARE(window.font().families().value(0), QString("MS Sans Serif"));
        // The metrics come from the font really found, so a fallback also has to be 11 to 13
        // pixels high to suit the fixed layout.
        QVERIFY(QFontMetrics(window.font()).height() <= 13);
        QVERIFY(QFontMetrics(window.font()).height() >= 11);
    }

    void shouldEndWhenClosedByBye()
    {
        // Made with new because WA_DeleteOnClose deletes the window; one on the stack would be
        // destroyed twice.
        auto *window = new TAnalyzer;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Becomes null when the window is destroyed, while the plain pointer would dangle and must
        // not be used after the click.
        QPointer<TAnalyzer> alive(window);
        clickOn(findButton(window, "ByeButton"));
        // Closing deletes the window later, from the event loop, so the check has to wait and let
        // events run.
        QTRY_VERIFY(alive.isNull());
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(AnalyzerWindowTest)
#include "tst_analyzerwindow.moc"
