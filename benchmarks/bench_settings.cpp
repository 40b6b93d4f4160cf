// Time of the settings read that the first Open makes for its folder, with a settings file of
// normal size, one at the size bound and one of 1 GiB of valid lines. The settings live in a
// temporary HOME, made before the first settings of the process, and are removed at the end.

#include "QSettingsStore.h"
#include "RememberedFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace prismoda;

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;

QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kelvado/Prismoda.conf");
}

// "k0000001=v" lines, numbered on and repeated up to exactly the size, the last one padded:
// valid lines throughout, each byte written, none sparse.
bool writeSettingsOfLines(qint64 size)
{
    const QByteArray header = "[General]\nPath=/tmp\n";
    QByteArray piece;
    for (int line = 1; piece.size() < MiB - 16; ++line)
        piece += QByteArray("k") + QByteArray::number(line).rightJustified(7, '0') + "=v\n";
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    if (size < header.size() + 4 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(header) != header.size())
        return false;
    qint64 left = size - header.size();
    while (left > 0) {
        qint64 part = std::min<qint64>(piece.size(), left);
        if (part < left || part == piece.size()) {
            if (file.write(piece.constData(), part) != part)
                return false;
            left -= part;
            continue;
        }
        // The rest: whole lines, then one of the bytes left.
        part = piece.lastIndexOf('\n', left - 5) + 1;
        const QByteArray last = "z=" + QByteArray(int(left - part - 3), 'v') + "\n";
        if (file.write(piece.constData(), part) != part || file.write(last) != last.size())
            return false;
        left = 0;
    }
    return file.flush() && file.size() == size;
}

// A new time for the file, as a change by hand gives it: Qt parses a file again only once its
// size or time changed, as at the first read of a process.
void touchSettings(long step)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000 + step, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(settingsFile()).constData(), times, 0);
}

void readAsTheFirstOpenDoes(benchmark::State &state, qint64 size)
{
    if (!writeSettingsOfLines(size)) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    QSettingsStore store;
    RememberedFolder folder(store);
    long step = 0;
    bool refused = false;
    for (auto _ : state) {
        touchSettings(++step);
        const auto start = std::chrono::steady_clock::now();
        try {
            benchmark::DoNotOptimize(folder.ResolveInitialFolder());
        } catch (const SettingsError &) {
            refused = true;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(refused ? "refused as damaged" : "read");
    QFile::remove(settingsFile());
}

void BM_FirstOpenSettingsReadSmall(benchmark::State &state)
{
    // The folder and the few choices the program stores.
    readAsTheFirstOpenDoes(state, 200);
}

// The largest file that is still read.
void BM_FirstOpenSettingsReadAtTheBound(benchmark::State &state)
{
    readAsTheFirstOpenDoes(state, MaxSettingsFileBytes);
}

void BM_FirstOpenSettingsRead1GiB(benchmark::State &state)
{
    readAsTheFirstOpenDoes(state, GiB);
}

} // namespace

BENCHMARK(BM_FirstOpenSettingsReadSmall)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstOpenSettingsReadAtTheBound)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstOpenSettingsRead1GiB)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Qt fixes the settings folders at the first settings of the process.
    std::optional<QTemporaryDir> home(std::in_place);
    if (!home->isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral("config"))));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
