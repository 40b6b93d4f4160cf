// CPU cost of the preview window: percent of one core while it animates, with an audio file
// given also while it plays that file and shows its sound, then while it animates simulating
// deuteranopia with its legibility marks, the same with frames of 1280 x 720, and while it is
// hidden. The CPU time is the process's own, user and system, its threads' included; the X
// server's and the sound server's work is not in it.
//   bench_preview [seconds per phase, default 10] [audio file]

#include "PreviewSound.h"
#include "PreviewWindow.h"
#include "SyntheticSignal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Seconds used since the process began, so only the difference between two readings tells what a
// phase cost.
struct CpuTime
{
    double user = 0;
    double system = 0;
};

// RUSAGE_SELF adds up all threads of the process, so a phase can come to more than 100 % of one
// core.
CpuTime cpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Counts the paint events of the object it is installed on and lets them through. The count is
// never reset; measure() takes differences.
class PaintCounter : public QObject
{
public:
    long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Keeps the compiler from leaving out work whose result is not used.
void benchmarkKeep(const SoundFrame &frame)
{
    static volatile double sink;
    sink = frame.levels[0] + frame.samples[0];
}

// Keeps an event loop turning for the given time, so that timers and paints go on; a plain sleep
// would stop the animation being measured.
void run(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void measure(const char *phase, PreviewWindow &window, const PaintCounter &counter,
             int milliseconds)
{
    const qint64 firstFrame = window.frame();
    const long firstPaints = counter.paints;
    const CpuTime first = cpuTime();
    QElapsedTimer wall;
    wall.start();
    run(milliseconds);
    // Rates are taken over the time that really passed, as the loop may overrun. With 0.5 s of CPU
    // in 10 s, the line shows 5.00 %.
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const CpuTime last = cpuTime();
    const double user = last.user - first.user;
    const double system = last.system - first.system;
    const double cpu = user + system;
    std::printf("%-9s wall %6.2f s  cpu %6.3f s (user %.3f, system %.3f)  %5.2f %% of one core  "
                "frames %5lld (%5.1f/s)  paints %5ld (%5.1f/s)\n",
                phase, seconds, cpu, user, system, 100 * cpu / seconds,
                static_cast<long long>(window.frame() - firstFrame),
                double(window.frame() - firstFrame) / seconds, counter.paints - firstPaints,
                double(counter.paints - firstPaints) / seconds);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (seconds <= 0 || argc > 3) {
        std::fprintf(stderr, "usage: bench_preview [seconds per phase] [audio file]\n");
        return 2;
    }

    prismoda::PaletteColors colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = prismoda::Rgb{std::uint8_t(20 + 10 * i), std::uint8_t(240 - 9 * i),
                                  std::uint8_t(60 + 7 * i)};
    PreviewWindow window;
    window.setPaletteColors(colors);
    PaintCounter counter;
    window.canvas()->installEventFilter(&counter);
    window.show();
    QElapsedTimer exposing;
    exposing.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (exposing.elapsed() > 5000) {
            std::fprintf(stderr, "the window was never exposed\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("platform %s, frames %dx%d, %d s per phase\n",
                qPrintable(QGuiApplication::platformName()), window.canvas()->width(),
                window.canvas()->height(), seconds);
    run(1000);

    measure("visible", window, counter, seconds * 1000);
    if (argc > 2) {
        window.sound().play({prismoda::SoundChoice::Kind::File, QString::fromLocal8Bit(argv[2])});
        run(500);
        measure("sound", window, counter, seconds * 1000);
        if (!window.sound().isLive()) {
            std::fprintf(stderr, "the file did not play: %s\n",
                         qPrintable(window.soundNotice()->text()));
            return 1;
        }
        if (!window.soundNotice()->text().isEmpty())
            std::printf("notice: %s\n", qPrintable(window.soundNotice()->text()));
        // The work of one frame's sound on the window's thread, apart from painting it.
        constexpr int Calls = 300;
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < Calls; ++n)
            benchmarkKeep(window.sound().frame(window.frame()));
        const double sound = double(clock.nsecsElapsed()) / 1e3 / Calls;
        clock.restart();
        for (int n = 0; n < Calls; ++n)
            benchmarkKeep(SyntheticSignal::frame(window.frame() + n));
        const double test = double(clock.nsecsElapsed()) / 1e3 / Calls;
        std::printf("a frame's sound: %.1f us from the file, %.1f us of the test signal\n", sound,
                    test);
        window.sound().play({});
        run(200);
        measure("visible", window, counter, seconds * 1000);
    }
    window.setVision(prismoda::Vision::Deuteranopia);
    std::printf("deuteranopia: %lld colours marked\n",
                static_cast<long long>(window.scene().markedSlots().size()));
    measure("simulated", window, counter, seconds * 1000);
    window.resize(window.size() + QSize(1280, 720) - window.canvas()->size());
    run(200);
    std::printf("frames %dx%d\n", window.canvas()->width(), window.canvas()->height());
    measure("large", window, counter, seconds * 1000);
    window.hide();
    run(200);
    measure("hidden", window, counter, seconds * 1000);
    return 0;
}
