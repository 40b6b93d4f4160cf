#include "ErrorReport.h"
#include "Unit1.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a terse message when it finds no display; say plainly what is wrong instead.
bool DisplayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    return !platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// For start-up benchmarks only: with PRISMODA_EXIT_AFTER_FIRST_PAINT set, the program quits
// as soon as the window has been painted once.
class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (DisplayMissing()) {
        std::fputs("prismoda: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or without a screen under xvfb-run.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    // The title goes on the task bar; set as display name, X11 would append it to every
    // window title, the dialogs' included.
    QApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kelvado.Prismoda"));

    TAnalyzer analyzer;
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (qEnvironmentVariableIsSet("PRISMODA_EXIT_AFTER_FIRST_PAINT"))
        analyzer.installEventFilter(&quitAfterFirstPaint);
    analyzer.show();
    return application.exec();
}
