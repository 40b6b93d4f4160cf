// The lists of formats written out in prose, which translators translate as whole sentences:
// the Import command's tooltip, --help and the manual page name every format of the table that
// Import reads, and the manual page each format that --export writes.

#include "CommandActions.h"
#include "FormatTable.h"
#include "TemporaryHome.h"

#include <QAction>
#include <QFile>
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

} // namespace

class FormatListsTest : public QObject
{
    Q_OBJECT

private slots:
    void proseNamesEveryFormatImportReads_data()
    {
        QTest::addColumn<QString>("spokenAs");
        for (const FormatRow &row : formatTable()) {
            if (row.imported && !row.spokenAs.empty())
                QTest::newRow(row.displayName) << QString::fromUtf8(row.spokenAs);
        }
    }

    void proseNamesEveryFormatImportReads()
    {
        QFETCH(QString, spokenAs);
        QWidget window;
        QUndoStack undoStack;
        const CommandActions actions = addCommandActions(&window, &undoStack);
        const QString texts[] = {actions.importPalette->toolTip(), helpEntry("--import"),
                                 manualEntry("--import")};
        for (const QString &text : texts) {
            QVERIFY(!text.isEmpty());
            QVERIFY2(text.contains(spokenAs), qPrintable(text));
        }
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
};

int main(int argc, char *argv[])
{
    // --help runs with the same home.
    return runWithTemporaryHome<FormatListsTest>(argc, argv, Mounts::None);
}
#include "tst_formatlists.moc"
