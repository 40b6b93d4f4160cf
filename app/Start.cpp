/*
 * Turns the command line into one of two runs: an export that opens no window, or the main window
 * with its event loop. runPrismoda chooses the kind of application object, installs the
 * translations and only then has the command line parsed, so that help and refusals come out in
 * the user's language. parseCommandLine gathers the options into a StartRequest, which runExport
 * or the window then acts on. A wrong command line ends the program inside the parsing, so code
 * that holds a StartRequest need not check the combination of options again.
 */
#include "Start.h"

#include "ApplicationTitle.h"
#include "FlatButtonAccessible.h"
#include "PaletteMapping.h"
#include "PaletteTransfer.h"
#include "ProgramIcon.h"
#include "SafeSave.h"
#include "SaveError.h"
#include "SoundChoice.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

// Qt aborts with a terse message when it finds no display; say plainly what is wrong instead.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A platform named in QT_QPA_PLATFORM, such as offscreen, may need neither variable, so it
    // counts as a display. A variable set to nothing counts as not set.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    return !platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// Prints "prismoda: " and the message on the standard error as one line; returns the exit
// status for it.
int refusal(const QString &message)
{
    // Messages may hold line breaks, from a translation or a system error; each becomes a space so
    // that one failure stays one line.
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "prismoda: %s\n", qPrintable(line));
    return EXIT_FAILURE;
}

// Callers dereference an optional right after the check that leads here, so this must not return.
// std::exit skips the destructors of local objects: the parser and the application object on the
// stack are not destroyed.
[[noreturn]] void refuseCommandLine(const QString &message)
{
    std::exit(refusal(message));
}

// What --export writes: the palette read from input (the standard input when empty or "-")
// to output ("-" for the standard output).
struct ExportRequest
{
    prismoda::ExportFormat format = prismoda::ExportFormat::PaletteFile;
    QString output;
    QString input;
    // Stays Spread without --map, which is what the help text calls the default.
    prismoda::MapChoice choice = prismoda::MapChoice::Spread;
    bool reversed = false;
};

struct StartRequest
{
    // The palette file to open, empty when none was given.
    QString fileName;
    // The palette of another program to import, empty when none was given.
    QString importName;
    // What the preview opens playing, when --sound was given.
    std::optional<prismoda::SoundChoice> sound;
    // When set, the other fields keep their defaults, since parseCommandLine returns before
    // filling them.
    std::optional<ExportRequest> exportRequest;
};

// The choices listed in the refusal of an unknown --map, in this order. mapChoiceNamed decides
// which names are accepted, so a choice added there has to be added here to be listed.
constexpr prismoda::MapChoice MapChoices[] = {prismoda::MapChoice::Spread,
                                              prismoda::MapChoice::BackgroundAndSpread,
                                              prismoda::MapChoice::InOrder};

QString nameList(const QStringList &names)
{
    return names.join(QStringLiteral(", "));
}

QString exportFormatNames()
{
    QStringList names;
    for (const prismoda::ExportFormat format : prismoda::commandLineExports())
        names << QString::fromUtf8(prismoda::exportFormatName(format));
    return nameList(names);
}

QString mapChoiceNames()
{
    QStringList names;
    for (const prismoda::MapChoice choice : MapChoices)
        names << QString::fromUtf8(prismoda::mapChoiceName(choice));
    return nameList(names);
}

// Whether the command line asks for --export, which needs no display; the parser decides the
// rest.
bool asksForExport(int argc, char **argv)
{
    // Reads argv directly because no application object exists yet: the answer helps decide which
    // kind to create.
    for (int i = 1; i < argc; ++i) {
        // What follows "--" is a file name even if it looks like an option, so "prismoda --
        // --export" opens a window.
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        // 9 is the length of "--export=": "--export=X" matches, "--exports" does not.
        if (std::strcmp(argv[i], "--export") == 0 || std::strncmp(argv[i], "--export=", 9) == 0)
            return true;
    }
    return false;
}

// Expects that the caller has refused a repeated --export, --from or --map. The checks run in the
// order format, mapping, file, and the first that fails is the one reported.
ExportRequest exportRequest(const QCommandLineParser &parser, const QString &formatName)
{
    ExportRequest request;
    const std::optional<prismoda::ExportFormat> format =
        prismoda::exportFormatNamed(formatName.toStdString());
    if (!format)
        refuseCommandLine(QCoreApplication::translate(
                              "Start", "Unknown export format \"%1\". The formats are %2.")
                              .arg(formatName, exportFormatNames()));
    request.format = *format;
    if (parser.isSet(QStringLiteral("map"))) {
        const QString choiceName = parser.value(QStringLiteral("map"));
        const std::optional<prismoda::MapChoice> choice =
            prismoda::mapChoiceNamed(choiceName.toStdString());
        if (!choice)
            refuseCommandLine(QCoreApplication::translate(
                                  "Start", "Unknown mapping choice \"%1\". The choices are %2.")
                                  .arg(choiceName, mapChoiceNames()));
        request.choice = *choice;
    }
    const QStringList files = parser.positionalArguments();
    // FORMAT is the option's own value, so the first positional argument is the file to write, not
    // one to open as it is without --export.
    if (files.isEmpty())
        refuseCommandLine(QCoreApplication::translate(
            "Start", "--export needs the file to write after its format (- for "
                     "the standard output)."));
    if (files.size() > 1)
        refuseCommandLine(QCoreApplication::translate(
            "Start", "--export writes one file and opens none: give only the "
                     "file to write after its format."));
    request.output = files.front();
    // Empty without --from, which runExport takes as the standard input.
    request.input = parser.value(QStringLiteral("from"));
    request.reversed = parser.isSet(QStringLiteral("reverse"));
    return request;
}

// Answers --help and --version and ends the program on a wrong command line.
StartRequest parseCommandLine(const QCoreApplication &application)
{
    // The texts are translated as the options are added, so the translators must be installed
    // before this runs.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Start", "Edits the 23-colour palette of a spectrum-analyser and oscilloscope display."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("export"),
        QCoreApplication::translate(
            "Start", "Writes the palette to the file OUT given after FORMAT (- for the standard "
                     "output) and opens no window. FORMAT is one of %1.")
            .arg(exportFormatNames()),
        QStringLiteral("FORMAT")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("from"),
        QCoreApplication::translate(
            "Start", "With --export: the palette file to read, in any format Import reads; the "
                     "standard input when absent."),
        QStringLiteral("IN")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("map"),
        QCoreApplication::translate(
            "Start", "With --export: how a palette of another count than 23 colours is placed on "
                     "the slots: spread (the default) spreads the colours along the spectrum and "
                     "fills between them; background makes the first colour background 1 and "
                     "spreads the rest; order puts colour n in slot n and keeps the rest."),
        QStringLiteral("CHOICE")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("reverse"),
        QCoreApplication::translate(
            "Start", "With --export: takes the colours last first before placing them.")));
    parser.addPositionalArgument(
        QCoreApplication::translate("Start", "file"),
        QCoreApplication::translate("Start", "A palette file (prismoda.txt) to open."),
        QCoreApplication::translate("Start", "[file]"));
    // Kept in a variable, as the sound option is, so that the lookups below can pass the option
    // itself instead of repeating its name.
    const QCommandLineOption import(
        QStringLiteral("import"),
        QCoreApplication::translate(
            "Start", "Opens the window with the palette of another program imported: %1.")
            .arg(importedFormatsText()),
        QCoreApplication::translate("Start", "file"));
    parser.addOption(import);
    const QCommandLineOption sound(
        QStringLiteral("sound"),
        QCoreApplication::translate(
            "Start", "Opens the preview playing SOURCE: an audio file, or system for what the "
                     "desktop plays (a file named system is given as ./system)."),
        QStringLiteral("SOURCE"));
    parser.addOption(sound);
    // Refused as every other wrong command line is, rather than by the parser under the title.
    if (!parser.parse(QCoreApplication::arguments()))
        refuseCommandLine(QCoreApplication::translate("Start", "%1 Try 'prismoda --help'.")
                              .arg(parser.errorText()));
    // Parses the same arguments again, now acting on --help and --version, which parse() only
    // records. Either ends the program here, so --help together with two --sound options still
    // shows the help.
    parser.process(application);

    StartRequest request;
    // value() gives the last of repeated values, which would silently drop the earlier ones, so
    // the values are counted first. --reverse carries no value, and giving it twice changes
    // nothing.
    const QStringList exportFormats = parser.values(QStringLiteral("export"));
    if (exportFormats.size() > 1 || parser.values(QStringLiteral("from")).size() > 1 ||
        parser.values(QStringLiteral("map")).size() > 1)
        refuseCommandLine(QCoreApplication::translate(
            "Start", "Give each of --export, --from and --map at most once."));
    if (parser.values(sound).size() > 1)
        refuseCommandLine(QCoreApplication::translate("Start", "Give --sound at most once."));
    // The export case returns from inside this block; the checks after it can take --export as
    // absent.
    if (!exportFormats.isEmpty()) {
        if (parser.isSet(sound))
            refuseCommandLine(QCoreApplication::translate(
                "Start", "--export and --sound cannot be used together."));
        if (parser.optionNames().contains(QStringLiteral("import")))
            refuseCommandLine(QCoreApplication::translate(
                "Start", "--export and --import cannot be used together."));
        request.exportRequest = exportRequest(parser, exportFormats.front());
        return request;
    }
    if (parser.isSet(QStringLiteral("from")) || parser.isSet(QStringLiteral("map")) ||
        parser.isSet(QStringLiteral("reverse")))
        refuseCommandLine(QCoreApplication::translate(
            "Start", "--from, --map and --reverse go only with --export."));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        refuseCommandLine(QCoreApplication::translate("Start", "Give at most one palette file."));
    // Keeps at most one of fileName and importName filled, as the window starts with a single
    // palette.
    if (parser.isSet(import) && !files.isEmpty())
        refuseCommandLine(QCoreApplication::translate(
            "Start", "Give either a palette file to open or one to import."));
    // value(0) gives an empty string for an empty list, which means that no file was given.
    request.fileName = files.value(0);
    request.importName = parser.value(import);
    if (parser.isSet(sound)) {
        const QString source = parser.value(sound);
        if (source.isEmpty())
            refuseCommandLine(QCoreApplication::translate(
                "Start", "--sound needs an audio file or the word system."));
        // Only the exact word is the desktop's sound; "System" is a file. A file's path is made
        // absolute against the folder the program was started in: song.wav given in /music becomes
        // /music/song.wav.
        if (source == QLatin1String("system"))
            request.sound = prismoda::SoundChoice{prismoda::SoundChoice::Kind::System, {}};
        else
            request.sound = prismoda::SoundChoice{prismoda::SoundChoice::Kind::File,
                                                  QFileInfo(source).absoluteFilePath()};
    }
    return request;
}

// Only a bare "-" matches, so a file of that name can still be reached as "./-".
bool isStandardStream(const QString &name)
{
    return name == QLatin1String("-");
}

// Runs --export without a window; returns the exit status.
int runExport(const ExportRequest &request)
{
    using namespace prismoda;
    QString whyNot;
    std::optional<ImportedPalette> imported;
    if (request.input.isEmpty() || isStandardStream(request.input)) {
        QFile input;
        // Opened on the descriptor, which QFile does not own: closing it leaves the standard input
        // open.
        if (!input.open(STDIN_FILENO, QIODevice::ReadOnly))
            return refusal(
                QCoreApplication::translate("Start", "The standard input cannot be read: %1.")
                    .arg(input.errorString()));
        imported = importPaletteDevice(input, {}, &whyNot);
    } else {
        imported = importPaletteFile(request.input, &whyNot);
    }
    if (!imported)
        return refusal(whyNot);
    // Checked before the output is touched, so a palette that cannot be placed leaves an existing
    // file as it was.
    if (const QString why = unmappableCountText(qsizetype(imported->colors.size())); !why.isEmpty())
        return refusal(why);

    // A fresh palette supplies the colours and markers for slots the mapping keeps. Slots count
    // from 1 and the array from 0, so slot 1 goes to current[0].
    Palette palette;
    PaletteSlots current;
    for (int slot = 1; slot <= SlotCount; ++slot)
        current[std::size_t(slot - 1)] = {palette.SlotColor(slot), palette.MarkerOf(slot)};
    palette.LoadSlots(mapColorsOntoSlots(imported->colors, request.choice, request.reversed,
                                         current, FillKind::Bytes));

    // A palette without a name takes that of the output file: night.old.txt gives "night.old", as
    // only the last suffix goes. On the standard output there is no file name to take, and the
    // name stays empty.
    QString name = QString::fromStdString(imported->name);
    if (name.isEmpty() && !isStandardStream(request.output))
        name = QFileInfo(request.output).completeBaseName();
    try {
        // The bytes are complete before any are written, so an export that throws leaves the
        // output untouched.
        const QByteArray bytes = exportPaletteBytes(palette, request.format, name);
        if (!isStandardStream(request.output)) {
            replaceFileSafely(request.output,
                              std::string_view(bytes.constData(), std::size_t(bytes.size())));
            return EXIT_SUCCESS;
        }
        // fwrite may only fill the buffer. Flushing here brings out an error such as a full disk
        // while it can still change the exit status.
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) !=
                std::size_t(bytes.size()) ||
            std::fflush(stdout) != 0)
            return refusal(
                QCoreApplication::translate("Start", "The standard output cannot be written: %1.")
                    .arg(qt_error_string(errno)));
    } catch (const SaveError &error) {
        return refusal(QString::fromLocal8Bit(error.what()));
    }
    return EXIT_SUCCESS;
}

// An event filter that acts once and then deletes itself. Its parent is the watched window, which
// frees it if no paint ever comes.
class IconAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so later ones start no further timer. The timer has this
            // object as its context and is dropped if the window goes first.
            watched->removeEventFilter(this);
            // Runs once the frame being painted has been flushed to the screen.
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::setWindowIcon(programIcon());
                // Deferred because this runs in a call made on the object's behalf; it is deleted
                // once control is back in the event loop.
                deleteLater();
            });
        }
        // The paint event is passed on, not swallowed, so the window still draws itself.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace {

// The locale numbers are written in, taken from the environment as the C library takes it;
// QLocale::system() gives LANGUAGE's language instead.
QLocale numericLocale()
{
    // The first variable that is not empty wins, LC_ALL before LC_NUMERIC before LANG. The
    // encoding and the modifier are cut off: de_CH.UTF-8 becomes de_CH, whose language matches a
    // German catalogue, so installTranslations leaves the default locale alone.
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty())
            return QLocale(value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    }
    return QLocale::c();
}

} // namespace

QString installTranslations(QCoreApplication &application, const QStringList &languages)
{
    for (const QString &language : languages) {
        const QLocale locale(language);
        // Ends the search instead of skipping the entry: the program's texts are English already,
        // so a language listed after English is not tried.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        auto *translator = new QTranslator(&application);
        if (!translator->load(locale, QStringLiteral("prismoda"), QStringLiteral("_"),
                              QStringLiteral(":/i18n"))) {
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        // Qt's own texts are optional: without a catalogue for them the program's translation
        // still holds. Both translators belong to the application and live as long as it does.
        auto *qtTranslator = new QTranslator(&application);
        if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTranslator);
        else
            delete qtTranslator;
        // A system locale of that language keeps its country's way of writing numbers.
        if (numericLocale().language() != locale.language())
            QLocale::setDefault(locale);
        return locale.name();
    }
    return {};
}

void setWindowIconAfterFirstPaint(QWidget &window)
{
    // Has to happen before the window is shown, or its first paint could pass unseen.
    window.installEventFilter(new IconAfterFirstPaint(&window));
}

// argc is a reference because Qt keeps it, and takes its own options out of argc and argv, for as
// long as the application object lives.
int runPrismoda(int &argc, char **argv)
{
    // The help's usage line names the program as its argv[0]; by its name, not the path it was
    // started by. Qt finds the program's own file through /proc, not through argv[0].
    static char programName[] = "prismoda";
    // argc may be 0, and then there is no argv[0] to replace. The name is static so that the
    // pointer stays valid after this function returns.
    if (argc > 0)
        argv[0] = programName;
    // The title goes on the task bar; set as display name, X11 would append it to every
    // window title, the dialogs' included.
    QCoreApplication::setApplicationName(applicationTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(PRISMODA_VERSION));

    // --export runs without a window, so it needs no display; help and version need none
    // either.
    if (displayMissing() || asksForExport(argc, argv)) {
        // Lives only in this block, since a program may have one application object at a time. The
        // block can end without returning: in "--sound --export" the second word is the value of
        // --sound, so with a display present the window opens after all.
        QCoreApplication application(argc, argv);
        installTranslations(application, QLocale::system().uiLanguages());
        const StartRequest request = parseCommandLine(application);
        if (request.exportRequest)
            return runExport(*request.exportRequest);
        if (displayMissing()) {
            // Printed directly because refusal() would join the two lines into one.
            std::fprintf(stderr, "prismoda: %s\n",
                         qPrintable(QCoreApplication::translate(
                             "Start", "no display found (neither DISPLAY nor "
                                      "WAYLAND_DISPLAY is set).\nStart it from a "
                                      "desktop session, or without a screen under "
                                      "xvfb-run.")));
            return EXIT_FAILURE;
        }
    }

    QApplication application(argc, argv);
    installTranslations(application, QLocale::system().uiLanguages());
    QGuiApplication::setDesktopFileName(QStringLiteral(PRISMODA_APP_ID));
    installWidgetAccessibility();
    const StartRequest request = parseCommandLine(application);

    // Created after the application, which widgets need, and so destroyed before it.
    TAnalyzer analyzer;
    setWindowIconAfterFirstPaint(analyzer);
    analyzer.show();
    if (!request.fileName.isEmpty())
        analyzer.openFileAtStart(request.fileName);
    else if (!request.importName.isEmpty())
        analyzer.openFileAtStart(request.importName, StartFile::Import);
    // Independent of the palette: the preview can open with a file, an import or neither.
    if (request.sound)
        analyzer.showPreviewPlaying(*request.sound);
    return application.exec();
}
