// Plays an audio file for some seconds through a file source, taking a frame every 33 ms as the
// preview does, then prints the peak resident memory (VmHWM) and how far it played.
//   playback_memory FILE [SECONDS]        default 5
// benchmarks/memory_playback.sh runs it over a short and a long file, with a server and without.

#include "FileSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: playback_memory FILE [SECONDS]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    FileSource source(QString::fromLocal8Bit(argv[1]));
    QString failure;
    bool silent = false;
    QObject::connect(&source, &SoundSource::failed, &application,
                     [&](const QString &message) { failure = message; });
    QObject::connect(&source, &SoundSource::notice, &application,
                     [&](const QString &) { silent = true; });
    const QDeadlineTimer deadline(seconds * 1000);
    qint64 number = 0;
    while (!deadline.hasExpired() && failure.isEmpty()) {
        QCoreApplication::processEvents();
        source.frame(number++);
        QThread::msleep(33);
    }
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray peak = "unknown";
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed();
    std::printf("%s: played %.2f s %s, VmHWM %s\n", argv[1],
                double(source.heardFrame()) / std::max(1, source.sampleRate()),
                silent ? "silently" : "through the server", peak.constData());
    return 0;
}
