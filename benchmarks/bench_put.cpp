// Time from a click on Put to the window repainted with the new colours.

#include "FlatButton.h"
#include "FlatButtonAccessible.h"
#include "Unit1.h"
#include "WindowParts.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

namespace {

// Points at main's local window and is set before the benchmarks run; they reach the window and
// its controls through it.
QWidget *Window = nullptr;

// Searches below Window by object name; an unknown name is printed and gives null.
template <typename T> T *control(const char *name)
{
    T *control = Window->findChild<T *>(QString::fromLatin1(name));
    if (!control)
        std::fprintf(stderr, "no control %s\n", name);
    return control;
}

void setMixer(const QColor &color)
{
    control<QScrollBar>("Red")->setValue(color.red());
    control<QScrollBar>("Green")->setValue(color.green());
    control<QScrollBar>("Blue")->setValue(color.blue());
}

// Slot n lies at index n - 1, so slot 3 is colors[2].
std::array<QColor, 23> slotColors(const TAnalyzer &window)
{
    std::array<QColor, 23> colors;
    for (int slot = 1; slot <= 23; ++slot)
        colors[std::size_t(slot - 1)] = slotButtonOf(window, slot)->captionColor();
    return colors;
}

// Slot 3 is current and a key slot at start, so each Put recolours slots 3 to 17.
void BM_PutToRepaint(benchmark::State &state)
{
    auto *window = static_cast<TAnalyzer *>(Window);
    FlatButton *put = control<FlatButton>("PutButton");
    const QColor colors[] = {QColor(200, 40, 10), QColor(10, 90, 220)};
    const QPoint centre = put->rect().center();
    static std::size_t round = 0; // kept across runs, so every click changes the colour
    std::int64_t recoloured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QColor color = colors[round++ % 2];
        setMixer(color);
        // Setting the mixer can queue events and repaints; they are worked off here with the clock
        // stopped, so the timed part starts from a settled window.
        QCoreApplication::processEvents();
        Window->repaint();
        const auto before = slotColors(*window);
        state.ResumeTiming();

        QTest::mouseClick(put, Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
        // repaint() paints before it returns, where update() would only queue it, so the painting
        // falls inside the timed part.
        Window->repaint();

        state.PauseTiming();
        const auto after = slotColors(*window);
        // If slots 3 to 17 change, a click adds 15, and the counter, averaged over the iterations,
        // shows 15.
        for (std::size_t index = 0; index < after.size(); ++index)
            recoloured += after[index] != before[index] ? 1 : 0;
        // A click that left slot 3 without the mixer's colour would time the wrong work, so the
        // run ends in an error.
        if (after[2] != color) {
            state.SkipWithError("Put did not store the colour");
            break;
        }
        // The clock has to run again before the next pass, which begins by pausing it.
        state.ResumeTiming();
    }
    state.counters["recoloured"] =
        benchmark::Counter(double(recoloured), benchmark::Counter::kAvgIterations);
}

// The same without the click, to show what the repaint alone costs.
void BM_RepaintOnly(benchmark::State &state)
{
    for (auto _ : state) {
        QCoreApplication::processEvents();
        Window->repaint();
    }
}

} // namespace

BENCHMARK(BM_PutToRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    // Never the user's own settings.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // Qt picks its platform when QApplication is constructed, so this comes first; a platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    installWidgetAccessibility();
    TAnalyzer window;
    Window = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
