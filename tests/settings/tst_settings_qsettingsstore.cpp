/*
 * Runs QSettingsStore against real files in a temporary home and checks values, error texts and
 * the bytes on disk. initTestCase() points the environment at that home before Qt settles where
 * settings lie, and init() empties the store before each test. A test then writes, damages, locks
 * or replaces the settings file, accesses it through a fresh QSettingsStore and compares the
 * outcome and what lies on disk afterwards. The tests share Qt's process-wide memory of parsed
 * files, so a text put on disk counts for certain only after a read that found the file missing.
 * Rows that need root, or a user whom file modes bind, skip themselves.
 */
#include "FileBytes.h"
#include "QSettingsStore.h"
#include "RememberedFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "FifoWatch.h"
#include "LockHolder.h"
#include "SpecialFiles.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace prismoda;

namespace {

// The first two are shapes on disk that breakSettings() makes itself; the others are texts that
// come from damagedMessage().
enum class Breakage
{
    FileIsFolder,
    FolderIsFile,
    UnterminatedSection,
    LineWithoutEquals,
    OtherSectionDamaged,
    // Its lines are all valid, so it can be refused for its size alone.
    LargerThanAnySettings,
};

// A settings file of valid lines, of exactly `size` bytes, that stores the folder "/kept".
QByteArray settingsOfSize(qint64 size)
{
    QByteArray text = "[General]\nPath=/kept\n[Padding]\n";
    for (int line = 0; text.size() < size; ++line) {
        QByteArray entry = "Line" + QByteArray::number(line) + '=';
        // The bytes left for the x's after the text so far, the key and the newline. Above 200 the
        // line takes 100 of them: a room of 201 leaves 101 bytes for the next line, enough for its
        // key and newline. At 200 or less the line takes the whole rest and the loop ends at
        // exactly the size asked for.
        const qint64 room = size - text.size() - entry.size() - 1;
        // Lines of about 100 bytes, the last one the rest, long enough for its key.
        entry += QByteArray(int(room > 200 ? 100 : std::max<qint64>(room, 0)), 'x') + '\n';
        text += entry;
    }
    return text;
}

// Text of a file that Qt reads as damaged, and of a sound one after repair.
QByteArray damagedMessage(Breakage breakage)
{
    switch (breakage) {
    case Breakage::UnterminatedSection:
        // The damaged texts still hold Path=/kept, so a store that salvaged the readable lines
        // would give a value here instead of the error.
        return "[General\nPath=/kept\n";
    case Breakage::LineWithoutEquals:
        return "[General]\nPath=/kept\nno equals sign here\n";
    case Breakage::OtherSectionDamaged:
        // The damage lies outside the section the store uses and before it, and still counts
        // against the whole file.
        return "[Other]\nno equals sign here\n[General]\nPath=/kept\n";
    case Breakage::LargerThanAnySettings:
        return settingsOfSize(MaxSettingsFileBytes + 1);
    // The breakages that are shapes on disk have no text.
    default:
        return {};
    }
}

// Takes 38 bytes, where the short damaged texts take 20, 41 and 49. The size differs, so Qt parses
// the file again even if both were written within one tick of the file time.
const QByteArray RepairedText = "[General]\nPath=/repaired/after/damage\n";

// Runs the action and gives the text of its SettingsError, or "no error", which the lock tests
// compare with as the sign of a write that went through. Another kind of exception is not caught
// and so cannot pass for an expected failure.
template <typename Action> QString errorOf(Action action)
{
    try {
        action();
    } catch (const SettingsError &error) {
        return QString::fromLocal8Bit(error.what());
    }
    return QStringLiteral("no error");
}

// What a read gives: the value or the error text.
QString currentReadOutcome()
{
    // Makes a new store for each read, so the outcome does not rest on what an earlier object
    // kept. The quotes set an empty value, read "", apart from an error text.
    try {
        return QStringLiteral("read \"%1\"").arg(QSettingsStore().readPath());
    } catch (const SettingsError &error) {
        return QString::fromLocal8Bit(error.what());
    }
}

// Must build the same text as currentReadOutcome(), since the tests compare the two as strings.
QString readOf(const QString &value)
{
    return QStringLiteral("read \"%1\"").arg(value);
}

} // namespace

// Lets the enum be a column of test data. The macro has to stand at global scope, so the unnamed
// namespace is closed for it and opened again.
Q_DECLARE_METATYPE(Breakage)

namespace {

// What can stand where a settings file belongs without being a regular file.
enum class Node
{
    Fifo,
    Socket,
    CharacterDevice,
    BlockDevice,
    // The link stands at the settings file and the node it leads to lies in a folder aside, so
    // these rows show that the kind is judged behind the link.
    LinkToFifo,
    LinkToDevice,
};

// An access that opens a FIFO waits until the watch answers it; one that does not returns long
// before, even in the sanitizer build on a loaded machine.
constexpr std::chrono::milliseconds FifoAnswerDelay(1000);
// A fifth of FifoAnswerDelay, so the time alone tells an access that waited for the FIFO from one
// that did not. It also bounds how long an access may take on a held lock.
constexpr std::chrono::milliseconds PromptAnswer(200);

// Type, device, inode, size, time and link target of the node at the path, links not followed.
QString nodeState(const QString &path)
{
    struct stat status;
    // A failing lstat counts as missing, whatever its cause.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    // The inode and the time down to nanoseconds give away a node that was removed and made anew
    // with the same content. The link target is filled in last, because a percent sign with a
    // digit in it would be taken for a place marker by a later arg().
    return QStringLiteral("mode %1, device %2, inode %3, size %4, modified %5.%6, link \"%7\"")
        .arg(status.st_mode, 0, 8)
        .arg(status.st_rdev)
        .arg(status.st_ino)
        .arg(status.st_size)
        .arg(status.st_mtim.tv_sec)
        .arg(status.st_mtim.tv_nsec)
        .arg(QFile::symLinkTarget(path));
}

QStringList entriesOf(const QString &folder)
{
    // Without System, QDir leaves out FIFOs, sockets, devices and links that lead nowhere, and
    // Hidden adds names with a leading dot. Leftovers of these kinds would go unnoticed otherwise.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

} // namespace

Q_DECLARE_METATYPE(Node)

namespace {

// What can stand where the lock of the settings file belongs.
enum class LockNode
{
    // Who owns the link decides: a link of one's own that leads nowhere is taken over, the same
    // link owned by another user is refused.
    OwnDanglingLink,
    ForeignDanglingLink,
    LinkToFolder,
    LinkToFile,
    Fifo,
    Folder,
    // Stale is a lock whose process has ended, and is taken over. Held belongs to a live process
    // and is the one case that is waited for.
    Stale,
    Held,
};

} // namespace

Q_DECLARE_METATYPE(LockNode)
class QSettingsStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // The paths below are built from this one by hand. initTestCase() compares the settings file
    // with the name Qt itself gives, so the checks on disk look at the file that is really used.
    QString configHome() const { return m_home.filePath(QStringLiteral("config")); }
    QString settingsFolder() const { return configHome() + QStringLiteral("/Kelvado"); }
    QString settingsFile() const { return settingsFolder() + QStringLiteral("/Prismoda.conf"); }
    // Lies beside the settings folder, not in it. QSettings falls back on this file for values the
    // application's own file lacks, unless told not to.
    QString organisationFile() const { return configHome() + QStringLiteral("/Kelvado.conf"); }
    QString shownName() const { return QDir::toNativeSeparators(settingsFile()); }

    // The expected messages are spelled out in full, so a changed wording in the store has to be
    // changed here too.
    QString cannotRead() const
    {
        return QStringLiteral("Cannot read the settings file \"%1\": access denied.")
            .arg(shownName());
    }
    QString cannotWrite() const
    {
        return QStringLiteral("Cannot write the settings file \"%1\": access denied.")
            .arg(shownName());
    }
    // The access is the word "read" or "write" and goes into the sentence as it stands.
    QString isAFolder(const char *access) const
    {
        return QStringLiteral("Cannot %1 the settings file \"%2\": it is a folder, not a file.")
            .arg(QLatin1String(access), shownName());
    }
    // QSettings guards its file with a lock of this name, so a node placed here stands in the way
    // of reads and writes alike.
    QString lockName() const { return settingsFile() + QStringLiteral(".lock"); }
    QString locked(const char *access) const
    {
        return QStringLiteral("Cannot %1 the settings file \"%2\": it is locked (%3).")
            .arg(QLatin1String(access), shownName(), QDir::toNativeSeparators(lockName()));
    }
    QString folderCannotBeCreated() const
    {
        return QStringLiteral(
                   "Cannot write the settings file \"%1\": its folder cannot be created.")
            .arg(shownName());
    }
    QString damagedText() const
    {
        return QStringLiteral("The settings file \"%1\" is damaged; it was left unchanged.")
            .arg(shownName());
    }

    // What lies at the settings folder and file, to show that nothing changed there.
    QString diskState() const
    {
        // A folder is asked for first, because exists() is true for it as well. An existing file
        // that cannot be opened gets a word of its own, so lost read rights do not look like an
        // empty file.
        const auto describe = [](const QString &path) {
            const QFileInfo info(path);
            if (info.isDir())
                return QStringLiteral("folder");
            if (!info.exists())
                return QStringLiteral("missing");
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("unreadable file");
            // Percent encoding keeps the bytes apart in plain ASCII, so line ends and bytes beyond
            // ASCII show up in a failed comparison.
            return QStringLiteral("file ") +
                   QString::fromLatin1(file.readAll().toPercentEncoding());
        };
        // With an empty file in place of the folder this gives "file  / missing", as nothing can
        // lie below a file.
        return describe(settingsFolder()) + QStringLiteral(" / ") + describe(settingsFile());
    }

    QByteArray settingsText() const { return fileBytes(settingsFile()); }
    bool writeSettingsFile(const QByteArray &text) const
    {
        return writeFileBytes(settingsFile(), text);
    }

    bool breakSettings(Breakage breakage) const
    {
        switch (breakage) {
        case Breakage::FileIsFolder:
            // Makes the folder with its parents at the path where the file belongs.
            return QDir().mkpath(settingsFile());
        case Breakage::FolderIsFile: {
            // Needs the settings folder to be absent, as init() leaves it. Opening the file for
            // writing creates it empty, and it is closed when the function returns.
            QFile blocker(settingsFolder());
            return QDir().mkpath(configHome()) && blocker.open(QIODevice::WriteOnly);
        }
        default:
            return writeSettingsFile(damagedMessage(breakage));
        }
    }

    // Qt keeps the settings files it parsed for the whole process, and parses one again only
    // when its size or time changed. Reading the missing file first makes the next text count.
    bool replaceSettingsFile(const QByteArray &text) const
    {
        if (QFileInfo::exists(settingsFile()) && !QFile::remove(settingsFile()))
            return false;
        // The order of the two operands matters: the read has to fall between the removal and the
        // write, and the file is not written if that read gives anything but an empty value.
        return currentReadOutcome() == readOf(QString()) && writeSettingsFile(text);
    }

private slots:
    // When this fails, Qt Test runs none of the tests, so no store writes to settings outside the
    // temporary home.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Stands for the folder with palettes that shouldKeepTheFolderInTheUsersSettingsFile()
        // stores.
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Blue")));
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        // Qt takes the location from these once, at the first settings of the process.
        QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvado"),
                           QStringLiteral("Prismoda"))
                     .fileName(),
                 settingsFile());
    }

    void init()
    {
        // A test that failed halfway may have left the modes restricted, and a folder without
        // write permission could not be emptied. The folder comes first, since its file cannot be
        // reached without the right to enter it. The results are not checked, because both may be
        // missing.
        const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(settingsFolder(), all);
        QFile::setPermissions(settingsFile(), all);
        // FolderIsFile leaves a plain file here, which has to be removed as a file.
        if (QFileInfo(settingsFolder()).isDir())
            QVERIFY(QDir(settingsFolder()).removeRecursively());
        else if (QFileInfo::exists(settingsFolder()))
            QVERIFY(QFile::remove(settingsFolder()));
        QVERIFY(!QFileInfo::exists(organisationFile()) || QFile::remove(organisationFile()));
        // More than a check: this read finds the file missing, which makes Qt drop what it parsed
        // for the test before.
        QCOMPARE(currentReadOutcome(), readOf(QString()));
    }

    void shouldKeepTheFolderInTheUsersSettingsFile()
    {
        QSettingsStore store;
        const QString folder = QDir::toNativeSeparators(m_home.filePath(QStringLiteral("Blue")));
        // Takes the path of a file and stores the folder it lies in, so "/prismoda.txt" must not
        // appear in the text below.
        RememberedFolder(store).StoreFolderOf(folder + QStringLiteral("/prismoda.txt"));

        QVERIFY(QFileInfo(settingsFile()).isFile());
        const QByteArray text = settingsText();
        QCOMPARE(text, "[General]\nPath=" + QFile::encodeName(folder) + "\n");
        // A copy under another name is new to Qt, so its value comes from the bytes and not from
        // what the process remembers. It also shows that the file is plain INI that another
        // program can read.
        const QString copy = m_home.filePath(QStringLiteral("copy.conf"));
        QVERIFY(QFile::copy(settingsFile(), copy));
        QCOMPARE(QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Path")).toString(),
                 folder);

        // Puts the same bytes back by way of a missing file, so that the folder is resolved from
        // disk.
        QVERIFY(replaceSettingsFile(text));
        QCOMPARE(RememberedFolder(store).ResolveInitialFolder(), folder);
    }

    void shouldReadBackWhatItWrote_data()
    {
        QTest::addColumn<QString>("folder");

        QTest::newRow("plain") << QStringLiteral("/plain/folder");
        QTest::newRow("empty") << QString();
        // An unquoted comma would make Qt read the value back as a list instead of one string.
        QTest::newRow("space and comma") << QStringLiteral("/with space/and, comma");
        QTest::newRow("ini punctuation") << QStringLiteral("/semi;colon=equals#hash[x]");
        // QSettings marks values of other types with a leading @, so a string that starts with one
        // has to be escaped to come back as a string.
        QTest::newRow("at sign first") << QStringLiteral("@Variant(x)/folder");
        QTest::newRow("beyond ascii") << QStringLiteral("/Grün/フォルダ");
        QTest::newRow("backslashes") << QStringLiteral(R"(C:\Palettes\Blue)");
        QTest::newRow("quotes") << QStringLiteral("/\"quoted\"/it's");
        // Spaces around an unquoted INI value are dropped on reading, so these survive only if the
        // value was quoted.
        QTest::newRow("outer spaces") << QStringLiteral(" /outer spaces/ ");
    }

    void shouldReadBackWhatItWrote()
    {
        QFETCH(QString, folder);
        // Written first so that the second write has something to replace. For the empty row this
        // shows that an empty folder overwrites the old one instead of being passed over.
        QSettingsStore().writePath(QStringLiteral("/to be replaced"));
        QSettingsStore().writePath(folder);

        // Without this the read could be answered from what Qt kept of the write, and an error in
        // the quoting would not show.
        QVERIFY(replaceSettingsFile(settingsText()));
        QCOMPARE(currentReadOutcome(), readOf(folder));
    }

    void shouldKeepTheVisionBesideTheFolder()
    {
        QCOMPARE(QSettingsStore().readVision(), QString());
        QSettingsStore().writePath(QStringLiteral("/kept/folder"));
        QSettingsStore().writeVision(QStringLiteral("deuteranopia"));
        QCOMPARE(settingsText(), QByteArray("[General]\nPath=/kept/folder\nVision=deuteranopia\n"));

        QVERIFY(replaceSettingsFile(settingsText()));
        QCOMPARE(QSettingsStore().readVision(), QStringLiteral("deuteranopia"));
        QSettingsStore().writeVision(QStringLiteral("tritanopia"));
        QCOMPARE(QSettingsStore().readVision(), QStringLiteral("tritanopia"));
        // Changing the vision twice must leave the folder alone: each write replaces one value and
        // keeps the rest of the file.
        QCOMPARE(QSettingsStore().readPath(), QStringLiteral("/kept/folder"));
    }

    void shouldRefuseTheVisionInADamagedFile_data()
    {
        QTest::addColumn<Breakage>("breakage");
        QTest::newRow("unterminated section") << Breakage::UnterminatedSection;
        QTest::newRow("line without equals sign") << Breakage::LineWithoutEquals;
    }

    void shouldRefuseTheVisionInADamagedFile()
    {
        QFETCH(Breakage, breakage);
        QVERIFY(breakSettings(breakage));
        const QString broken = diskState();
        // Reading and writing must both refuse. A write that went on would replace the damaged
        // text and lose what could still be repaired by hand.
        QCOMPARE(errorOf([] { QSettingsStore().readVision(); }), damagedText());
        QCOMPARE(errorOf([] { QSettingsStore().writeVision(QStringLiteral("protanopia")); }),
                 damagedText());
        QCOMPARE(diskState(), broken);
    }

    void shouldKeepFindGradientsAfterOpenBesideTheOthers()
    {
        QCOMPARE(QSettingsStore().readFindGradientsAfterOpen(), false);
        QSettingsStore().writePath(QStringLiteral("/kept/folder"));
        QSettingsStore().writeVision(QStringLiteral("deuteranopia"));
        QSettingsStore().writeFindGradientsAfterOpen(true);
        // The keys come out in alphabetical order and not in the order of the writes, which began
        // with the path.
        QCOMPARE(settingsText(), QByteArray("[General]\nFindGradientsAfterOpen=true\n"
                                            "Path=/kept/folder\nVision=deuteranopia\n"));

        QVERIFY(replaceSettingsFile(settingsText()));
        QCOMPARE(QSettingsStore().readFindGradientsAfterOpen(), true);
        QSettingsStore().writeFindGradientsAfterOpen(false);
        QCOMPARE(QSettingsStore().readFindGradientsAfterOpen(), false);
        QCOMPARE(QSettingsStore().readPath(), QStringLiteral("/kept/folder"));
        QCOMPARE(QSettingsStore().readVision(), QStringLiteral("deuteranopia"));
    }

    void shouldFindGradientsAfterOpenOnlyWhenTrueIsStored_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << QByteArray("[General]\nFindGradientsAfterOpen=true\n") << true;
        QTest::newRow("false") << QByteArray("[General]\nFindGradientsAfterOpen=false\n") << false;
        QTest::newRow("nothing stored") << QByteArray("[General]\nPath=/x\n") << false;
        // QVariant would turn "1" and "TRUE" into true. The store takes the exact word "true"
        // alone, and each other text means off.
        QTest::newRow("one") << QByteArray("[General]\nFindGradientsAfterOpen=1\n") << false;
        QTest::newRow("other case")
            << QByteArray("[General]\nFindGradientsAfterOpen=TRUE\n") << false;
        QTest::newRow("other section")
            << QByteArray("[Prismoda]\nFindGradientsAfterOpen=true\n") << false;
    }

    void shouldFindGradientsAfterOpenOnlyWhenTrueIsStored()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, on);
        QVERIFY(replaceSettingsFile(text));
        QCOMPARE(QSettingsStore().readFindGradientsAfterOpen(), on);
    }

    void shouldRefuseFindGradientsAfterOpenInADamagedFile()
    {
        QVERIFY(breakSettings(Breakage::UnterminatedSection));
        const QString broken = diskState();
        QCOMPARE(errorOf([] { QSettingsStore().readFindGradientsAfterOpen(); }), damagedText());
        QCOMPARE(errorOf([] { QSettingsStore().writeFindGradientsAfterOpen(true); }),
                 damagedText());
        QCOMPARE(diskState(), broken);
    }

    void shouldKeepTheFillBesideTheOthers()
    {
        QCOMPARE(QSettingsStore().readPerceptualFill(), false);
        QSettingsStore().writePath(QStringLiteral("/kept/folder"));
        QSettingsStore().writeFindGradientsAfterOpen(true);
        QSettingsStore().writePerceptualFill(true);
        // The bool is stored as a word, "oklab" for true and "bytes" for false. Switching it off
        // writes "bytes" instead of removing the key, as the next comparison of the text shows.
        QCOMPARE(settingsText(), QByteArray("[General]\nFill=oklab\nFindGradientsAfterOpen=true\n"
                                            "Path=/kept/folder\n"));

        QVERIFY(replaceSettingsFile(settingsText()));
        QCOMPARE(QSettingsStore().readPerceptualFill(), true);
        QSettingsStore().writePerceptualFill(false);
        QCOMPARE(settingsText(), QByteArray("[General]\nFill=bytes\nFindGradientsAfterOpen=true\n"
                                            "Path=/kept/folder\n"));
        QCOMPARE(QSettingsStore().readPerceptualFill(), false);
        QCOMPARE(QSettingsStore().readFindGradientsAfterOpen(), true);
        QCOMPARE(QSettingsStore().readPath(), QStringLiteral("/kept/folder"));
    }

    void shouldFillInOkLabOnlyWhenOkLabIsStored_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("oklab") << QByteArray("[General]\nFill=oklab\n") << true;
        QTest::newRow("bytes") << QByteArray("[General]\nFill=bytes\n") << false;
        QTest::newRow("nothing stored") << QByteArray("[General]\nPath=/x\n") << false;
        QTest::newRow("empty") << QByteArray("[General]\nFill=\n") << false;
        QTest::newRow("unknown") << QByteArray("[General]\nFill=cielab\n") << false;
        QTest::newRow("other case") << QByteArray("[General]\nFill=OKLab\n") << false;
        // Guards against a comparison that looks at the start of the word only.
        QTest::newRow("trailing garbage") << QByteArray("[General]\nFill=oklab2\n") << false;
        // Because of the comma Qt reads a list here, and a list that begins with "oklab" is still
        // not the word.
        QTest::newRow("a list") << QByteArray("[General]\nFill=oklab, bytes\n") << false;
        QTest::newRow("other section") << QByteArray("[Prismoda]\nFill=oklab\n") << false;
    }

    void shouldFillInOkLabOnlyWhenOkLabIsStored()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, on);
        QVERIFY(replaceSettingsFile(text));
        QCOMPARE(QSettingsStore().readPerceptualFill(), on);
    }

    void shouldRefuseTheFillInADamagedFile()
    {
        QVERIFY(breakSettings(Breakage::LineWithoutEquals));
        const QString broken = diskState();
        QCOMPARE(errorOf([] { QSettingsStore().readPerceptualFill(); }), damagedText());
        QCOMPARE(errorOf([] { QSettingsStore().writePerceptualFill(true); }), damagedText());
        QCOMPARE(diskState(), broken);
    }

    void shouldKeepTheAcceptedMarksBesideTheOthers()
    {
        // The traces are marked unless the file says otherwise, so this default is true where the
        // other switches give false.
        QCOMPARE(QSettingsStore().readMarkTraces(), true);
        QCOMPARE(QSettingsStore().readAcceptedMarks(), QList<int>());
        QSettingsStore().writePath(QStringLiteral("/kept/folder"));
        QSettingsStore().writeMarkTraces(false);
        QSettingsStore().writeAcceptedMarks({7, 21});
        QVERIFY(replaceSettingsFile(settingsText()));
        QCOMPARE(QSettingsStore().readMarkTraces(), false);
        QCOMPARE(QSettingsStore().readAcceptedMarks(), (QList<int>{7, 21}));

        // Replaces the list and does not add to it: 7 and 21 are gone afterwards.
        QSettingsStore().writeAcceptedMarks({9});
        QCOMPARE(QSettingsStore().readAcceptedMarks(), QList<int>{9});
        // The empty list goes through the disk once more, because it must come back as no marks at
        // all and not as a list with one empty item.
        QSettingsStore().writeAcceptedMarks({});
        QSettingsStore().writeMarkTraces(true);
        QVERIFY(replaceSettingsFile(settingsText()));
        QCOMPARE(QSettingsStore().readAcceptedMarks(), QList<int>());
        QCOMPARE(QSettingsStore().readMarkTraces(), true);
        QCOMPARE(QSettingsStore().readPath(), QStringLiteral("/kept/folder"));
    }

    void shouldReadTheMarkChoiceAsStoredOrAsTheDefault_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("markTraces");
        QTest::addColumn<QList<int>>("accepted");

        const QList<int> none;
        QTest::newRow("nothing stored") << QByteArray("[General]\nPath=/x\n") << true << none;
        // The result is sorted and without duplicates: 21, 7, 7 becomes 7, 21.
        QTest::newRow("written by hand")
            << QByteArray("[General]\nMarkTraces=false\nAcceptedMarks=21, 7, 7\n") << false
            << QList<int>{7, 21};
        // The quotes make this one string with a comma in it, where the row above is a list to Qt.
        // Both spellings must give the same kind of result.
        QTest::newRow("quoted") << QByteArray("[General]\nAcceptedMarks=\"3,18\"\n") << true
                                << QList<int>{3, 18};
        QTest::newRow("one") << QByteArray("[General]\nAcceptedMarks=23\n") << true
                             << QList<int>{23};
        QTest::newRow("empty") << QByteArray("[General]\nMarkTraces=\nAcceptedMarks=\n") << true
                               << none;
        // Numbers outside 1 to 23 are left out one by one: 0, 24 and 99999 go and 5 stays.
        QTest::newRow("out of range left out")
            << QByteArray("[General]\nAcceptedMarks=0, 5, 24, 99999\n") << true << QList<int>{5};
        // An item that is no plain number spoils the whole list, so 5 is lost as well. The rows
        // for a negative number, a fraction and an empty item follow the same rule.
        QTest::newRow("not a number")
            << QByteArray("[General]\nMarkTraces=no\nAcceptedMarks=5, seven\n") << true << none;
        QTest::newRow("negative") << QByteArray("[General]\nAcceptedMarks=5, -6\n") << true << none;
        QTest::newRow("fraction") << QByteArray("[General]\nAcceptedMarks=5.5\n") << true << none;
        QTest::newRow("empty item")
            << QByteArray("[General]\nAcceptedMarks=5,,6\n") << true << none;
        // Unlike 99999 above, a number of 20 digits is too large to be read as an integer, so it
        // counts as malformed and takes the 5 with it.
        QTest::newRow("huge number")
            << QByteArray("[General]\nAcceptedMarks=5, 99999999999999999999\n") << true << none;
        // These are 81 items, eighty times 5 and one 6. The count is judged before duplicates are
        // dropped, or the result would be 5 and 6.
        QTest::newRow("too many") << QByteArray("[General]\nAcceptedMarks=" +
                                                QByteArray("5, ").repeated(80) + "6\n")
                                  << true << none;
        // Qt turns this text into a rectangle, not into a string or a list, so there is nothing to
        // read numbers from.
        QTest::newRow("another type")
            << QByteArray("[General]\nAcceptedMarks=@Rect(1 2 3 4)\n") << true << none;
        QTest::newRow("other case") << QByteArray("[General]\nMarkTraces=FALSE\n") << true << none;
    }

    void shouldReadTheMarkChoiceAsStoredOrAsTheDefault()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, markTraces);
        QFETCH(QList<int>, accepted);
        QVERIFY(replaceSettingsFile(text));
        QCOMPARE(QSettingsStore().readMarkTraces(), markTraces);
        QCOMPARE(QSettingsStore().readAcceptedMarks(), accepted);
    }

    void shouldRefuseTheMarkChoiceInADamagedFile()
    {
        QVERIFY(breakSettings(Breakage::UnterminatedSection));
        const QString broken = diskState();
        // All four accesses are tried on the same damaged file, and the state is compared at the
        // end, so a change made by one of them cannot slip through.
        QCOMPARE(errorOf([] { QSettingsStore().readMarkTraces(); }), damagedText());
        QCOMPARE(errorOf([] { QSettingsStore().readAcceptedMarks(); }), damagedText());
        QCOMPARE(errorOf([] { QSettingsStore().writeMarkTraces(false); }), damagedText());
        QCOMPARE(errorOf([] { QSettingsStore().writeAcceptedMarks({5}); }), damagedText());
        QCOMPARE(diskState(), broken);
    }

    void shouldKeepTheSuggestForVisionsBesideTheOthers()
    {
        QCOMPARE(QSettingsStore().readSuggestFor(), QStringList());
        QSettingsStore().writePath(QStringLiteral("/kept/folder"));
        QSettingsStore().writePerceptualFill(true);
        QSettingsStore().writeSuggestFor(
            {QStringLiteral("protanopia"), QStringLiteral("tritanopia")});
        QCOMPARE(settingsText(), QByteArray("[General]\nFill=oklab\nPath=/kept/folder\n"
                                            "SuggestFor=protanopia, tritanopia\n"));

        QVERIFY(replaceSettingsFile(settingsText()));
        QCOMPARE(QSettingsStore().readSuggestFor(),
                 QStringList({QStringLiteral("protanopia"), QStringLiteral("tritanopia")}));
        QSettingsStore().writeSuggestFor({QStringLiteral("achromatopsia")});
        QCOMPARE(QSettingsStore().readSuggestFor(), QStringList({QStringLiteral("achromatopsia")}));
        QSettingsStore().writeSuggestFor({});
        // An empty list keeps its key with an empty value, so choosing no vision leaves a trace in
        // the file. It reads the same as a missing key.
        QCOMPARE(settingsText(),
                 QByteArray("[General]\nFill=oklab\nPath=/kept/folder\nSuggestFor=\n"));
        QCOMPARE(QSettingsStore().readSuggestFor(), QStringList());
        QCOMPARE(QSettingsStore().readPerceptualFill(), true);
        QCOMPARE(QSettingsStore().readPath(), QStringLiteral("/kept/folder"));
    }

    // The names as written, whatever they are; which of them name a vision is the window's call.
    void shouldReadTheSuggestForNamesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        const QString p = QStringLiteral("protanopia");
        const QString d = QStringLiteral("deuteranopia");
        QTest::newRow("nothing stored") << QByteArray("[General]\nPath=/x\n") << QStringList();
        QTest::newRow("by hand") << QByteArray("[General]\nSuggestFor=protanopia,deuteranopia\n")
                                 << QStringList{p, d};
        QTest::newRow("spaces") << QByteArray("[General]\nSuggestFor=  protanopia ,deuteranopia \n")
                                << QStringList{p, d};
        QTest::newRow("quoted") << QByteArray("[General]\nSuggestFor=\"protanopia,deuteranopia\"\n")
                                << QStringList{p, d};
        QTest::newRow("one") << QByteArray("[General]\nSuggestFor=protanopia\n") << QStringList{p};
        QTest::newRow("empty") << QByteArray("[General]\nSuggestFor=\n") << QStringList();
        // Empty items are dropped here, whereas for the accepted marks an empty item discards the
        // whole list.
        QTest::newRow("commas only") << QByteArray("[General]\nSuggestFor=, ,,\n") << QStringList();
        QTest::newRow("empty items")
            << QByteArray("[General]\nSuggestFor=,protanopia,,\n") << QStringList{p};
        // Neither unknown words nor other spellings are filtered, and the order stays as written.
        // Preferences does the sorting out later, as its own tests show.
        QTest::newRow("unknown words")
            << QByteArray("[General]\nSuggestFor=cats,Protanopia,protanopia\n")
            << QStringList{QStringLiteral("cats"), QStringLiteral("Protanopia"), p};
        QTest::newRow("another type")
            << QByteArray("[General]\nSuggestFor=@Rect(1 2 3 4)\n") << QStringList();
        // The text claims to be a serialized value but is cut short. It has to end as no names,
        // not as an error.
        QTest::newRow("broken type")
            << QByteArray("[General]\nSuggestFor=@Variant(\\0\\x1)\n") << QStringList();
        QTest::newRow("other section")
            << QByteArray("[Prismoda]\nSuggestFor=protanopia\n") << QStringList();
    }

    void shouldReadTheSuggestForNamesAsWritten()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        QVERIFY(replaceSettingsFile(text));
        QCOMPARE(QSettingsStore().readSuggestFor(), names);
    }

    void shouldRefuseTheSuggestForVisionsInADamagedFile()
    {
        // The damage is in a section the store does not use, and the names are refused all the
        // same.
        QVERIFY(breakSettings(Breakage::OtherSectionDamaged));
        const QString broken = diskState();
        QCOMPARE(errorOf([] { QSettingsStore().readSuggestFor(); }), damagedText());
        QCOMPARE(errorOf([] { QSettingsStore().writeSuggestFor({QStringLiteral("protanopia")}); }),
                 damagedText());
        QCOMPARE(diskState(), broken);
    }

    void shouldReadOnlyPathOfTheGeneralSection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("folder");

        QTest::newRow("written by hand")
            << QByteArray("[General]\nPath=/by/hand\n") << QStringLiteral("/by/hand");
        // Keys are told apart by case: "path" is not "Path", so nothing is read here.
        QTest::newRow("other values") << QByteArray("[General]\nFolder=/x\npath=/y\n") << QString();
        QTest::newRow("other section") << QByteArray("[Prismoda]\nPath=/x\n") << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
    }

    void shouldReadOnlyPathOfTheGeneralSection()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, folder);
        QVERIFY(writeSettingsFile(text));
        QCOMPARE(currentReadOutcome(), readOf(folder));
    }

    void shouldIgnoreSettingsOfTheWholeOrganisation()
    {
        QFile file(organisationFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[General]\nPath=/organisation\n") > 0);
        file.close();
        // The file exists but has no Path, which is the case in which QSettings with fallbacks
        // turned on would go on to the organisation's file.
        QVERIFY(writeSettingsFile("[General]\nOther=1\n"));
        QCOMPARE(currentReadOutcome(), readOf(QString()));
    }

    void shouldLeaveABrokenStoreAsItIs_data()
    {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QString>("readOutcome");
        QTest::addColumn<QString>("writeError");

        QTest::newRow("settings file is a folder")
            << Breakage::FileIsFolder << isAFolder("read") << isAFolder("write");
        // Reading and writing part ways here: below a file there can be no settings, so a read
        // finds nothing stored, while a write fails because it needs the folder.
        QTest::newRow("settings folder is a file")
            << Breakage::FolderIsFile << readOf(QString()) << folderCannotBeCreated();
        QTest::newRow("unterminated section")
            << Breakage::UnterminatedSection << damagedText() << damagedText();
        QTest::newRow("line without equals sign")
            << Breakage::LineWithoutEquals << damagedText() << damagedText();
        QTest::newRow("damage in another section")
            << Breakage::OtherSectionDamaged << damagedText() << damagedText();
        QTest::newRow("valid lines, one byte over the bound")
            << Breakage::LargerThanAnySettings << damagedText() << damagedText();
    }

    // Each access meets the same answer, and a refused write is not carried out later.
    void shouldLeaveABrokenStoreAsItIs()
    {
        QFETCH(Breakage, breakage);
        QFETCH(QString, readOutcome);
        QFETCH(QString, writeError);
        QVERIFY(breakSettings(breakage));
        const QString broken = diskState();
        const auto write = [] { QSettingsStore().writePath(QStringLiteral("/new/folder")); };

        // The write goes first on purpose: the reads after it must not show "/new/folder", which
        // they would if Qt still held the refused value. The second write shows that the first
        // refusal changed nothing for the next.
        QCOMPARE(errorOf(write), writeError);
        QCOMPARE(currentReadOutcome(), readOutcome);
        QCOMPARE(currentReadOutcome(), readOutcome);
        QCOMPARE(errorOf(write), writeError);
        QCOMPARE(diskState(), broken);

        // Clears the way whatever stood there, so that a write Qt had put off could now succeed.
        QVERIFY(QFileInfo(settingsFolder()).isDir() ? QDir(settingsFolder()).removeRecursively()
                                                    : QFile::remove(settingsFolder()));
        QCOMPARE(currentReadOutcome(), readOf(QString()));
        // A write carried out late would have made the folder again, and so would a read that
        // creates what it misses.
        QVERIFY(!QFileInfo::exists(settingsFolder()));
    }

    void shouldUseADamagedFileAgainOnceRepaired_data()
    {
        QTest::addColumn<Breakage>("breakage");

        QTest::newRow("unterminated section") << Breakage::UnterminatedSection;
        QTest::newRow("line without equals sign") << Breakage::LineWithoutEquals;
        QTest::newRow("damage in another section") << Breakage::OtherSectionDamaged;
        QTest::newRow("valid lines, one byte over the bound") << Breakage::LargerThanAnySettings;
    }

    void shouldUseADamagedFileAgainOnceRepaired()
    {
        QFETCH(Breakage, breakage);
        QVERIFY(breakSettings(breakage));
        // Makes Qt parse the damaged text first, so that the repair below has to win over a
        // remembered failure.
        QCOMPARE(currentReadOutcome(), damagedText());

        // Written straight over the damaged file, as a user with an editor would do it, and not
        // through replaceSettingsFile(), which would make Qt forget the damage.
        QVERIFY(writeSettingsFile(RepairedText));
        QCOMPARE(currentReadOutcome(), readOf(QStringLiteral("/repaired/after/damage")));
        QSettingsStore().writePath(QStringLiteral("/written/after/repair"));
        QCOMPARE(settingsText(), QByteArray("[General]\nPath=/written/after/repair\n"));
    }

    void shouldReadAFileUpToTheBound_data()
    {
        QTest::addColumn<qint64>("size");

        // Together with the breakage of one byte more, this pins the bound as inclusive.
        QTest::newRow("exactly at the bound") << MaxSettingsFileBytes;
        QTest::newRow("one byte under the bound") << MaxSettingsFileBytes - 1;
    }

    void shouldReadAFileUpToTheBound()
    {
        QFETCH(qint64, size);
        const QByteArray text = settingsOfSize(size);
        // Checks the helper itself: a text one byte off would test the wrong side of the bound.
        QCOMPARE(text.size(), size);
        QVERIFY(replaceSettingsFile(text));

        QCOMPARE(currentReadOutcome(), readOf(QStringLiteral("/kept")));
    }

    void shouldRefuseALockItCannotTake_data()
    {
        QTest::addColumn<bool>("heldByProcess");

        QTest::newRow("folder in place of the lock") << false;
        QTest::newRow("lock held by another process") << true;
    }

    // Qt itself would wait for either lock without end: a hang here ends at the test's timeout.
    void shouldRefuseALockItCannotTake()
    {
        QFETCH(bool, heldByProcess);
        // Written before the lock is placed, so the file holds "/old" and a write that slips
        // through can be seen.
        QSettingsStore().writePath(QStringLiteral("/old"));
        std::unique_ptr<LockHolder> holder;
        if (heldByProcess) {
            holder = std::make_unique<LockHolder>(lockName());
            QVERIFY(holder->isHolding());
        } else {
            QVERIFY(QDir().mkpath(lockName()));
        }
        const QString before = diskState();

        const auto write = [] { QSettingsStore().writePath(QStringLiteral("/new")); };
        QCOMPARE(errorOf(write), locked("write"));
        QCOMPARE(currentReadOutcome(), locked("read"));
        // Tried again after a read, to show that neither refusal left the store in another state.
        QCOMPARE(errorOf(write), locked("write"));
        QCOMPARE(diskState(), before);

        if (heldByProcess)
            holder.reset();
        else
            QVERIFY(QDir(lockName()).removeRecursively());
        // With the lock gone the old value is still there, so neither of the refused writes was
        // carried out when the way became free. The write after it must go through.
        QCOMPARE(currentReadOutcome(), readOf(QStringLiteral("/old")));
        QSettingsStore().writePath(QStringLiteral("/new"));
        QCOMPARE(settingsText(), QByteArray("[General]\nPath=/new\n"));
    }

    void shouldWaitForABusyLockOnlyAMoment_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<bool>("stale");

        QTest::newRow("read, lock of a live process") << false << false;
        QTest::newRow("write, lock of a live process") << true << false;
        QTest::newRow("read, lock of an ended process") << false << true;
        QTest::newRow("write, lock of an ended process") << true << true;
    }

    // A lock held by a live process is refused within the bound; one left by a process that
    // ended is taken over.
    void shouldWaitForABusyLockOnlyAMoment()
    {
        QFETCH(bool, writing);
        QFETCH(bool, stale);
        const char *access = writing ? "write" : "read";
        QSettingsStore().writePath(QStringLiteral("/old"));
        // Gives the outcome of either access as a text, "no error" for a write that went through,
        // so both directions share the checks below.
        const auto run = [writing] {
            return writing ? errorOf([] { QSettingsStore().writePath(QStringLiteral("/new")); })
                           : currentReadOutcome();
        };
        // Returns the outcome with the time taken, so that the time is judged apart from the
        // result and is logged even when the test passes.
        const auto timed = [&](const char *when) {
            QElapsedTimer timer;
            timer.start();
            const QString outcome = run();
            const auto took = std::chrono::nanoseconds(timer.nsecsElapsed());
            qInfo("The %s %s took %.3f ms.", access, when, double(took.count()) / 1e6);
            return std::make_pair(outcome, took);
        };
        const QString done = writing ? QStringLiteral("no error") : readOf(QStringLiteral("/old"));

        std::unique_ptr<LockHolder> holder;
        if (stale) {
            QVERIFY(leaveStaleLock(lockName()));
            QVERIFY(QFileInfo(lockName()).isFile());
        } else {
            holder = std::make_unique<LockHolder>(lockName());
            QVERIFY(holder->isHolding());
        }
        const QByteArray before = settingsText();

        const auto [held, whileHeld] = timed(stale ? "with the stale lock" : "while locked");
        QVERIFY2(whileHeld < PromptAnswer, "the access waited for the lock");
        if (stale) {
            QCOMPARE(held, done);
            // The stale lock was taken over and then released, not left lying beside the file. No
            // process holds anything in this case, so the part about the release does not apply.
            QVERIFY(!QFileInfo::exists(lockName()));
            return;
        }
        QCOMPARE(held, locked(access));
        QCOMPARE(settingsText(), before);

        // Ends the hold. The same access must now succeed within the same time, which shows that
        // the refusal before was due to the lock alone.
        holder.reset();
        const auto [freed, afterRelease] = timed("after the release");
        QVERIFY2(afterRelease < PromptAnswer, "the access waited for the lock");
        QCOMPARE(freed, done);
        QCOMPARE(settingsText(),
                 QByteArray(writing ? "[General]\nPath=/new\n" : "[General]\nPath=/old\n"));
    }

    void shouldAnswerAtOnceUnlessAnotherProcessHoldsTheLock_data()
    {
        QTest::addColumn<LockNode>("node");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<bool>("goesThrough");
        // Tells whether the store is expected to enter its wait for the lock, which is counted and
        // not timed, so a slow machine cannot blur the result.
        QTest::addColumn<bool>("waits");

        const struct
        {
            const char *name;
            LockNode node;
            bool goesThrough;
            bool waits;
        } rows[] = {
            {"own link that leads nowhere", LockNode::OwnDanglingLink, true, false},
            {"another user's link that leads nowhere", LockNode::ForeignDanglingLink, false, false},
            {"link to a folder", LockNode::LinkToFolder, false, false},
            {"link to a regular file", LockNode::LinkToFile, false, false},
            {"FIFO", LockNode::Fifo, false, false},
            {"folder", LockNode::Folder, false, false},
            {"stale lock of an ended process", LockNode::Stale, true, false},
            {"lock held by another process", LockNode::Held, false, true},
        };
        // Each node is tried with both accesses, because a read takes the lock as well.
        for (const bool writing : {false, true}) {
            for (const auto &[name, node, goesThrough, waits] : rows)
                QTest::addRow("%s, %s", writing ? "write" : "read", name)
                    << node << writing << goesThrough << waits;
        }
    }

    // Only a lock another process holds is waited for; whatever else stands in its place is
    // taken over or refused at once, and a link is never followed.
    void shouldAnswerAtOnceUnlessAnotherProcessHoldsTheLock()
    {
        QFETCH(LockNode, node);
        QFETCH(bool, writing);
        QFETCH(bool, goesThrough);
        QFETCH(bool, waits);
        const char *access = writing ? "write" : "read";
        QSettingsStore().writePath(QStringLiteral("/old"));
        // Keeps the targets of the links out of the settings folder, whose entries are compared as
        // a whole below.
        const QString aside = m_home.filePath(QStringLiteral("aside"));
        QVERIFY(QDir().mkpath(aside));
        // Runs on an early return too, so a failed check or a skip leaves nothing for the next
        // row. The lock is removed as a file first: a link to a folder is gone before
        // removeRecursively() could go through it. The holder and the FIFO are declared later and
        // so are destroyed before this runs.
        const auto removeAside = qScopeGuard([&] {
            QFile::remove(lockName());
            QDir(lockName()).removeRecursively();
            QDir(aside).removeRecursively();
        });
        const QString target = aside + QStringLiteral("/target");
        std::unique_ptr<LockHolder> holder;
        std::optional<FifoWatch> fifo;
        switch (node) {
        case LockNode::OwnDanglingLink:
            // The target is not created, and it must still be missing afterwards. An access that
            // followed the link would create it.
            QVERIFY(QFile::link(target, lockName()));
            break;
        case LockNode::ForeignDanglingLink:
            if (::geteuid() != 0)
                QSKIP("Only root can give a link to another user");
            QVERIFY(QFile::link(target, lockName()));
            // lchown gives away the link itself. chown would follow it and fail, since the target
            // does not exist.
            QCOMPARE(::lchown(QFile::encodeName(lockName()).constData(), 65534, 65534), 0);
            break;
        case LockNode::LinkToFolder:
            QVERIFY(QDir().mkpath(target));
            QVERIFY(QFile::link(target, lockName()));
            break;
        case LockNode::LinkToFile:
            QVERIFY(writeFileBytes(target, "not a lock\n"));
            QVERIFY(QFile::link(target, lockName()));
            break;
        case LockNode::Fifo:
            fifo.emplace(lockName(), QByteArray("1\n"), FifoWatch::Readers::Every);
            QVERIFY(fifo->isMade());
            break;
        case LockNode::Folder:
            QVERIFY(QDir().mkpath(lockName()));
            break;
        case LockNode::Stale:
            QVERIFY(leaveStaleLock(lockName()));
            break;
        case LockNode::Held:
            holder = std::make_unique<LockHolder>(lockName());
            QVERIFY(holder->isHolding());
            break;
        }
        // Taken after the node is in place and right before the access, so the comparisons below
        // show what the access did and not what the setup did.
        const QString lockBefore = nodeState(lockName());
        const QString targetBefore = nodeState(target);
        const QStringList asideBefore = entriesOf(aside);
        const QStringList settingsBefore = entriesOf(settingsFolder());
        // The counter runs on through the whole process, so only the difference over this one
        // access counts.
        const int waitsBefore = settingsLockWaits();

        const QString outcome =
            writing ? errorOf([] { QSettingsStore().writePath(QStringLiteral("/new")); })
                    : currentReadOutcome();

        QCOMPARE(settingsLockWaits() - waitsBefore, waits ? 1 : 0);
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        // Compared for the rows that go through as well: taking over a link must remove the link
        // and leave what it points to alone.
        QCOMPARE(nodeState(target), targetBefore);
        QCOMPARE(entriesOf(aside), asideBefore);
        if (!goesThrough) {
            QCOMPARE(outcome, locked(access));
            QCOMPARE(nodeState(lockName()), lockBefore);
            // A refused access must also leave no temporary file behind.
            QCOMPARE(entriesOf(settingsFolder()), settingsBefore);
            QCOMPARE(settingsText(), QByteArray("[General]\nPath=/old\n"));
            return;
        }
        QCOMPARE(outcome, writing ? QStringLiteral("no error") : readOf(QStringLiteral("/old")));
        QCOMPARE(nodeState(lockName()), QStringLiteral("missing"));
        // After an access that went through, the settings file is all that is left: the lock is
        // gone, whether it was a link or a file.
        QCOMPARE(entriesOf(settingsFolder()), QStringList{QStringLiteral("Prismoda.conf")});
        QCOMPARE(settingsText(),
                 QByteArray(writing ? "[General]\nPath=/new\n" : "[General]\nPath=/old\n"));
    }

    void shouldRefuseWhatFileModesForbid_data()
    {
        // True takes the write permission from the folder instead of the file.
        QTest::addColumn<bool>("lockFolder");
        QTest::addColumn<QFile::Permissions>("filePermissions");
        QTest::addColumn<QString>("readOutcome");

        QTest::newRow("unreadable file") << false << QFile::Permissions() << cannotRead();
        QTest::newRow("write-only file")
            << false << QFile::Permissions(QFile::WriteOwner) << cannotRead();
        // A read-only file can be read but not written, although its folder would allow a new file
        // to be put in its place.
        QTest::newRow("read-only file")
            << false << QFile::Permissions(QFile::ReadOwner) << readOf(QStringLiteral("/old"));
        // Here the file itself could be written, but nothing can be created or replaced in its
        // folder, so the write is refused as well.
        QTest::newRow("read-only folder")
            << true << (QFile::ReadOwner | QFile::WriteOwner) << readOf(QStringLiteral("/old"));
    }

    void shouldRefuseWhatFileModesForbid()
    {
        QFETCH(bool, lockFolder);
        QFETCH(QFile::Permissions, filePermissions);
        QFETCH(QString, readOutcome);
        QSettingsStore().writePath(QStringLiteral("/old"));
        QVERIFY(QFile::setPermissions(settingsFile(), filePermissions));
        if (lockFolder)
            QVERIFY(QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::ExeOwner));
        // Taken after the modes were set, so an unreadable file is compared as such. The name
        // hides the method locked() within this test.
        const QString locked = diskState();
        // If the file can be read and written and the folder can be written although the modes
        // forbid one of them, the user is one whom modes do not bind, such as root, and no refusal
        // could be seen.
        if (::access(QFile::encodeName(settingsFile()).constData(), R_OK | W_OK) == 0 &&
            ::access(QFile::encodeName(settingsFolder()).constData(), W_OK) == 0)
            QSKIP("File modes do not restrict this user");

        const auto write = [] { QSettingsStore().writePath(QStringLiteral("/new")); };
        QCOMPARE(errorOf(write), cannotWrite());
        QCOMPARE(currentReadOutcome(), readOutcome);
        QCOMPARE(diskState(), locked);

        QVERIFY(QFile::setPermissions(settingsFolder(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(settingsFile(), QFile::ReadOwner | QFile::WriteOwner));
        // With the permissions back, the old value shows that the refused write was not made up
        // for later.
        QCOMPARE(currentReadOutcome(), readOf(QStringLiteral("/old")));
        QCOMPARE(settingsText(), QByteArray("[General]\nPath=/old\n"));
    }

    void shouldRefuseWhatIsNotARegularFile_data()
    {
        QTest::addColumn<Node>("node");
        // True puts the node at the organisation's file instead of the application's.
        QTest::addColumn<bool>("organisations");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("kind");

        const struct
        {
            const char *name;
            Node node;
            const char *kind;
        } nodes[] = {
            {"FIFO", Node::Fifo, "a FIFO"},
            {"socket", Node::Socket, "a socket"},
            {"character device", Node::CharacterDevice, "a device"},
            {"block device", Node::BlockDevice, "a device"},
            {"link to a FIFO", Node::LinkToFifo, "a FIFO"},
            {"link to a device", Node::LinkToDevice, "a device"},
        };
        // The kind is the end of the expected message, so both devices share one wording and a
        // link is named after what it leads to.
        for (const bool writing : {false, true}) {
            const char *access = writing ? "write" : "read";
            for (const auto &[name, node, kind] : nodes)
                QTest::addRow("%s, %s", access, name)
                    << node << false << writing << QString::fromLatin1(kind);
            // Qt parses the organisation's file beside the application's.
            QTest::addRow("%s, FIFO as the organisation's file", access)
                << Node::Fifo << true << writing << QStringLiteral("a FIFO");
        }
    }

    // Qt would wait in the open of a FIFO for ever, and open or read a device.
    void shouldRefuseWhatIsNotARegularFile()
    {
        QFETCH(Node, node);
        QFETCH(bool, organisations);
        QFETCH(bool, writing);
        QFETCH(QString, kind);
        const QString target = organisations ? organisationFile() : settingsFile();
        const QString aside = m_home.filePath(QStringLiteral("aside"));
        QVERIFY(QDir().mkpath(settingsFolder()));
        QVERIFY(QDir().mkpath(aside));
        // The next init() changes the modes at the settings file, through a link too.
        const auto removeNode = qScopeGuard([&] {
            // Removes the link or the node itself, and what lies aside goes with its folder.
            QFile::remove(target);
            QDir(aside).removeRecursively();
        });
        // The path where the node is really made. For the two links it lies aside, for the others
        // it is the target, so no link is made further down.
        const QString linked = node == Node::LinkToFifo     ? aside + QStringLiteral("/fifo")
                               : node == Node::LinkToDevice ? aside + QStringLiteral("/zero")
                                                            : target;
        std::optional<FifoWatch> fifo;
        switch (node) {
        case Node::Fifo:
        case Node::LinkToFifo:
            // The text offered is a valid settings file. An access that opened the FIFO would end
            // with a plausible value after about a second, and is caught by the time and by
            // wasOpened().
            fifo.emplace(linked, RepairedText, FifoWatch::Readers::Every, FifoAnswerDelay);
            QVERIFY(fifo->isMade());
            break;
        case Node::Socket:
            QVERIFY(makeSocketAt(target));
            break;
        case Node::CharacterDevice:
        case Node::LinkToDevice:
            // The type of the node is part of the mode given here. Making one takes rights that an
            // ordinary user lacks, so a failure skips the row instead of failing it.
            if (!makeDeviceAt(linked, S_IFCHR, makedev(1, 5)))
                QSKIP("Only root can make a device node");
            break;
        case Node::BlockDevice:
            if (!makeDeviceAt(target, S_IFBLK, makedev(7, 0)))
                QSKIP("Only root can make a device node");
            break;
        }
        if (linked != target)
            QVERIFY(QFile::link(linked, target));
        // Covers the link and what it leads to, so a replaced link shows up as well as a touched
        // node. Without a link both halves are the same.
        const QString before = nodeState(target) + QStringLiteral(" -> ") + nodeState(linked);
        // Both folders are listed, since a lock or a temporary file could be left beside either of
        // the two settings files.
        const QStringList entries = entriesOf(configHome()) + entriesOf(settingsFolder());

        QElapsedTimer timer;
        timer.start();
        const QString outcome =
            writing ? errorOf([] { QSettingsStore().writePath(QStringLiteral("/new")); })
                    : currentReadOutcome();
        const auto took = std::chrono::nanoseconds(timer.nsecsElapsed());
        qInfo("The %s took %.3f ms.", writing ? "write" : "read", double(took.count()) / 1e6);

        QVERIFY2(took < PromptAnswer, "the access waited");
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        // The message names the path where settings were looked for, not where a link leads, and
        // for the last rows it names the organisation's file.
        QCOMPARE(outcome, QStringLiteral("Cannot %1 the settings file \"%2\": it is not a regular "
                                         "file but %3.")
                              .arg(QLatin1String(writing ? "write" : "read"),
                                   QDir::toNativeSeparators(target), kind));
        QCOMPARE(nodeState(target) + QStringLiteral(" -> ") + nodeState(linked), before);
        QCOMPARE(entriesOf(configHome()) + entriesOf(settingsFolder()), entries);
    }
};

// Runs with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(QSettingsStoreTest)
#include "tst_settings_qsettingsstore.moc"
