// The lists of formats written out in prose, which translators translate as whole sentences:
// the Import command's tooltip, --help and the manual page are made from the table of formats,
// naming every format Import reads from another program by its phrase, in the table's order and
// joined as a list; and the manual page names each format that --export writes. Run once in
// each language the program speaks (LANGUAGE, set in the test's properties); the manual page is
// English in each.

#include "CommandActions.h"
#include "FormatTable.h"
#include "Start.h"
#include "TemporaryHome.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

using namespace prismoda;

namespace {

QString simplified(QString text)
{
    return text.replace(QRegularExpression("\\s+"), " ").trimmed();
}

// The entry of an option in the manual page, from its tag, the line after a ".TP", to the next
// paragraph, without the mark-up: "\\-" is a dash, lines of requests keep their words.
QString manualEntry(const QString &option)
{
    QFile file(PRISMODA_MAN_PAGE);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QStringList entry;
    bool inside = false;
    bool tag = false;
    for (QString line : lines) {
        line.replace("\\-", "-");
        const bool paragraph = line.startsWith(".TP") || line.startsWith(".SH") ||
                               line.startsWith(".PP");
        if (inside && paragraph)
            break;
        if (tag && line.startsWith(".B") && line.contains(option + " "))
            inside = true;
        else if (inside)
            entry << line.remove(QRegularExpression("^\\.[A-Z]+ "));
        tag = line.startsWith(".TP");
    }
    return simplified(entry.join(' '));
}

// The text --help gives for an option, from its line to the next option's.
QString helpEntry(const QString &option)
{
    QProcess program;
    program.start(PRISMODA_PROGRAM, {"--help"});
    if (!program.waitForFinished(20000))
        return {};
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split('\n');
    QStringList entry;
    bool inside = false;
    for (const QString &line : lines) {
        const bool optionLine = line.startsWith("  -");
        if (inside && (optionLine || line.isEmpty()))
            break;
        if (optionLine && line.contains(option + " "))
            inside = true;
        if (inside)
            entry << line;
    }
    return simplified(entry.join(' '));
}

// The phrases of the formats Import reads from another program, every one but the program's
// own file, in the table's order; translated, or as the English sources the manual page uses.
QStringList listedPhrases(bool translated)
{
    QStringList phrases;
    for (const FormatRow &row : formatTable()) {
        if (row.imported && row.imported != PaletteFormat::PaletteFile && row.listedAs)
            phrases << (translated ? QCoreApplication::translate("FormatList", row.listedAs)
                                   : QString::fromUtf8(row.listedAs));
    }
    return phrases;
}

// What joins two items of a list, before the last and before any other: ", " and " or ".
QString joinOf(const char *pattern, bool translated)
{
    const QString text = translated ? QCoreApplication::translate("FormatList", pattern)
                                    : QString::fromUtf8(pattern);
    return text.arg(QString(), QString());
}

} // namespace

class FormatListsTest : public QObject
{
    Q_OBJECT

    QString importToolTip()
    {
        QWidget window;
        QUndoStack undoStack;
        return addCommandActions(&window, &undoStack).importPalette->toolTip();
    }

private slots:
    void initTestCase()
    {
        const QString language = qEnvironmentVariable("LANGUAGE");
        const QString installed = installTranslations(*qApp, QLocale::system().uiLanguages());
        if (language.isEmpty())
            QVERIFY2(installed.isEmpty(), qPrintable(installed));
        else
            QVERIFY2(installed.startsWith(language), qPrintable(installed));
    }

    // Every format Import reads from another program, whatever its row, has a phrase, which
    // each list names.
    void proseNamesEveryFormatImportReads_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("english");
        for (const FormatRow &row : formatTable()) {
            if (!row.imported || row.imported == PaletteFormat::PaletteFile)
                continue;
            QTest::newRow(row.displayName)
                << (row.listedAs ? QCoreApplication::translate("FormatList", row.listedAs)
                                 : QString())
                << QString::fromUtf8(row.listedAs ? row.listedAs : "");
        }
    }

    void proseNamesEveryFormatImportReads()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, english);
        QVERIFY2(!english.isEmpty(), "a format Import reads from another program has no phrase");
        const QString texts[] = {importToolTip(), helpEntry("--import")};
        for (const QString &text : texts) {
            QVERIFY(!text.isEmpty());
            QVERIFY2(text.contains(phrase), qPrintable(text));
        }
        const QString manual = manualEntry("--import");
        QVERIFY(!manual.isEmpty());
        QVERIFY2(manual.contains(english), qPrintable(manual));
    }

    // The list stands whole in its sentence: the phrases in the table's order with nothing but
    // the list's joins between them, so neither the program's own file nor a word written by
    // hand is among them.
    void listsFollowTheTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("translated");
        QTest::newRow("tooltip") << importToolTip()
                                 << QCoreApplication::translate(
                                        "CommandActions",
                                        "Loads a palette from another program: %1.")
                                 << true;
        QTest::newRow("--help")
            << helpEntry("--import")
            << QCoreApplication::translate(
                   "Start", "Opens the window with the palette of another program imported: %1.")
            << true;
        QTest::newRow("manual page")
            << manualEntry("--import")
            << QStringLiteral("as the Import command does: %1, the format told by the file's "
                              "content.")
            << false;
    }

    void listsFollowTheTable()
    {
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        QFETCH(bool, translated);
        QVERIFY2(sentence.count("%1") == 1, qPrintable(sentence));
        const QString before = sentence.section("%1", 0, 0);
        const QString after = sentence.section("%1", 1);
        const QStringList phrases = listedPhrases(translated);
        QVERIFY(phrases.size() >= 2);

        qsizetype at = text.indexOf(before + phrases.front());
        QVERIFY2(
            at >= 0,
            qPrintable(QStringLiteral("no \"%1\" in \"%2\"").arg(before + phrases.front(), text)));
        at += before.size() + phrases.front().size();
        for (qsizetype i = 1; i < phrases.size(); ++i) {
            const QString join = joinOf(i + 1 < phrases.size() ? "%1, %2" : "%1 or %2", translated);
            QVERIFY(!join.isEmpty());
            const QString expected = join + phrases[i];
            QVERIFY2(text.mid(at).startsWith(expected),
                     qPrintable(
                         QStringLiteral("expected \"%1\" at \"%2\"").arg(expected, text.mid(at))));
            at += expected.size();
        }
        QVERIFY2(text.mid(at).startsWith(after), qPrintable(text.mid(at)));
    }

    void manualPageNamesEveryFormatExportWrites()
    {
        const QString entry = manualEntry("--export");
        QVERIFY(!entry.isEmpty());
        QStringList named;
        for (const FormatRow &row : formatTable()) {
            if (row.exported)
                named << QString::fromUtf8(row.shortName);
        }
        // Its list: "FORMAT is one of gpl (...), css (...), ... or prismoda (...)".
        const QString list = entry.section("is one of ", 1);
        QStringList listed;
        for (const QRegularExpressionMatch &match :
             QRegularExpression("(?:^|, | or )([a-z]+) \\(").globalMatch(list))
            listed << match.captured(1);
        named.sort();
        listed.sort();
        QCOMPARE(listed, named);
    }

    // In the order --help names them, each with what the table says it is.
    void manualPageDescribesEachFormatExportWrites()
    {
        const QString entry = manualEntry("--export");
        QStringList expected;
        for (const ExportFormat format : commandLineExports()) {
            const FormatRow &row = formatRow(format);
            QVERIFY2(!row.describedAs.empty(), row.shortName.data());
            expected << QString::fromUtf8(row.shortName) + " (" +
                            QString::fromUtf8(row.describedAs) + ")";
        }
        const QString list = entry.section("is one of ", 1);
        qsizetype at = 0;
        for (const QString &item : expected) {
            const qsizetype found = list.indexOf(item, at);
            QVERIFY2(found >= at, qPrintable(item + " in order in: " + list));
            at = found + item.size();
        }
        QVERIFY2(list.mid(at).startsWith(". "), qPrintable(list.mid(at)));
    }
};

int main(int argc, char *argv[])
{
    // --help runs with the same home.
    return runWithTemporaryHome<FormatListsTest>(argc, argv, Mounts::None);
}
#include "tst_formatlists.moc"
