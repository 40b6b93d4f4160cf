#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// Quits the application once the first paint event has been delivered to any of its widgets.
// With PRISMODA_BENCH_MAPS naming a file, it first copies /proc/self/maps there, so that the
// start-up benchmark can compare what each program has loaded by its first frame.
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
            saveMaps();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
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
