/*
 * Checks a button that can stay down, by itself or in a group, and that draws a dot or square
 * itself when the symbol font is missing. The behaviour tests put buttons in a shown window, send
 * mouse and key events and count signals. The drawing tests grab a picture and compare single
 * pixels, with probe functions telling where the symbol's box, centre and corner lie. Tests of the
 * drawn symbol skip themselves where the font is installed, since the font then draws the caption.
 * Expected colours mostly come from a palette, so they follow the scheme in use.
 */
#include "FlatButton.h"
#include "SymbolProbe.h"

#include "ContrastRatio.h"
#include "LatchGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

namespace {

const QColor SymbolColor(200, 30, 60);

// The group a button is in: none, one where all may be up, or an exclusive one where one
// always stays down.
enum class Group
{
    None,
    AllUpAllowed,
    OneAlwaysDown,
};

// The parent owns the button. Make buttons before the window is shown, since a child added to a
// visible window stays hidden until it is shown itself.
FlatButton *makeButton(QWidget *parent, QRect geometry, bool checkable = true)
{
    auto *button = new FlatButton(parent);
    button->setText(QStringLiteral("Go"));
    button->setGeometry(geometry);
    button->setCheckable(checkable);
    return button;
}

// A shown window, so that clicks travel the way a user's clicks do.
struct Host : QWidget
{
    Host() { resize(240, 120); }
    bool expose()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }
};

// Two latching buttons in a group where all may be up, as Open and Save are.
struct LatchedPair
{
    // Has to stay the first member: members are built in the order of their declaration, and both
    // buttons take this one as parent.
    Host host;
    FlatButton *open = makeButton(&host, {10, 10, 60, 25});
    FlatButton *save = makeButton(&host, {80, 10, 60, 25});
    LatchedPair()
    {
        auto *group = new LatchGroup(&host);
        group->addButton(open);
        group->addButton(save);
    }
};

// A slot button as the window has it: 16 x 14, the symbol font at 17 pixels.
void makeSymbolButton(FlatButton &button, const QString &caption, bool down)
{
    QFont symbols(QStringLiteral("Wingdings"));
    // A size in pixels, so that the screen's DPI does not change it.
    symbols.setPixelSize(17);
    button.setFont(symbols);
    // Must come before setChecked(), which has no effect on a button that is not checkable.
    button.setCheckable(true);
    button.resize(16, 14);
    button.setText(caption);
    // Sets the shared test colour, so a test that wants another one has to set it after calling
    // this function.
    button.setCaptionColor(SymbolColor);
    button.setChecked(down);
}

} // namespace

class FlatButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldLatchAsItsGroupAllows_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<Group>("group");
        QTest::addColumn<bool>("startDown");
        QTest::addColumn<QList<bool>>("downAfterEachClick");

        // The list holds the expected state after each click, so its length is also the number of
        // clicks.
        QTest::newRow("not latching") << false << Group::None << false << QList<bool>{false, false};
        QTest::newRow("not latching, all up allowed")
            << false << Group::AllUpAllowed << false << QList<bool>{false, false};
        QTest::newRow("latching alone")
            << true << Group::None << false << QList<bool>{true, false, true};
        QTest::newRow("latching alone, down")
            << true << Group::None << true << QList<bool>{false, true};
        QTest::newRow("grouped, all up allowed")
            << true << Group::AllUpAllowed << false << QList<bool>{true, false, true};
        QTest::newRow("grouped, down, all up allowed")
            << true << Group::AllUpAllowed << true << QList<bool>{false, true};
        // The first click brings the button down and the next two leave it there, as only a
        // sibling could release it.
        QTest::newRow("grouped, one always down")
            << true << Group::OneAlwaysDown << false << QList<bool>{true, true, true};
        QTest::newRow("grouped, down, one always down")
            << true << Group::OneAlwaysDown << true << QList<bool>{true, true};
    }

    void shouldLatchAsItsGroupAllows()
    {
        QFETCH(bool, checkable);
        QFETCH(Group, group);
        QFETCH(bool, startDown);
        QFETCH(QList<bool>, downAfterEachClick);

        Host host;
        FlatButton *button = makeButton(&host, {10, 10, 60, 25}, checkable);
        // Never clicked; it is there so that the group has a second member.
        FlatButton *sibling = makeButton(&host, {80, 10, 60, 25});
        if (group == Group::AllUpAllowed) {
            auto *buttons = new LatchGroup(&host);
            buttons->addButton(button);
            buttons->addButton(sibling);
        } else if (group == Group::OneAlwaysDown) {
            // A plain QButtonGroup is exclusive by default and does not let its checked button be
            // clicked up.
            auto *buttons = new QButtonGroup(&host);
            buttons->addButton(button);
            buttons->addButton(sibling);
        }
        // Done before the spy exists, so the starting state is not counted as a change.
        button->setChecked(startDown);
        QVERIFY(host.expose());

        QList<bool> downWhenClicked;
        // Reads the state from inside the signal, where a receiver would see it; reading it after
        // the click could not show a state that is set too late.
        connect(button, &FlatButton::clicked, button,
                [&] { downWhenClicked << button->isChecked(); });
        QSignalSpy downChanges(button, &FlatButton::toggled);

        QList<bool> downAfterClick;
        int changes = 0;
        bool previous = startDown;
        for (bool expected : downAfterEachClick) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            downAfterClick << button->isChecked();
            // Counts only clicks that should change the state. Starting up, {true, false, true}
            // gives 3 and {true, true, true} gives 1, so toggled() must stay quiet on a click that
            // changes nothing.
            changes += expected != previous ? 1 : 0;
            previous = expected;
        }
        QCOMPARE(downAfterClick, downAfterEachClick);
        // The new state is in place when clicked() reaches its receivers.
        QCOMPARE(downWhenClicked, downAfterEachClick);
        QCOMPARE(downChanges.count(), changes);
        // isDown() is the pressed look during a click, not the latched state, and must be gone
        // after the release.
        QVERIFY(!button->isDown());
    }

    void pressingOneButtonShouldReleaseOnlyItsGroup()
    {
        Host host;
        auto *groupA = new LatchGroup(&host);
        auto *groupB = new LatchGroup(&host);
        FlatButton *first = makeButton(&host, {10, 10, 40, 20});
        FlatButton *second = makeButton(&host, {10, 40, 40, 20});
        FlatButton *otherGroup = makeButton(&host, {10, 70, 40, 20});
        FlatButton *ungrouped = makeButton(&host, {130, 10, 40, 20});
        groupA->addButton(first);
        groupA->addButton(second);
        groupB->addButton(otherGroup);
        second->setChecked(true);
        otherGroup->setChecked(true);
        ungrouped->setChecked(true);
        QVERIFY(host.expose());
        // Created after setChecked(), so its single signal can only be the release caused by the
        // click on the other button.
        QSignalSpy secondChanges(second, &FlatButton::toggled);

        QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());

        QVERIFY(first->isChecked());
        QVERIFY(!second->isChecked());
        QCOMPARE(secondChanges.count(), 1);
        QVERIFY(otherGroup->isChecked());
        QVERIFY(ungrouped->isChecked());

        // The way back, to show that either member releases the other.
        QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());

        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());
        QVERIFY(otherGroup->isChecked());
        QVERIFY(ungrouped->isChecked());
    }

    void allButtonsOfAGroupMayBeUpWhenAllowed()
    {
        LatchedPair pair;
        FlatButton *open = pair.open;
        FlatButton *save = pair.save;
        QVERIFY(pair.host.expose());

        QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
        // Releases Open through the group, while the second click on the same button below
        // releases Save by itself and leaves none down.
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QVERIFY(!open->isChecked());
        QVERIFY(save->isChecked());

        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QVERIFY(!open->isChecked());
        QVERIFY(!save->isChecked());
    }

    // The guard presses the button for as long as it lives, and the group releases Save meanwhile.
    // When the exception unwinds the block, the guard's destructor lets Open up. Save was down
    // before and is not pressed again.
    void checkedWhileRunningShouldReleaseTheButtonHoweverTheCommandEnds()
    {
        LatchedPair pair;
        FlatButton *open = pair.open;
        FlatButton *save = pair.save;
        save->setChecked(true);

        bool checkedInside = false;
        try {
            // Needs a name: an unnamed guard would be destroyed at the end of its own statement,
            // before the state is read.
            const CheckedWhileRunning checked(open);
            checkedInside = open->isChecked() && !save->isChecked();
            throw std::runtime_error("failed");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(checkedInside);
        QVERIFY(!open->isChecked());
        QVERIFY(!save->isChecked());
    }

    void disabledButtonShouldIgnoreClicks_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("down");

        QTest::newRow("not latching") << false << false;
        QTest::newRow("latching, up") << true << false;
        QTest::newRow("latching, down") << true << true;
    }

    void disabledButtonShouldIgnoreClicks()
    {
        QFETCH(bool, checkable);
        QFETCH(bool, down);

        Host host;
        FlatButton *button = makeButton(&host, {10, 10, 60, 25}, checkable);
        button->setChecked(down);
        button->setEnabled(false);
        QVERIFY(host.expose());
        QSignalSpy clicks(button, &FlatButton::clicked);
        QSignalSpy downChanges(button, &FlatButton::toggled);

        // The mouse, a call from code and the keyboard reach the button by different paths, so
        // each is tried.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        button->click();
        QTest::keyClick(button, Qt::Key_Space);

        QCOMPARE(clicks.count(), 0);
        QCOMPARE(downChanges.count(), 0);
        QCOMPARE(button->isChecked(), down);

        // The same click now has to count, which shows that the zeros above came from the disabled
        // state and not from a click that missed.
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(clicks.count(), 1);
    }

    void shouldClickOnlyWhenReleasedOverItself_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");

        // Points are relative to the button, which is 60 x 25, so (70, 12) lies right of it and
        // (30, -5) above it.
        const QPoint inside(30, 12);
        QTest::newRow("released inside") << Qt::LeftButton << QList<QPoint>{} << inside << 1;
        QTest::newRow("moved out, released right of it")
            << Qt::LeftButton << QList<QPoint>{{70, 12}} << QPoint(70, 12) << 0;
        QTest::newRow("moved out, released above it")
            << Qt::LeftButton << QList<QPoint>{{30, -5}} << QPoint(30, -5) << 0;
        QTest::newRow("moved out and back")
            << Qt::LeftButton << QList<QPoint>{{70, 12}, {20, 8}} << QPoint(20, 8) << 1;
        QTest::newRow("right button") << Qt::RightButton << QList<QPoint>{} << inside << 0;
    }

    void shouldClickOnlyWhenReleasedOverItself()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QList<QPoint>, moves);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);

        Host host;
        // Placed at 40, 40 so that the points outside the button are still inside the window: (70,
        // 12) is (110, 52) there, and (30, -5) is (70, 35).
        FlatButton *button = makeButton(&host, {40, 40, 60, 25});
        QVERIFY(host.expose());
        QSignalSpy clicked(button, &FlatButton::clicked);

        QTest::mousePress(button, mouseButton, {}, QPoint(30, 12));
        // Only the last position before the release decides; leaving and coming back still clicks.
        for (QPoint point : moves)
            QTest::mouseMove(button, point);
        QTest::mouseRelease(button, mouseButton, {}, release);

        QCOMPARE(clicked.count(), clicks);
        // The button starts up and latches, so one click leaves it down and a cancelled one leaves
        // it up.
        QCOMPARE(button->isChecked(), clicks == 1);
    }

    void shouldClickOnSpaceAndEnterWhenFocused_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("clicks");

        QTest::newRow("space") << Qt::Key_Space << 1;
        QTest::newRow("return") << Qt::Key_Return << 1;
        QTest::newRow("enter") << Qt::Key_Enter << 1;
        QTest::newRow("a letter") << Qt::Key_A << 0;
    }

    void shouldClickOnSpaceAndEnterWhenFocused()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, clicks);

        Host host;
        FlatButton *button = makeButton(&host, {10, 10, 60, 25}, false);
        button->setFocusPolicy(Qt::TabFocus);
        QVERIFY(host.expose());
        // A widget gets the keyboard focus only while its window is active, so this has to come
        // before setFocus().
        QApplication::setActiveWindow(&host);
        button->setFocus();
        QSignalSpy clicked(button, &FlatButton::clicked);

        QTest::keyClick(button, key);

        QCOMPARE(clicked.count(), clicks);
    }

    void shouldDrawSymbolsOnlyWithoutTheSymbolFont()
    {
        FlatButton symbol;
        makeSymbolButton(symbol, QStringLiteral("l"), false);
        // Holds on machines with and without the font: the button draws the symbol itself exactly
        // when the font is absent. The ordinary caption below must never be drawn as one.
        QCOMPARE(symbol.drawsSymbol(), !QFontDatabase::hasFamily(QStringLiteral("Wingdings")));

        FlatButton text;
        text.setText(QStringLiteral("Put"));
        QVERIFY(!text.drawsSymbol());
    }

    void shouldDrawDotOrSquareInCaptionColour_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("square");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("scale");

        // Two scales, two states and two captions make eight rows, whose names must differ so that
        // a failure can be told apart.
        for (int scale : {1, 2}) {
            for (bool down : {false, true}) {
                const QString suffix =
                    QStringLiteral(", %1, scale %2").arg(down ? "down" : "up").arg(scale);
                QTest::newRow(qPrintable("dot" + suffix)) << "l" << false << down << scale;
                QTest::newRow(qPrintable("square" + suffix)) << "n" << true << down << scale;
            }
        }
    }

    void shouldDrawDotOrSquareInCaptionColour()
    {
        QFETCH(QString, caption);
        QFETCH(bool, square);
        QFETCH(bool, down);
        QFETCH(int, scale);

        FlatButton button;
        makeSymbolButton(button, caption, down);
        if (!button.drawsSymbol())
            QSKIP("the symbol font is installed and draws the caption itself");

        QPixmap shot;
        if (scale == 1) {
            shot = button.grab();
            QCOMPARE(shot.devicePixelRatio(), 1.0);
        } else {
            // At scale 2 the 16 x 14 button needs 32 x 28 pixels. The ratio makes the painter keep
            // to the button's own coordinates, and the fill is needed because a new pixmap has
            // undefined contents.
            shot = QPixmap(button.size() * scale);
            shot.setDevicePixelRatio(scale);
            shot.fill(Qt::transparent);
            button.render(&shot);
        }

        const QRectF box = symbolBox(button);
        const QPoint centre = symbolCentrePixel(box, scale);
        const QPoint corner = squareCornerPixel(box, scale);
        // Makes sure the corner pixel is outside the dot. If it were inside, a dot and a square
        // would look the same there and the last check would prove nothing.
        QVERIFY(outsideInscribedDot(box, scale, corner));

        QCOMPARE(QColor(pixelAt(shot, centre)), SymbolColor);
        // The centre has the caption colour for both shapes, so only this pixel tells them apart.
        QCOMPARE(pixelAt(shot, corner) == SymbolColor.rgb(), square);
    }

    void edgesShouldFrameTheWholeButton_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("Put, 41 x 25") << QSize(41, 25);
        QTest::newRow("Open, 65 x 25") << QSize(65, 25);
        QTest::newRow("slot, 16 x 14") << QSize(16, 14);
    }

    void edgesShouldFrameTheWholeButton()
    {
        QFETCH(QSize, size);
        FlatButton button; // no caption, which could reach the edges of a small button
        button.setCheckable(true);
        button.setChecked(true); // sunken: dark at the top and left, light at the bottom and right
        button.resize(size);
        // Pixels are read at the widget's own coordinates below, which fits only while the grab
        // has a device pixel ratio of 1.
        const QImage shot = button.grab().toImage();
        const QColor dark = button.palette().color(QPalette::Dark);
        const QColor light = button.palette().color(QPalette::Light);
        // Last column and row inside the button: 40 and 24 for 41 x 25. A frame drawn one pixel
        // short or too wide would miss them.
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;

        // The top right and bottom left corners are left out, as dark and light meet there; the
        // bottom right corner has to be light.
        QCOMPARE(shot.pixel(1, 0), dark.rgb());
        QCOMPARE(shot.pixel(0, 1), dark.rgb());
        QCOMPARE(shot.pixel(right, bottom / 2), light.rgb());
        QCOMPARE(shot.pixel(right / 2, bottom), light.rgb());
        QCOMPARE(shot.pixel(right, bottom), light.rgb());
    }

    void focusedButtonShouldShowTwoToneFrame_data()
    {
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<QColor>("caption");
        // The frame has to look the same whatever colour the symbol has, so all rows expect the
        // same two palette colours.
        QTest::newRow("slot, white") << true << QColor(Qt::white);
        QTest::newRow("slot, black") << true << QColor(Qt::black);
        QTest::newRow("slot, highlight blue") << true << QColor(0x30, 0x8c, 0xc6);
        QTest::newRow("command") << false << QColor();
    }

    void focusedButtonShouldShowTwoToneFrame()
    {
        QFETCH(bool, symbol);
        QFETCH(QColor, caption);

        Host host;
        FlatButton *button = makeButton(&host, {10, 10, 41, 25}, false);
        if (symbol) {
            // Replaces the size and checkable flag given above: the button becomes 16 x 14 and
            // latching. The row's colour is set afterwards because this call sets its own.
            makeSymbolButton(*button, QStringLiteral("n"), false);
            button->setCaptionColor(caption);
        }
        button->setFocusPolicy(Qt::TabFocus);
        QVERIFY(host.expose());
        QApplication::setActiveWindow(&host);
        button->setFocus();
        // Focus may change only once events are handled, so both this wait and the one after
        // clearFocus() keep the grabs from coming too early.
        QTRY_VERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        button->clearFocus();
        QTRY_VERIFY(!button->hasFocus());
        const QImage unfocused = button->grab().toImage();

        // Where the frame runs: the edge of a slot, a little inside a command button.
        const int inset = button->drawsSymbol() ? 0 : 2;
        // The middle of the left edge, away from the corners: (0, 7) for a drawn slot symbol and
        // (2, 12) for a command button. The second tone is expected one pixel further in.
        const QPoint outer(inset, button->height() / 2);
        const QColor highlight = button->palette().color(QPalette::Highlight);
        const QColor highlightedText = button->palette().color(QPalette::HighlightedText);
        QCOMPARE(focused.pixel(outer), highlight.rgb());
        QCOMPARE(focused.pixel(outer + QPoint(1, 0)), highlightedText.rgb());
        // Without this, a button that always had the highlight colour at that place would pass.
        QVERIFY(unfocused.pixel(outer) != highlight.rgb());
    }

    void currentSlotShouldBeRingedSoThatAPaleSymbolShows_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("dark");
        QTest::newRow("white dot") << "l" << QColor(Qt::white) << false;
        QTest::newRow("white square") << "n" << QColor(Qt::white) << false;
        QTest::newRow("pale yellow square") << "n" << QColor(255, 255, 200) << false;
        QTest::newRow("black dot") << "l" << QColor(Qt::black) << false;
        QTest::newRow("dark scheme, white dot") << "l" << QColor(Qt::white) << true;
        QTest::newRow("dark scheme, pale grey square") << "n" << QColor(230, 230, 230) << true;
        QTest::newRow("dark scheme, black dot") << "l" << QColor(Qt::black) << true;
        QTest::newRow("dark scheme, dark blue square") << "n" << QColor(20, 20, 60) << true;
    }

    void currentSlotShouldBeRingedSoThatAPaleSymbolShows()
    {
        QFETCH(QString, caption);
        QFETCH(QColor, color);
        QFETCH(bool, dark);

        FlatButton button;
        if (dark) {
            QPalette scheme;
            // The scheme is set on the button itself, and the colour it gives for its face is used
            // again at the end of the test.
            scheme.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
            scheme.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
            scheme.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
            button.setPalette(scheme);
        }
        makeSymbolButton(button, caption, true);
        // Has to follow makeSymbolButton(), which would put the shared test colour back.
        button.setCaptionColor(color);
        if (!button.drawsSymbol())
            QSKIP("the symbol font is installed and draws the caption itself");
        // Just left of the symbol, on its middle row.
        const auto ringOf = [](const QRectF &box) {
            // Rounds down and steps one pixel left, so a box starting at 3.5 gives column 2, the
            // last one wholly outside the symbol.
            return QPoint(qFloor(box.left()) - 1, qFloor(box.center().y()));
        };

        const QImage pressed = button.grab().toImage();
        const QRectF box = symbolBox(button);
        const QColor ringed = pressed.pixelColor(ringOf(box));
        // The ring is compared with the symbol, not with the face, because a pale symbol is lost
        // when what surrounds it is pale too. The colour's name is printed so that a failure shows
        // which ring was chosen.
        QVERIFY2(contrastRatio(ringed, color) >= 3.0, qPrintable(ringed.name()));
        QCOMPARE(pressed.pixel(symbolCentrePixel(box, 1)), color.rgb()); // it keeps its colour

        // Only the current slot is ringed; a ring in the face colour cannot be told apart.
        button.setChecked(false);
        const QImage released = button.grab().toImage();
        if (ringed.rgb() != button.palette().color(QPalette::Button).rgb())
            QVERIFY(released.pixel(ringOf(symbolBox(button))) != ringed.rgb());
    }

    // A symbol that melts into its face, up or down, gets an edge that stands out from the face;
    // one that shows already is drawn as it is.
    void symbolShouldKeepAnEdgeAgainstItsFace_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("down");

        const QList<std::pair<const char *, QColor>> symbols = {
            {"white", QColor(Qt::white)},
            {"black", QColor(Qt::black)},
            {"mid-grey", QColor(128, 128, 128)},
            {"light grey", QColor(0xd0, 0xd0, 0xd0)},
            {"dark blue", QColor(20, 20, 60)},
        };
        // Two faces, two states and five symbols give 20 rows, so each colour meets a face it
        // stands out from as well as one it may melt into.
        for (const bool dark : {false, true}) {
            for (const bool down : {false, true}) {
                for (const auto &[name, color] : symbols) {
                    QTest::newRow(qPrintable(QStringLiteral("%1 face, %2 symbol, %3")
                                                 .arg(dark ? "dark" : "light", name,
                                                      down ? "down" : "up")))
                        << dark << color << down;
                }
            }
        }
    }

    void symbolShouldKeepAnEdgeAgainstItsFace()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, color);
        QFETCH(bool, down);

        // On a window, as the slots are: up, the window's face shows through.
        QWidget window;
        // Makes the window paint its own face under the button, which is what shows behind a
        // symbol that is up.
        window.setAutoFillBackground(true);
        // Belongs to the window, which deletes it at the end of the test; the reference only saves
        // writing arrows.
        auto &button = *new FlatButton(&window);
        QPalette scheme;
        if (dark) {
            scheme.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
            scheme.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
            scheme.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
            scheme.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
        } else {
            scheme.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
            scheme.setColor(QPalette::Button, QColor(0xe0, 0xe0, 0xe0));
            scheme.setColor(QPalette::Light, QColor(Qt::white));
            scheme.setColor(QPalette::ButtonText, QColor(Qt::black));
        }
        // The button has no palette of its own and inherits this one as a child of the window.
        window.setPalette(scheme);
        makeSymbolButton(button, QStringLiteral("n"), down);
        button.setCaptionColor(color);
        if (!button.drawsSymbol())
            QSKIP("the symbol font is installed and draws the caption itself");

        // Grabs the window and not the button, so that the window's face is in the picture. The
        // cut starts at the button's corner, so positions in its box fit the image as they are.
        const QImage shot = window.grab(button.geometry()).toImage();
        // Must match what is painted behind the symbol: the button's own face when down, the
        // window's when up.
        const QColor face = scheme.color(down ? QPalette::Button : QPalette::Window);
        const QRectF box = symbolBox(button);
        const QPoint centre = symbolCentrePixel(box, 1);
        // The square's leftmost column on its middle row, where an edge would be drawn.
        const QPoint edge(qFloor(box.left()), centre.y());
        const QColor edgeColor = shot.pixelColor(edge);

        QCOMPARE(shot.pixelColor(centre), color);
        // White on the light window face takes the first branch and needs an edge with a contrast
        // of at least 3. Black on it takes the second, where the outermost pixel must be the plain
        // symbol colour, so an edge that is not needed fails too.
        if (contrastRatio(color, face) < 3.0) {
            QVERIFY2(contrastRatio(edgeColor, face) >= 3.0,
                     qPrintable(QStringLiteral("edge %1 on face %2")
                                    .arg(edgeColor.name(), face.name())));
        } else {
            QCOMPARE(edgeColor, color);
        }

        // The dot keeps an edge as well, though smoothed.
        button.setText(QStringLiteral("l"));
        // Only the caption has changed, so the box and centre found for the square serve for the
        // dot as well.
        const QImage dot = window.grab(button.geometry()).toImage();
        double strongest = 0;
        // Smoothing mixes the rim with the face, so no single column is sure to hold the full edge
        // colour. The scan runs from the box's left side to the centre and keeps the strongest
        // contrast. As the centre is included, a dot that stands out by its own colour passes
        // without an edge.
        for (int x = qFloor(box.left()); x <= centre.x(); ++x)
            strongest = qMax(strongest, contrastRatio(dot.pixelColor(x, centre.y()), face));
        QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));
    }
};

QTEST_MAIN(FlatButtonTest)
#include "tst_flatbutton.moc"
