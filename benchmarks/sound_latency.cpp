// The time from a tone written to the default output to its column rising in the frames of the
// system sound, over several tones. Prints the figures; run it against a private server:
//   tests/audio/run_with_sound_server.sh pulseaudio|pipewire build-bench/benchmarks/sound_latency
//   [tones]
// Each tone is written at once to a pacat that is already connected and waiting, so the figure
// is the server's playback and monitor latency plus the source's and the analyser's.

#include "Analyser.h"
#include "SystemSoundSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rate = 48000;
constexpr double ToneHz = 1000;

double nowMs()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QByteArray tone(double seconds)
{
    std::vector<float> samples(std::size_t(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.5 * std::sin(2 * M_PI * ToneHz * double(i) / Rate));
    return QByteArray(reinterpret_cast<const char *>(samples.data()),
                      qsizetype(samples.size() * sizeof(float)));
}

// Runs the event loop until condition holds or timeoutMs passes, looking every millisecond.
template <typename Condition> bool waitFor(Condition condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        QThread::usleep(1000);
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int tones = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    SystemSoundSource source;
    QString failure;
    QObject::connect(&source, &SoundSource::failed, &application,
                     [&](const QString &message) { failure = message; });
    std::vector<float> newest(480);
    if (!waitFor([&] { return source.newestSamples(newest) > Rate / 10 || !failure.isEmpty(); },
                 10000) ||
        !failure.isEmpty()) {
        std::fprintf(stderr, "the system sound does not arrive: %s\n", qPrintable(failure));
        return 1;
    }
    const int column = Analyser(Rate).columnOf(ToneHz);

    QProcess pacat;
    pacat.start(QStringLiteral("pacat"),
                {QStringLiteral("--playback"), QStringLiteral("--raw"),
                 QStringLiteral("--format=float32le"), QStringLiteral("--rate=48000"),
                 QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10"),
                 QStringLiteral("--client-name=tone")});
    if (!pacat.waitForStarted(10000)) {
        std::fprintf(stderr, "pacat does not start: %s\n", qPrintable(pacat.errorString()));
        return 1;
    }
    // Connected and waiting for data.
    waitFor([] { return false; }, 1000);

    const QByteArray oneTone = tone(0.5);
    std::vector<double> latencies;
    for (int i = 0; i < tones; ++i) {
        if (!waitFor([&] { return source.frame(0).levels[std::size_t(column)] < 0.1; }, 5000)) {
            std::fprintf(stderr, "the column does not fall between tones\n");
            return 1;
        }
        const double written = nowMs();
        pacat.write(oneTone);
        if (!waitFor([&] { return source.frame(0).levels[std::size_t(column)] > 0.5; }, 5000)) {
            std::fprintf(stderr, "the tone's column does not rise\n");
            return 1;
        }
        latencies.push_back(nowMs() - written);
        // The tone's end, and a pause after it.
        waitFor([] { return false; }, 800);
    }
    pacat.closeWriteChannel();
    pacat.waitForFinished(5000);

    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "tone written to its column rising, %zu tones: median %.1f ms, min %.1f ms, max %.1f ms\n",
        latencies.size(), latencies[latencies.size() / 2], latencies.front(), latencies.back());
    return 0;
}
