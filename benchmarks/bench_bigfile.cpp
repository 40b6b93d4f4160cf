// How long the window stops answering while it reads a large file that is no palette: the
// longest gap between the ticks of a 1 ms timer from the moment the file is chosen until its
// colours are in the window. One measurement a run, printed as one line.
//   bench_bigfile open|drop|start|idle [MiB, default 2048]
// open: through the Open button and its dialog; drop: a file dropped on the window; start: as
// `prismoda FILE`, through the program's own start-up code, also timing its first paint; idle:
// 1.5 s of the shown window doing nothing, for the gaps the machine itself makes. The file is
// sparse (ftruncate), so it costs no disk. HOME is a temporary folder.

#include "Start.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

QElapsedTimer &clock()
{
    static QElapsedTimer started;
    if (!started.isValid())
        started.start();
    return started;
}

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

// Ticks every millisecond and keeps the longest time between two ticks while it watches.
class GapWatch : public QObject
{
public:
    explicit GapWatch(QObject *parent = nullptr) : QObject(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }

    void begin()
    {
        m_began = m_last = m_longestEnded = clock().nsecsElapsed();
        m_longest = 0;
        m_ticks = 0;
        m_watching = true;
    }
    void end()
    {
        if (!m_watching)
            return;
        tick();
        m_ended = m_last;
        m_watching = false;
    }
    bool isWatching() const { return m_watching; }
    qint64 began() const { return m_began; }
    qint64 longest() const { return m_longest; }
    // When the longest gap ended, from the beginning.
    qint64 longestEnded() const { return m_longestEnded - m_began; }
    qint64 duration() const { return m_ended - m_began; }
    long ticks() const { return m_ticks; }

private:
    void tick()
    {
        const qint64 now = clock().nsecsElapsed();
        if (m_watching) {
            if (now - m_last > m_longest) {
                m_longest = now - m_last;
                m_longestEnded = now;
            }
            ++m_ticks;
        }
        m_last = now;
    }

    QTimer m_timer;
    qint64 m_began = 0;
    qint64 m_ended = 0;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_longestEnded = 0;
    long m_ticks = 0;
    bool m_watching = false;
};

// Notes when a progress dialog first shows and when the main window first paints.
class Sightings : public QObject
{
public:
    std::optional<qint64> progressShown;
    std::optional<qint64> windowShown;
    std::optional<qint64> firstPaint;
    TAnalyzer *window = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !progressShown &&
            qobject_cast<QProgressDialog *>(watched))
            progressShown = clock().nsecsElapsed();
        if (event->type() == QEvent::Show && !windowShown) {
            if (auto *analyzer = qobject_cast<TAnalyzer *>(watched)) {
                windowShown = clock().nsecsElapsed();
                window = analyzer;
                if (onWindowShown)
                    onWindowShown(analyzer);
            }
        }
        if (event->type() == QEvent::Paint && !firstPaint && window && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window)
            firstPaint = clock().nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }

public:
    std::function<void(TAnalyzer *)> onWindowShown;
};

void report(const char *mode, const GapWatch &watch, const Sightings &seen)
{
    std::printf("%-5s longest gap %8.1f ms (ending at %8.1f ms), %6ld ticks, chosen to loaded "
                "%8.1f ms",
                mode, milliseconds(watch.longest()), milliseconds(watch.longestEnded()),
                watch.ticks(), milliseconds(watch.duration()));
    if (seen.progressShown)
        std::printf(", progress dialog at %6.1f ms",
                    milliseconds(*seen.progressShown - watch.began()));
    else
        std::printf(", no progress dialog");
    if (seen.windowShown && seen.firstPaint)
        std::printf(", first paint %6.1f ms after show",
                    milliseconds(*seen.firstPaint - *seen.windowShown));
    std::printf("\n");
    std::fflush(stdout);
}

bool makeSparseFile(const QString &fileName, qint64 size)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool made = ::ftruncate(fd, off_t(size)) == 0;
    ::close(fd);
    return made;
}

bool waitForExposure(QWidget &window)
{
    QElapsedTimer waiting;
    waiting.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waiting.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return true;
}

// Chooses the file in the Open dialog once it is up; the watch starts as it is accepted.
void answerOpenDialog(const QString &fileName, GapWatch &watch)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, fileName, &watch] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        if (QWidget *focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(fileName);
        watch.begin();
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        poll->deleteLater();
    });
    poll->start();
}

int measureInWindow(const char *mode, const QString &fileName)
{
    Sightings seen;
    qApp->installEventFilter(&seen);
    GapWatch watch;
    TAnalyzer window;
    QObject::connect(&window, &TAnalyzer::paletteChanged, &watch, [&watch] { watch.end(); });
    window.show();
    if (!waitForExposure(window)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }
    seen.windowShown.reset();
    seen.firstPaint.reset();

    if (std::strcmp(mode, "idle") == 0) {
        // The same watch over an event loop with nothing to do, for the machine's own noise.
        watch.begin();
        QTimer::singleShot(1500, &watch, [&watch] { watch.end(); });
    } else if (std::strcmp(mode, "open") == 0) {
        answerOpenDialog(fileName, watch);
        window.findChild<QAbstractButton *>(QStringLiteral("OpenButton"))->click();
    } else {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(fileName)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        watch.begin();
        QApplication::sendEvent(&window, &drop);
    }
    QElapsedTimer waiting;
    waiting.start();
    while (watch.isWatching() && waiting.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (watch.isWatching()) {
        std::fprintf(stderr, "the file was never loaded\n");
        return 1;
    }
    report(mode, watch, seen);
    return 0;
}

// For the start mode: watches the program's own start from inside it.
bool g_watchStart = false;

void watchStart()
{
    if (!g_watchStart)
        return;
    clock();
    auto *seen = new Sightings;
    seen->setParent(qApp);
    auto *watch = new GapWatch(qApp);
    seen->onWindowShown = [watch](TAnalyzer *window) {
        watch->begin();
        QObject::connect(window, &TAnalyzer::paletteChanged, watch, [watch] { watch->end(); });
    };
    qApp->installEventFilter(seen);
    // Reports once the colours are in and the window has painted.
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [seen, watch] {
        if (!seen->windowShown || watch->isWatching() || !seen->firstPaint)
            return;
        report("start", *watch, *seen);
        QCoreApplication::quit();
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchStart)

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    const qint64 mebibytes = argc > 2 ? std::atoll(argv[2]) : 2048;
    if ((std::strcmp(mode, "open") != 0 && std::strcmp(mode, "drop") != 0 &&
         std::strcmp(mode, "start") != 0 && std::strcmp(mode, "idle") != 0) ||
        mebibytes <= 0) {
        std::fprintf(stderr, "usage: bench_bigfile open|drop|start|idle [MiB, default 2048]\n");
        return 2;
    }

    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(scratch.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath("config")));
    const QString fileName = scratch.filePath("prismoda.txt");
    if (!makeSparseFile(fileName, mebibytes << 20)) {
        std::fprintf(stderr, "cannot make the file\n");
        return 1;
    }

    if (std::strcmp(mode, "start") == 0) {
        g_watchStart = true;
        QByteArray program = argv[0];
        QByteArray file = QFile::encodeName(fileName);
        char *arguments[] = {program.data(), file.data(), nullptr};
        int count = 2;
        return runPrismoda(count, arguments);
    }
    QApplication application(argc, argv);
    return measureInWindow(mode, fileName);
}
