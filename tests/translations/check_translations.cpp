// Fails when a text of the sources has no finished translation in a shipped catalogue.
//   check_translations LUPDATE SOURCE_LIST CATALOGUE...
// Runs lupdate on the sources listed in SOURCE_LIST (one file a line) into a copy of each
// catalogue, then names every message of the copy that is unfinished (a text new in the sources
// or not yet translated), no longer in the sources, or translated with other placeholders or
// without the source's keyboard accelerator.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {

// One message element of a catalogue. A plural message has one translation for each numerusform,
// any other message a single one.
struct Message
{
    QString context;
    QString source;
    // The type attribute of the translation element, empty when the translation is finished.
    QString type;
    QStringList translations;
};

void print(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
}

// Reads the messages in one pass over the XML. On failure it sets *error and returns what it had
// read so far, so callers must look at the error first; on success *error is left untouched.
QList<Message> readCatalogue(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    Message message;
    bool inTranslation = false;
    // Set once a numerusform is seen. The text gathered directly in the translation element is
    // then only the white space between the forms and must not be added as a translation.
    bool numerus = false;
    QString text;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // The name comes before the messages of its context, so it is kept here and copied
                // into each message that follows.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                // Starts from an empty message, so no type or translation of the one before is
                // carried over.
                message = Message{context, {}, {}, {}};
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                inTranslation = true;
                numerus = false;
                text.clear();
            } else if (xml.name() == QLatin1String("numerusform")) {
                numerus = true;
                message.translations << xml.readElementText();
            }
        } else if (xml.isCharacters() && inTranslation) {
            // Appended, since the reader may deliver one text in several pieces.
            text += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("translation")) {
                // An empty translation element still adds one empty string, which problemOf then
                // reports.
                if (!numerus)
                    message.translations << text;
                inTranslation = false;
            } else if (xml.name() == QLatin1String("message")) {
                messages << message;
            }
        }
    }
    if (xml.hasError())
        *error =
            QStringLiteral("line %1: %2").arg(QString::number(xml.lineNumber()), xml.errorString());
    return messages;
}

// Sorted and without repeats, so a translation may reorder or repeat them: "%2 of %1" and "%1: %2
// (%1)" both give %1, %2.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?n|%\\d{1,2}"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasAccelerator(const QString &text)
{
    // A double ampersand stands for a literal one, so it goes first: "R&&D" has no accelerator,
    // "Cu&t && Paste" has one.
    return QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

// What is wrong with one message, empty when nothing is.
QString problemOf(const Message &message)
{
    // The type is looked at before the texts, because an unfinished message mostly has an empty
    // translation and would otherwise be reported as that.
    if (message.type == QLatin1String("unfinished"))
        return QStringLiteral("not translated");
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
        return QStringLiteral("no longer in the sources");
    // Each plural form must pass on its own, so a source with %n needs it in every form.
    for (const QString &translation : message.translations) {
        if (translation.isEmpty())
            return QStringLiteral("empty translation");
        if (placeholders(translation) != placeholders(message.source))
            return QStringLiteral("other placeholders in \"%1\"").arg(translation);
        // Checked one way only: an accelerator that only the translation has is accepted.
        if (hasAccelerator(message.source) && !hasAccelerator(translation))
            return QStringLiteral("no keyboard accelerator in \"%1\"").arg(translation);
    }
    return {};
}

// Checks one catalogue; returns whether it is complete.
bool checkCatalogue(const QString &lupdate, const QString &sourceList, const QString &catalogue)
{
    const QString name = QFileInfo(catalogue).fileName();
    QTemporaryDir folder;
    // lupdate rewrites the file it is given, so it works on a copy, and the temporary folder takes
    // the copy away on return.
    const QString copy = folder.filePath(name);
    if (!folder.isValid() || !QFile::copy(catalogue, copy)) {
        print(QStringLiteral("%1: cannot copy it into a temporary folder").arg(name));
        return false;
    }
    QProcess run;
    // Joins the error output to the standard output, so the failure message below shows both.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(lupdate,
              {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
               QLatin1Char('@') + sourceList, QStringLiteral("-ts"), copy});
    // waitForFinished is false after 60 seconds and also when the program could not be started; a
    // crash or a non-zero exit code counts as failure too.
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0) {
        print(QStringLiteral("%1: lupdate failed: %2")
                  .arg(name, QString::fromLocal8Bit(run.readAll()).trimmed()));
        return false;
    }
    QString error;
    const QList<Message> messages = readCatalogue(copy, &error);
    if (!error.isEmpty()) {
        print(QStringLiteral("%1: cannot be read: %2").arg(name, error));
        return false;
    }
    int problems = 0;
    for (const Message &message : messages) {
        const QString problem = problemOf(message);
        if (problem.isEmpty())
            continue;
        ++problems;
        QString source = message.source;
        // Keeps a source text of several lines on one line of the report.
        source.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        print(QStringLiteral("%1: %2 \"%3\": %4").arg(name, message.context, source, problem));
    }
    print(QStringLiteral("%1: %2 messages, %3 of them finished")
              .arg(name, QString::number(messages.size()),
                   QString::number(messages.size() - problems)));
    return problems == 0;
}

} // namespace

// Exits with 2 for a wrong call, with the failure status when any catalogue has a problem or
// cannot be checked, and otherwise with success.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name is the first argument, so four is the least: name, lupdate, source
    // list and one catalogue.
    if (arguments.size() < 4) {
        print(QStringLiteral("usage: check_translations LUPDATE SOURCE_LIST CATALOGUE..."));
        return 2;
    }
    bool complete = true;
    // The call stands left of && so that it runs for each catalogue. The other way round, the
    // first failure would stop the remaining ones from being checked.
    for (const QString &catalogue : arguments.mid(3))
        complete = checkCatalogue(arguments.at(1), arguments.at(2), catalogue) && complete;
    if (!complete)
        print(QStringLiteral("Translate the texts above in the catalogues (translations/), after "
                             "the update_translations target has brought them up to date."));
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
