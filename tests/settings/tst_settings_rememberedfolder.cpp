/*
 * Checks how RememberedFolder tells an enterable folder from other paths, turns the stored path
 * into an initial folder, and stores the folder of a file name. The tests put a small settings
 * store behind it: one kept in memory that records its traffic, and one that throws on each call.
 * Rows name paths in a temporary folder that initTestCase fills and makes the working directory,
 * so relative rows depend on that step. cleanupTestCase puts the old working directory back.
 */
#include "RememberedFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace prismoda;

namespace {

// Holds the path in memory and logs the traffic on it. The other settings are stubs with fixed
// answers that drop what is written, so a test can rely on nothing but the path here.
class MemoryStore : public SettingsStore
{
public:
    QString readPath() override
    {
        ++reads;
        return path;
    }
    void writePath(const QString &folder) override
    {
        // The list keeps each write in order while path keeps the last one, so a later readPath
        // returns what was just stored and a test can still count the writes.
        writes.append(folder);
        path = folder;
    }
    QString readVision() override { return {}; }
    void writeVision(const QString &) override {}
    bool readFindGradientsAfterOpen() override { return false; }
    void writeFindGradientsAfterOpen(bool) override {}
    bool readPerceptualFill() override { return false; }
    void writePerceptualFill(bool) override {}
    bool readMarkTraces() override { return true; }
    void writeMarkTraces(bool) override {}
    QList<int> readAcceptedMarks() override { return {}; }
    void writeAcceptedMarks(const QList<int> &) override {}
    QStringList readSuggestFor() override { return {}; }
    void writeSuggestFor(const QStringList &) override {}
    QString readSound() override { return {}; }
    void writeSound(const QString &) override {}
    QString readSoundFile() override { return {}; }
    void writeSoundFile(const QString &) override {}

    QString path;
    int reads = 0;
    QStringList writes;
};

// Throws SettingsError from each accessor, reads and writes alike, so any use of the store by the
// code under test surfaces as that exception.
class FailingStore : public SettingsStore
{
public:
    QString readPath() override { throw SettingsError(QStringLiteral("cannot read")); }
    void writePath(const QString &) override
    {
        throw SettingsError(QStringLiteral("cannot write"));
    }
    QString readVision() override { throw SettingsError(QStringLiteral("cannot read")); }
    void writeVision(const QString &) override
    {
        throw SettingsError(QStringLiteral("cannot write"));
    }
    bool readFindGradientsAfterOpen() override
    {
        throw SettingsError(QStringLiteral("cannot read"));
    }
    void writeFindGradientsAfterOpen(bool) override
    {
        throw SettingsError(QStringLiteral("cannot write"));
    }
    bool readPerceptualFill() override { throw SettingsError(QStringLiteral("cannot read")); }
    void writePerceptualFill(bool) override { throw SettingsError(QStringLiteral("cannot write")); }
    bool readMarkTraces() override { throw SettingsError(QStringLiteral("cannot read")); }
    void writeMarkTraces(bool) override { throw SettingsError(QStringLiteral("cannot write")); }
    QList<int> readAcceptedMarks() override { throw SettingsError(QStringLiteral("cannot read")); }
    void writeAcceptedMarks(const QList<int> &) override
    {
        throw SettingsError(QStringLiteral("cannot write"));
    }
    QStringList readSuggestFor() override { throw SettingsError(QStringLiteral("cannot read")); }
    QString readSound() override { throw SettingsError(QStringLiteral("cannot read")); }
    void writeSound(const QString &) override { throw SettingsError(QStringLiteral("cannot write")); }
    QString readSoundFile() override { throw SettingsError(QStringLiteral("cannot read")); }
    void writeSoundFile(const QString &) override
    {
        throw SettingsError(QStringLiteral("cannot write"));
    }
    void writeSuggestFor(const QStringList &) override
    {
        throw SettingsError(QStringLiteral("cannot write"));
    }
};

} // namespace

class RememberedFolderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // The working directory of the process before the fixture changed it; cleanupTestCase needs it
    // to go back.
    QString m_startDirectory;

    // A name inside the fixture folder, in native form.
    QString inside(const QString &relative) const
    {
        // Plain joining, with no clean-up of the path: an empty name gives the fixture folder with
        // a separator at its end, and "Blue/" keeps its own. The expected values below depend on
        // both.
        return QDir::toNativeSeparators(m_root.path() + QLatin1Char('/') + relative);
    }

    static QString rootPath() { return QDir::toNativeSeparators(QDir::rootPath()); }

private slots:
    // Fixture: Blue/ (folder), file.txt, tool (an executable file), LinkToBlue -> Blue,
    // DanglingLink -> Gone (missing).
    // Relative names count from the fixture folder.
    void initTestCase()
    {
        // A failed check in initTestCase makes QtTest skip the test functions, so none of them
        // runs on half a fixture.
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkdir(QStringLiteral("Blue")));
        QFile file(m_root.filePath(QStringLiteral("file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QFile tool(m_root.filePath(QStringLiteral("tool")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The execute bit lets this file pass a bare X_OK check, which for a folder means it may
        // be searched. The "executable file" row thus shows that being a folder is tested too.
        QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        tool.close();
        QVERIFY(QFile::link(m_root.filePath(QStringLiteral("Blue")),
                            m_root.filePath(QStringLiteral("LinkToBlue"))));
        // Gone is not created by any test, so this link has no target, and the rows that name Gone
        // can count on its absence.
        QVERIFY(QFile::link(m_root.filePath(QStringLiteral("Gone")),
                            m_root.filePath(QStringLiteral("DanglingLink"))));
        // Must be read before setCurrent below, or the fixture folder itself would be remembered
        // as the place to return to.
        m_startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_root.path()));
    }

    // Runs before m_root is destroyed and its folder removed, so the process does not stay in a
    // folder that is about to vanish.
    void cleanupTestCase() { QDir::setCurrent(m_startDirectory); }

    void shouldEnterOnlyExistingFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("enterable");

        QTest::newRow("empty") << QString() << false;
        QTest::newRow("existing folder") << inside(QStringLiteral("Blue")) << true;
        QTest::newRow("trailing separator") << inside(QStringLiteral("Blue/")) << true;
        QTest::newRow("root") << rootPath() << true;
        QTest::newRow("relative existing") << QStringLiteral("Blue") << true;
        QTest::newRow("dot") << QStringLiteral(".") << true;
        QTest::newRow("link to a folder") << inside(QStringLiteral("LinkToBlue")) << true;
        QTest::newRow("missing") << inside(QStringLiteral("Gone")) << false;
        QTest::newRow("relative missing") << QStringLiteral("Gone") << false;
        QTest::newRow("regular file") << inside(QStringLiteral("file.txt")) << false;
        QTest::newRow("executable file") << inside(QStringLiteral("tool")) << false;
        // Blue exists beside file.txt but not below it: a path that leads through a regular file
        // cannot be entered, whatever its last part is called.
        QTest::newRow("below a regular file") << inside(QStringLiteral("file.txt/Blue")) << false;
        QTest::newRow("dangling link") << inside(QStringLiteral("DanglingLink")) << false;
    }

    void shouldEnterOnlyExistingFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, enterable);
        // The working directory belongs to the whole process, so a probe that really changed it
        // would shift the meaning of relative paths. It must be the same after the call, for
        // accepted and refused folders alike.
        const QString before = QDir::currentPath();
        QCOMPARE(RememberedFolder::TryEnterFolder(folder), enterable);
        QCOMPARE(QDir::currentPath(), before);
    }

    void shouldNotEnterAFolderWithoutSearchPermission()
    {
        const QString locked = inside(QStringLiteral("Locked"));
        QVERIFY(QDir().mkdir(locked));
        // Read and write without execute: the folder exists and can be listed, but it may not be
        // entered.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner));
        // Asks the system whether this very process may search the folder. A user such as root
        // passes in spite of the mode, and the check below would then fail for no fault of
        // RememberedFolder.
        if (::access(QFile::encodeName(locked).constData(), X_OK) == 0)
            QSKIP("File modes do not restrict this user");

        QVERIFY(!RememberedFolder::TryEnterFolder(locked));
        MemoryStore store;
        store.path = locked;
        // A locked folder is treated like a missing one: the answer is its parent, written with
        // the separator at its end.
        QCOMPARE(RememberedFolder(store).ResolveInitialFolder(), inside(QString()));
    }

    // An enterable path comes back unchanged, even with its trailing separator. Otherwise the text
    // up to and including the last separator is the answer: "Blue/Gone" gives "Blue/".
    void shouldResolveTheStoredFolderOrItsParent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("resolved");

        QTest::newRow("nothing stored") << QString() << QString();
        QTest::newRow("existing folder")
            << inside(QStringLiteral("Blue")) << inside(QStringLiteral("Blue"));
        QTest::newRow("existing folder, trailing separator")
            << inside(QStringLiteral("Blue/")) << inside(QStringLiteral("Blue/"));
        QTest::newRow("root") << rootPath() << rootPath();
        QTest::newRow("deleted folder") << inside(QStringLiteral("Gone")) << inside(QString());
        // The cut is made once and its result is not tested: "Gone/Deeper" gives "Gone/" although
        // Gone is missing as well.
        QTest::newRow("one level only, parent not tested")
            << inside(QStringLiteral("Gone/Deeper")) << inside(QStringLiteral("Gone/"));
        QTest::newRow("deleted folder, trailing separator")
            << inside(QStringLiteral("Gone/")) << inside(QStringLiteral("Gone/"));
        QTest::newRow("regular file") << inside(QStringLiteral("file.txt")) << inside(QString());
        QTest::newRow("dangling link")
            << inside(QStringLiteral("DanglingLink")) << inside(QString());
        QTest::newRow("relative existing") << QStringLiteral("Blue") << QStringLiteral("Blue");
        QTest::newRow("relative deleted") << QDir::toNativeSeparators(QStringLiteral("Blue/Gone"))
                                          << QDir::toNativeSeparators(QStringLiteral("Blue/"));
        // With no separator to cut at, nothing is left, and the result is the empty string, the
        // same as when nothing was stored.
        QTest::newRow("no separator, not enterable") << QStringLiteral("Q:") << QString();
    }

    void shouldResolveTheStoredFolderOrItsParent()
    {
        QFETCH(QString, stored);
        QFETCH(QString, resolved);
        MemoryStore store;
        store.path = stored;
        const QString before = QDir::currentPath();

        QCOMPARE(RememberedFolder(store).ResolveInitialFolder(), resolved);
        QCOMPARE(QDir::currentPath(), before);
        // Resolving reads the store once and writes nothing, so falling back to the parent does
        // not overwrite the stored path.
        QCOMPARE(store.reads, 1);
        QCOMPARE(store.writes, QStringList());
    }

    // The folder is stored without its trailing separator, the root excepted. The last column is
    // what a later ResolveInitialFolder makes of the stored text.
    void shouldStoreTheFolderAndResolveItNextTime_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("resolved");

        QTest::newRow("existing folder")
            << inside(QStringLiteral("Blue/prismoda.txt")) << inside(QStringLiteral("Blue"))
            << inside(QStringLiteral("Blue"));
        // Cutting the separator here as well would turn "/" into an empty string, which reads as
        // nothing stored.
        QTest::newRow("root keeps its separator")
            << rootPath() + QStringLiteral("prismoda.txt") << rootPath() << rootPath();
        // Storing does not look whether the folder exists. Gone is stored as it stands, and only
        // resolving it falls back to the parent.
        QTest::newRow("folder deleted since")
            << inside(QStringLiteral("Gone/prismoda.txt")) << inside(QStringLiteral("Gone"))
            << inside(QString());
        QTest::newRow("bare name") << QStringLiteral("prismoda.txt") << QString() << QString();
        QTest::newRow("relative") << QDir::toNativeSeparators(QStringLiteral("Blue/prismoda.txt"))
                                  << QStringLiteral("Blue") << QStringLiteral("Blue");
    }

    void shouldStoreTheFolderAndResolveItNextTime()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, stored);
        QFETCH(QString, resolved);
        MemoryStore store;
        // A value no row expects, so a row that stores the empty string shows that the old path
        // was replaced and not merely left alone.
        store.path = QStringLiteral("previous");

        RememberedFolder(store).StoreFolderOf(fileName);
        QCOMPARE(store.writes, QStringList{stored});
        // A second RememberedFolder on the same store stands for the next start of the program:
        // only the store carries the folder over.
        QCOMPARE(RememberedFolder(store).ResolveInitialFolder(), resolved);
    }

    void shouldPassStoreErrorsOn()
    {
        FailingStore store;
        RememberedFolder folder(store);
        // The error must reach the caller as SettingsError, neither swallowed nor turned into an
        // empty folder. The same object is used again below, so a failed read does not keep a
        // store from being tried.
        QVERIFY_THROWS_EXCEPTION(SettingsError, folder.ResolveInitialFolder());
        QVERIFY_THROWS_EXCEPTION(SettingsError,
                                 folder.StoreFolderOf(inside(QStringLiteral("Blue/prismoda.txt"))));
    }
};

// Nothing here needs a window, so the tests run on a QCoreApplication. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(RememberedFolderTest)
#include "tst_settings_rememberedfolder.moc"
