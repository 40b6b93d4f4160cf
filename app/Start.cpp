#include "Start.h"

#include "ErrorReport.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a terse message when it finds no display; say plainly what is wrong instead.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    return !platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int runPrismoda(int &argc, char **argv)
{
    if (displayMissing()) {
        std::fputs("prismoda: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or without a screen under xvfb-run.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    // The title goes on the task bar; set as display name, X11 would append it to every
    // window title, the dialogs' included.
    QApplication::setApplicationName(applicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kelvado.Prismoda"));

    TAnalyzer analyzer;
    analyzer.show();
    return application.exec();
}
