#include "ErrorReport.h"
#include "Unit1.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

// Saves the main window as it looks at start to the PNG file named by the only argument.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: prismoda_screenshot OUTPUT.png\n", stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    // The title goes on the task bar; set as display name, X11 would append it to every
    // window title, the dialogs' included.
    QApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kelvado.Prismoda"));

    TAnalyzer window;
    window.show();
    QApplication::processEvents();

    const QString output = QString::fromLocal8Bit(argv[1]);
    if (!window.grab().save(output, "PNG")) {
        std::fprintf(stderr, "prismoda_screenshot: cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
