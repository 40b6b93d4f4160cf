/*
 * Checks how FlatButton latches, excludes its group, ignores clicks while disabled and paints
 * symbols. The mouse tests put buttons inside a Host, set their starting state, show the window,
 * attach signal spies and then send clicks; the spies come after the setup so that it is not
 * counted. The painting tests need no window on screen: they render a button into a pixmap and
 * look at two pixels. Functions ending in _data fill the rows which the test of the same name
 * reads back with QFETCH.
 */
#include "FlatButton.h"
#include "SymbolProbe.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor SymbolColor(200, 30, 60);

// The parent owns the returned button, so no test deletes it. The geometry is in the parent's
// coordinates, and the button appears together with the parent when that is shown.
FlatButton *MakeButton(QWidget *parent, QRect geometry, int group, bool allowAllUp)
{
    auto *button = new FlatButton(parent);
    button->setText(QStringLiteral("Go"));
    button->setGeometry(geometry);
    button->setGroupIndex(group);
    button->setAllowAllUp(allowAllUp);
    return button;
}

// A shown window, so that clicks travel the way a user's clicks do.
struct Host : QWidget
{
    Host() { resize(240, 120); }
    // Buttons have to be added before this call: a child created under a window already visible
    // stays hidden until it is shown itself. False means the window did not appear in time, so
    // callers check the result.
    bool expose()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }
};

// A slot button as the window has it: 16 x 14, the symbol font at 17 pixels.
void MakeSymbolButton(FlatButton &button, const QString &caption, bool down)
{
    // QFont accepts a family that is not installed and Qt substitutes another, so this works on a
    // machine without the font.
    QFont symbols(QStringLiteral("Wingdings"));
    symbols.setPixelSize(17);
    button.setFont(symbols);
    button.setGroupIndex(1);
    button.setAllowAllUp(true);
    button.resize(16, 14);
    button.setText(caption);
    button.setCaptionColor(SymbolColor);
    button.setDown(down);
}

} // namespace

class FlatButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldLatchAsItsGroupAllows_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("allowAllUp");
        QTest::addColumn<bool>("startDown");
        QTest::addColumn<QList<bool>>("downAfterEachClick");

        QTest::newRow("group 0") << 0 << false << false << QList<bool>{false, false};
        QTest::newRow("group 0, all up allowed") << 0 << true << false << QList<bool>{false, false};
        QTest::newRow("grouped, all up allowed")
            << 5 << true << false << QList<bool>{true, false, true};
        QTest::newRow("grouped, down, all up allowed")
            << 5 << true << true << QList<bool>{false, true};
        // The first click puts the button down and later ones cannot raise it, which makes three
        // clicks but a single downChanged().
        QTest::newRow("grouped, one always down")
            << 5 << false << false << QList<bool>{true, true, true};
        QTest::newRow("grouped, down, one always down")
            << 5 << false << true << QList<bool>{true, true};
    }

    void shouldLatchAsItsGroupAllows()
    {
        QFETCH(int, group);
        QFETCH(bool, allowAllUp);
        QFETCH(bool, startDown);
        QFETCH(QList<bool>, downAfterEachClick);

        Host host;
        FlatButton *button = MakeButton(&host, {10, 10, 60, 25}, group, allowAllUp);
        button->setDown(startDown);
        QVERIFY(host.expose());

        QList<bool> downWhenClicked;
        // Sender and receiver live in the same thread, so the lambda runs inside the emission and
        // records the state at that moment, not after the click has returned.
        connect(button, &FlatButton::clicked, button, [&] { downWhenClicked << button->isDown(); });
        QSignalSpy downChanges(button, &FlatButton::downChanged);

        QList<bool> downAfterClick;
        int changes = 0;
        bool previous = startDown;
        for (bool expected : downAfterEachClick) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            downAfterClick << button->isDown();
            // Counts the transitions in the expected list: from up, true, false, true gives 3,
            // while true, true, true gives 1 because a click that leaves the state alone must not
            // emit downChanged().
            changes += expected != previous ? 1 : 0;
            previous = expected;
        }
        QCOMPARE(downAfterClick, downAfterEachClick);
        // The new state is in place when clicked() reaches its receivers.
        QCOMPARE(downWhenClicked, downAfterEachClick);
        QCOMPARE(downChanges.count(), changes);
    }

    void pressingOneButtonShouldReleaseOnlyItsGroupUnderTheSameParent()
    {
        Host host;
        auto *left = new QWidget(&host);
        left->setGeometry(0, 0, 120, 120);
        auto *right = new QWidget(&host);
        right->setGeometry(120, 0, 120, 120);
        FlatButton *first = MakeButton(left, {10, 10, 40, 20}, 1, false);
        FlatButton *second = MakeButton(left, {10, 40, 40, 20}, 1, false);
        FlatButton *otherGroup = MakeButton(left, {10, 70, 40, 20}, 2, false);
        FlatButton *otherParent = MakeButton(right, {10, 10, 40, 20}, 1, false);
        // The other three buttons start down. Only second shares both the group number and the
        // parent with first; otherGroup differs in the number and otherParent in the parent, so
        // each condition is tested by itself.
        second->setDown(true);
        otherGroup->setDown(true);
        otherParent->setDown(true);
        QVERIFY(host.expose());
        QSignalSpy secondChanges(second, &FlatButton::downChanged);

        QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());

        QVERIFY(first->isDown());
        QVERIFY(!second->isDown());
        QCOMPARE(secondChanges.count(), 1);
        QVERIFY(otherGroup->isDown());
        QVERIFY(otherParent->isDown());

        QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());

        QVERIFY(second->isDown());
        QVERIFY(!first->isDown());
        QVERIFY(otherGroup->isDown());
        QVERIFY(otherParent->isDown());
    }

    void allButtonsOfAGroupMayBeUpWhenAllowed()
    {
        Host host;
        FlatButton *open = MakeButton(&host, {10, 10, 60, 25}, 24, true);
        FlatButton *save = MakeButton(&host, {80, 10, 60, 25}, 24, true);
        QVERIFY(host.expose());

        QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QVERIFY(!open->isDown());
        QVERIFY(save->isDown());

        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QVERIFY(!open->isDown());
        QVERIFY(!save->isDown());
    }

    void disabledButtonShouldIgnoreClicks_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("down");

        QTest::newRow("group 0") << 0 << false;
        QTest::newRow("grouped, up") << 3 << false;
        QTest::newRow("grouped, down") << 3 << true;
    }

    void disabledButtonShouldIgnoreClicks()
    {
        QFETCH(int, group);
        QFETCH(bool, down);

        Host host;
        FlatButton *button = MakeButton(&host, {10, 10, 60, 25}, group, true);
        button->setDown(down);
        button->setEnabled(false);
        QVERIFY(host.expose());
        QSignalSpy clicks(button, &FlatButton::clicked);
        QSignalSpy downChanges(button, &FlatButton::downChanged);

        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // click() reaches the button without a mouse event, so both routes have to stay silent.
        button->click();

        QCOMPARE(clicks.count(), 0);
        QCOMPARE(downChanges.count(), 0);
        QCOMPARE(button->isDown(), down);

        // The same click now has to count, which shows that it was aimed well and that only the
        // disabled state had held it back.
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

        // Points are in the button's own coordinates. At 60 x 25, x = 70 lies to the right of it
        // and y = -5 above it.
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
        // Placed away from the window's edges so that the outside points still fall on the host:
        // (70, 12) is (110, 52) there and (30, -5) is (70, 35).
        FlatButton *button = MakeButton(&host, {40, 40, 60, 25}, 7, true);
        QVERIFY(host.expose());
        QSignalSpy clicked(button, &FlatButton::clicked);

        QTest::mousePress(button, mouseButton, {}, QPoint(30, 12));
        for (QPoint point : moves)
            QTest::mouseMove(button, point);
        QTest::mouseRelease(button, mouseButton, {}, release);

        QCOMPARE(clicked.count(), clicks);
        // The button starts up in a group that allows all up, so one click leaves it down and no
        // click leaves it up.
        QCOMPARE(button->isDown(), clicks == 1);
    }

    void shouldDrawSymbolsOnlyWithoutTheSymbolFont()
    {
        FlatButton symbol;
        MakeSymbolButton(symbol, QStringLiteral("l"), false);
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
        MakeSymbolButton(button, caption, down);
        if (!button.drawsSymbol())
            QSKIP("the symbol font is installed and draws the caption itself");

        QPixmap shot;
        if (scale == 1) {
            shot = button.grab();
            QCOMPARE(shot.devicePixelRatio(), 1.0);
        } else {
            // For scale 2 the pixmap has 32 x 28 device pixels, and the ratio makes the painter
            // map the 16 x 14 button onto all of them.
            shot = QPixmap(button.size() * scale);
            shot.setDevicePixelRatio(scale);
            // A new pixmap has undefined contents, and a stray pixel could otherwise pass for the
            // symbol.
            shot.fill(Qt::transparent);
            button.render(&shot);
        }

        const QRectF box = SymbolBox(button);
        const QPoint centre = SymbolCentrePixel(box, scale);
        const QPoint corner = SquareCornerPixel(box, scale);
        // The corner pixel must lie outside the dot, or it could not tell the two shapes apart.
        QVERIFY(OutsideInscribedDot(box, scale, corner));

        QCOMPARE(QColor(PixelAt(shot, centre)), SymbolColor);
        // Both shapes cover the centre, but only the square reaches the corner; comparing with
        // square also fails a dot that spreads too far.
        QCOMPARE(PixelAt(shot, corner) == SymbolColor.rgb(), square);
    }
};

QTEST_MAIN(FlatButtonTest)
#include "tst_flatbutton.moc"
