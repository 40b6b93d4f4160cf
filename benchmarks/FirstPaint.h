#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

// Called once, when the first frame has been painted and flushed; `valgrind --tool=callgrind
// --dump-before=firstPaintDone` counts the instructions up to there.
extern "C" Q_NEVER_INLINE void firstPaintDone()
{
    // Keeps the call from being folded away.
    asm volatile("" ::: "memory");
}

// Quits the application once the first frame has been painted: the first paint event to any of
// its widgets and those that follow it in the same frame have been delivered and the frame
// flushed to the screen. With PRISMODA_BENCH_PAINT naming a file, it writes there at that moment
// the CLOCK_MONOTONIC time in nanoseconds (shared by every process, so the start-up benchmark
// can subtract its launch time) and the process's user and system CPU time so far in
// nanoseconds. With PRISMODA_BENCH_MAPS naming a file, it then copies /proc/self/maps there, so
// that the benchmark can compare what each program has loaded by its first frame.
class QuitAfterFirstPaint : public QObject
{
public:
    // Watches every object of the application; call once the application object exists.
    static void install()
    {
        QCoreApplication::instance()->installEventFilter(
            new QuitAfterFirstPaint(QCoreApplication::instance()));
    }

protected:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the frame being painted has been flushed.
            QTimer::singleShot(0, qApp, [] {
                firstPaintDone();
                savePaintTimes();
                saveMaps();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long nanoseconds(const timeval &time)
    {
        return time.tv_sec * 1000000000LL + time.tv_usec * 1000LL;
    }

    static void savePaintTimes()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const char *target = std::getenv("PRISMODA_BENCH_PAINT");
        if (!target)
            return;
        if (std::FILE *out = std::fopen(target, "wb")) {
            std::fprintf(out, "%lld %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec,
                         nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime));
            std::fclose(out);
        }
    }

    static void saveMaps()
    {
        const char *target = std::getenv("PRISMODA_BENCH_MAPS");
        if (!target)
            return;
        std::FILE *in = std::fopen("/proc/self/maps", "rb");
        std::FILE *out = std::fopen(target, "wb");
        char buffer[4096];
        std::size_t count = 0;
        while (in && out && (count = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            std::fwrite(buffer, 1, count, out);
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
    }

    bool m_seen = false;
};
