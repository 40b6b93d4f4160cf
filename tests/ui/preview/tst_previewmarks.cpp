#include "PreviewScene.h"
#include "PreviewWindow.h"
#include "SuggestColor.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace prismoda;

Q_DECLARE_METATYPE(prismoda::Vision)
Q_DECLARE_METATYPE(prismoda::Rgb)

namespace {

// Black background, dark grey grid, white bands and traces.
PaletteColors legibleColors()
{
    PaletteColors colors{};
    colors.fill(Rgb{255, 255, 255});
    colors[0] = Rgb{0, 0, 0};
    colors[1] = Rgb{40, 40, 40};
    return colors;
}

PaletteColors with(PaletteColors colors, int slot, Rgb color)
{
    colors[std::size_t(slot - 1)] = color;
    return colors;
}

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

QString toolTipAt(PreviewWindow &window, QPoint point)
{
    QToolTip::hideText();
    QWidget *canvas = window.canvas();
    QHelpEvent event(QEvent::ToolTip, point, canvas->mapToGlobal(point));
    QApplication::sendEvent(canvas, &event);
    return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

std::optional<Rgb> lastColorIn(const QString &text)
{
    QRegularExpressionMatch found;
    QRegularExpressionMatchIterator all =
        QRegularExpression(QStringLiteral("#([0-9A-F]{6})")).globalMatch(text);
    while (all.hasNext())
        found = all.next();
    if (!found.hasMatch())
        return std::nullopt;
    const uint value = found.captured(1).toUInt(nullptr, 16);
    return Rgb{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

} // namespace

class PreviewMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QToolTip::hideText(); }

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
        QVERIFY(window->scene().isMarked(slot));
        const QString text =
            toolTipAt(*window, PreviewScene::markRect(window->canvas()->size(), slot).center());
        QVERIFY2(text.contains(QStringLiteral("hard to see. It needs 3.0:1; the nearest colour "
                                              "that reaches it")),
                 qPrintable(text));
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
        QCOMPARE(suggested, suggestLegibleColor(color, colors[0], visions));
    }

    void suggestionFollowsTheVision()
    {
        // Legible with normal vision: no mark and no suggestion until the vision makes it dark.
        const PaletteColors colors = with(legibleColors(), 5, Rgb{200, 0, 0});
        const auto window = pausedPreview(colors, Vision::Normal);
        QVERIFY(window);
        const QPoint at = PreviewScene::markRect(window->canvas()->size(), 5).center();
        QVERIFY(!toolTipAt(*window, at).contains(QStringLiteral("It needs")));
        window->setVision(Vision::Protanopia);
        QVERIFY(toolTipAt(*window, at).contains(QStringLiteral("with protanopia is #")));
        window->setVision(Vision::Normal);
        QVERIFY(!toolTipAt(*window, at).contains(QStringLiteral("It needs")));
    }

    void targetIsWrittenAsTheLocaleDoes()
    {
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

QTEST_MAIN(PreviewMarksTest)
#include "tst_previewmarks.moc"
