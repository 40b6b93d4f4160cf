/*
 * Drives the analyser window with real clicks and compares the pixels it paints with the palette
 * and mixer behind it. Each data row is a list of actions that perform() plays in order, after
 * which every slot button is grabbed and checked for colour, marker shape and pressed look. Two
 * further tests check the colour preview, once after mixing alone and once after Get. Expected
 * slot colours are read from the window's own palette, so these tests cover the drawing and not
 * how derived colours are calculated.
 */
#include "ErrorReportWatch.h"
#include "FilledShape.h"
#include "SymbolProbe.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QSet>
#include <QTest>

namespace {

// One user action on the window, done with real clicks and scroll-bar steps.
struct Action
{
    enum Kind
    {
        Select,
        Mix,
        Put,
        Get,
        Clear
    } kind;
    // Read only for Select, as the colour is read only for Mix; the other kinds leave both at
    // their defaults.
    int slot = 0;
    QColor color;
};

Action selectAction(int slot)
{
    return {Action::Select, slot, {}};
}

Action mixAction(int red, int green, int blue)
{
    return {Action::Mix, 0, QColor(red, green, blue)};
}

const Action Put{Action::Put, 0, {}};
const Action Get{Action::Get, 0, {}};
const Action Clear{Action::Clear, 0, {}};

// Put and Get carry no slot of their own: they work on whatever the earlier actions left selected
// and mixed, so the order of a list matters.
void perform(TAnalyzer &window, const Action &action)
{
    switch (action.kind) {
    case Action::Select:
        clickSlot(&window, action.slot);
        break;
    case Action::Mix:
        mixColor(&window, action.color.red(), action.color.green(), action.color.blue());
        break;
    case Action::Put:
        clickOn(findButton(&window, QStringLiteral("PutButton")));
        break;
    case Action::Get:
        clickOn(findButton(&window, QStringLiteral("GetButton")));
        break;
    case Action::Clear:
        clickOn(findButton(&window, QStringLiteral("ClearButton")));
        break;
    }
}

QColor colorOf(prismoda::Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

QString describe(QColor color)
{
    return QStringLiteral("(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// A pressed button shows a checkered background beside its symbol; a released one is plain.
bool looksPressed(const QPixmap &shot)
{
    // The probe points are scaled to device pixels, but the step between them stays one device
    // pixel. At scale 2 the pixels (4, 2) and (5, 2) are compared; in the checkered background
    // such neighbours differ.
    const qreal scale = shot.devicePixelRatio();
    const QPoint left(qRound(2 * scale), qRound(1 * scale));
    return pixelAt(shot, left) != pixelAt(shot, left + QPoint(1, 0));
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Action)

class SlotRenderingTest : public QObject
{
    Q_OBJECT

private slots:
    void slotButtonsShouldShowThePalette_data()
    {
        QTest::addColumn<QList<Action>>("actions");

        // A slot must be selected before its colour is put, hence the triples of select, mix and
        // put.
        const QList<Action> fixedEnds{selectAction(1),  mixAction(20, 40, 160),  Put,
                                      selectAction(2),  mixAction(230, 200, 20), Put,
                                      selectAction(3),  mixAction(200, 0, 0),    Put,
                                      selectAction(18), mixAction(0, 0, 200),    Put,
                                      selectAction(19), mixAction(0, 180, 60),   Put,
                                      selectAction(23), mixAction(90, 0, 120),   Put};
        QTest::newRow("fixed key slots of every group") << fixedEnds;
        // The second click on slot 12 finds it already current and switches its marker, which
        // leaves a derived slot as the current one.
        QTest::newRow("more key slots, a derived slot current")
            << fixedEnds + QList<Action>{selectAction(8),  mixAction(250, 120, 0), Put,
                                         selectAction(21), mixAction(0, 200, 200), Put,
                                         selectAction(12), selectAction(12)};
        // Slot 10 gets its own colour as a key slot and is then clicked again. Its button has to
        // change from dot to square and show the colour the palette now holds for it.
        QTest::newRow("key slot turned derived after its put")
            << QList<Action>{selectAction(3),  mixAction(200, 0, 0), Put,
                             selectAction(18), mixAction(0, 0, 200), Put,
                             selectAction(10), mixAction(0, 160, 0), Put,
                             selectAction(10)};
        // With Clear between the puts, a button still showing its colour or marker from before
        // would disagree with the palette.
        QTest::newRow("put after clear") << QList<Action>{selectAction(3),
                                                          mixAction(200, 0, 0),
                                                          Put,
                                                          selectAction(20),
                                                          mixAction(0, 0, 200),
                                                          Put,
                                                          Clear,
                                                          selectAction(19),
                                                          mixAction(0, 160, 0),
                                                          Put};
    }

    void slotButtonsShouldShowThePalette()
    {
        QFETCH(QList<Action>, actions);

        // Declared before the window, so the watch is in place while the window is built and
        // outlives it.
        ErrorReportWatch errors;
        TAnalyzer window;
        QVERIFY(showExposed(window));
        if (!slotButtonOf(window, 1)->drawsSymbol())
            QSKIP("the symbol font is installed and draws the symbols itself");

        for (const Action &action : actions)
            perform(window, action);
        // Checked before any pixel, since after a reported error the comparisons below would say
        // little.
        QCOMPARE(errors.reports(), QStringList());

        const prismoda::Palette &palette = paletteOf(window);
        // Collects the distinct expected colours. In a uniform palette a button showing another
        // slot's colour would go unnoticed, so at least three are demanded at the end.
        QSet<QRgb> shown;
        // Mismatches are gathered rather than failing at once, so one run names every wrong
        // button.
        QStringList wrong;
        for (int slot = 1; slot <= prismoda::SlotCount; ++slot) {
            FlatButton *button = findButton(&window, QStringLiteral("Color%1").arg(slot));
            const QColor expected = colorOf(palette.SlotColor(slot));
            const bool square = palette.MarkerOf(slot) == prismoda::DerivedMarker;
            shown << expected.rgb();

            const QPixmap shot = button->grab();
            const qreal scale = shot.devicePixelRatio();
            const QRectF box = symbolBox(*button);
            // This pixel tells the two markers apart: a square covers it, a dot inscribed in the
            // same box does not. The check below confirms that the chosen pixel really lies
            // outside the dot.
            const QPoint corner = squareCornerPixel(box, scale);
            QVERIFY(outsideInscribedDot(box, scale, corner));

            const QColor centre(pixelAt(shot, symbolCentrePixel(box, scale)));
            if (centre != expected)
                wrong << QStringLiteral("Color%1 shows %2 instead of %3")
                             .arg(slot)
                             .arg(describe(centre), describe(expected));
            // Fails in both directions: a derived slot whose corner lacks the slot colour, and a
            // key slot whose corner has it.
            if ((pixelAt(shot, corner) == expected.rgb()) != square)
                wrong << QStringLiteral("Color%1 does not show a %2")
                             .arg(slot)
                             .arg(square ? "square" : "dot");
            // Exactly the current slot's button may look pressed, so a second pressed button is
            // reported as well as a missing one.
            if (looksPressed(shot) != (slot == palette.CurrentSlot()))
                wrong << QStringLiteral("Color%1 looks %2")
                             .arg(slot)
                             .arg(looksPressed(shot) ? "pressed" : "released");
        }
        QVERIFY2(shown.size() > 2, "the actions left the palette nearly uniform");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Rows with three different channel values, such as (17, 34, 51), would expose swapped
    // channels. The last row differs from white by a single step of red, so a preview left white
    // or rounded to it fails.
    void previewShouldShowTheMixedColour_data()
    {
        QTest::addColumn<QColor>("mixed");

        QTest::newRow("black") << QColor(0, 0, 0);
        QTest::newRow("red and blue") << QColor(255, 0, 128);
        QTest::newRow("dark") << QColor(17, 34, 51);
        QTest::newRow("one step from white") << QColor(254, 255, 255);
    }

    void previewShouldShowTheMixedColour()
    {
        QFETCH(QColor, mixed);

        TAnalyzer window;
        QVERIFY(showExposed(window));
        auto *preview = findControl<FilledShape>(&window, QStringLiteral("Color"));

        // No Put follows: mixing alone has to repaint the preview.
        mixColor(&window, mixed.red(), mixed.green(), mixed.blue());

        const QPixmap shot = preview->grab();
        // The widget's rectangle is in logical pixels and the grab in device pixels. At a ratio of
        // 2, a centre of (20, 15) is read at (40, 30).
        const QPoint centre =
            (QPointF(preview->rect().center()) * shot.devicePixelRatio()).toPoint();
        QCOMPARE(QColor(pixelAt(shot, centre)), mixed);
        QCOMPARE(preview->fillColor(), mixed);
    }

    void previewShouldShowTheColourFetchedByGet()
    {
        ErrorReportWatch errors;
        TAnalyzer window;
        QVERIFY(showExposed(window));
        auto *preview = findControl<FilledShape>(&window, QStringLiteral("Color"));

        // Slot 10 lies between the two key slots and is never put itself, so Get fetches a derived
        // colour. The mixer is moved to (10, 10, 10) after the last Put, so the preview shows
        // something else before Get.
        for (const Action &action :
             {selectAction(3), mixAction(200, 0, 0), Put, selectAction(18), mixAction(0, 0, 200),
              Put, mixAction(10, 10, 10), selectAction(10), Get})
            perform(window, action);
        QCOMPARE(errors.reports(), QStringList());

        const QColor fetched = colorOf(paletteOf(window).SlotColor(10));
        // Were the fetched colour the one already mixed, the checks below would pass even if Get
        // did nothing.
        QVERIFY(fetched != QColor(10, 10, 10));
        const QPixmap shot = preview->grab();
        const QPoint centre =
            (QPointF(preview->rect().center()) * shot.devicePixelRatio()).toPoint();
        QCOMPARE(QColor(pixelAt(shot, centre)), fetched);
        // The mixer has to follow as well, or the preview and the mixer would disagree about the
        // current colour.
        QCOMPARE(mixerColorOf(window), fetched);
    }
};

QTEST_MAIN(SlotRenderingTest)
#include "tst_slotrendering.moc"
