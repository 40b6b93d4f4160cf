#include "Start.h"

#include "ApplicationTitle.h"
#include "FlatButtonAccessible.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QIcon>
#include <QTimer>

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

// Answers --help and --version and ends the program on a wrong command line. Returns the
// palette file to open, empty when none was given; importName, when given, gets the file to
// import, empty when none was given.
QString parseCommandLine(const QCoreApplication &application, QString *importName = nullptr)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the 23-colour palette of a spectrum-analyser and oscilloscope "
                       "display."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A palette file (prismoda.txt) to open."),
                                 QStringLiteral("[file]"));
    const QCommandLineOption import(
        QStringLiteral("import"),
        QCoreApplication::translate("Start",
                                    "Opens the window with the palette of another program "
                                    "imported: a GIMP, JASC, RIFF or Adobe palette, or a list "
                                    "of colours."),
        QStringLiteral("file"));
    parser.addOption(import);
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("prismoda: give at most one palette file.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(import) && !files.isEmpty()) {
        std::fprintf(stderr, "prismoda: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "Start", "give either a palette file to open or one to import.")));
        std::exit(EXIT_FAILURE);
    }
    if (importName)
        *importName = parser.value(import);
    return files.value(0);
}

// The icon theme's icon of the desktop entry's icon name, else the one built in.
QIcon programIcon()
{
    return QIcon::fromTheme(QStringLiteral(PRISMODA_APP_ID),
                            QIcon(QStringLiteral(":/prismoda/" PRISMODA_APP_ID ".svg")));
}

class IconAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Runs once the frame being painted has been flushed to the screen.
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::setWindowIcon(programIcon());
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setWindowIconAfterFirstPaint(QWidget &window)
{
    window.installEventFilter(new IconAfterFirstPaint(&window));
}

int runPrismoda(int &argc, char **argv)
{
    // The title goes on the task bar; set as display name, X11 would append it to every
    // window title, the dialogs' included.
    QCoreApplication::setApplicationName(applicationTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(PRISMODA_VERSION));

    if (displayMissing()) {
        {
            // Help and version need no screen.
            const QCoreApplication application(argc, argv);
            parseCommandLine(application);
        }
        std::fputs("prismoda: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or without a screen under xvfb-run.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(PRISMODA_APP_ID));
    installWidgetAccessibility();
    QString importName;
    const QString fileName = parseCommandLine(application, &importName);

    TAnalyzer analyzer;
    setWindowIconAfterFirstPaint(analyzer);
    analyzer.show();
    if (!fileName.isEmpty())
        analyzer.openFileAtStart(fileName);
    else if (!importName.isEmpty())
        analyzer.importFileAtStart(importName);
    return application.exec();
}
