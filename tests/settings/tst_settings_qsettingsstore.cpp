#include "QSettingsStore.h"
#include "RememberedFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace prismoda;

namespace {

enum class Breakage
{
    FileIsFolder,
    FolderIsFile,
    UnterminatedSection,
    LineWithoutEquals,
    OtherSectionDamaged,
};

// Text of a file that Qt reads as damaged, and of a sound one after repair.
QByteArray DamagedText(Breakage breakage)
{
    switch (breakage) {
    case Breakage::UnterminatedSection:
        return "[General\nPath=/kept\n";
    case Breakage::LineWithoutEquals:
        return "[General]\nPath=/kept\nno equals sign here\n";
    case Breakage::OtherSectionDamaged:
        return "[Other]\nno equals sign here\n[General]\nPath=/kept\n";
    default:
        return {};
    }
}

const QByteArray RepairedText = "[General]\nPath=/repaired/after/damage\n";

template <typename Action> QString ErrorOf(Action action)
{
    try {
        action();
    } catch (const SettingsError &error) {
        return QString::fromLocal8Bit(error.what());
    }
    return QStringLiteral("no error");
}

// What a read gives: the value or the error text.
QString ReadOutcome()
{
    try {
        return QStringLiteral("read \"%1\"").arg(QSettingsStore().readPath());
    } catch (const SettingsError &error) {
        return QString::fromLocal8Bit(error.what());
    }
}

QString Read(const QString &value)
{
    return QStringLiteral("read \"%1\"").arg(value);
}

} // namespace

Q_DECLARE_METATYPE(Breakage)

class QSettingsStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QString ConfigHome() const { return m_home.filePath(QStringLiteral("config")); }
    QString SettingsFolder() const { return ConfigHome() + QStringLiteral("/Kelvado"); }
    QString SettingsFile() const { return SettingsFolder() + QStringLiteral("/Prismoda.conf"); }
    QString OrganisationFile() const { return ConfigHome() + QStringLiteral("/Kelvado.conf"); }
    QString Shown() const { return QDir::toNativeSeparators(SettingsFile()); }

    QString CannotRead() const
    {
        return QStringLiteral("Cannot read the settings file \"%1\": access denied.").arg(Shown());
    }
    QString CannotWrite() const
    {
        return QStringLiteral("Cannot write the settings file \"%1\": access denied.").arg(Shown());
    }
    QString FolderCannotBeCreated() const
    {
        return QStringLiteral(
                   "Cannot write the settings file \"%1\": its folder cannot be created.")
            .arg(Shown());
    }
    QString Damaged() const
    {
        return QStringLiteral("The settings file \"%1\" is damaged; it was left unchanged.")
            .arg(Shown());
    }

    // What lies at the settings folder and file, to show that nothing changed there.
    QString DiskState() const
    {
        const auto describe = [](const QString &path) {
            const QFileInfo info(path);
            if (info.isDir())
                return QStringLiteral("folder");
            if (!info.exists())
                return QStringLiteral("missing");
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("unreadable file");
            return QStringLiteral("file ") +
                   QString::fromLatin1(file.readAll().toPercentEncoding());
        };
        return describe(SettingsFolder()) + QStringLiteral(" / ") + describe(SettingsFile());
    }

    QByteArray SettingsText() const
    {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    bool WriteSettingsFile(const QByteArray &text) const
    {
        QFile file(SettingsFile());
        return QDir().mkpath(SettingsFolder()) && file.open(QIODevice::WriteOnly) &&
               file.write(text) == text.size();
    }

    bool Break(Breakage breakage) const
    {
        switch (breakage) {
        case Breakage::FileIsFolder:
            return QDir().mkpath(SettingsFile());
        case Breakage::FolderIsFile: {
            QFile blocker(SettingsFolder());
            return QDir().mkpath(ConfigHome()) && blocker.open(QIODevice::WriteOnly);
        }
        default:
            return WriteSettingsFile(DamagedText(breakage));
        }
    }

    // Qt keeps the settings files it parsed for the whole process, and parses one again only
    // when its size or time changed. Reading the missing file first makes the next text count.
    bool ReplaceSettingsFile(const QByteArray &text) const
    {
        if (QFileInfo::exists(SettingsFile()) && !QFile::remove(SettingsFile()))
            return false;
        return ReadOutcome() == Read(QString()) && WriteSettingsFile(text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Blue")));
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome()));
        // Qt takes the location from these once, at the first settings of the process.
        QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvado"),
                           QStringLiteral("Prismoda"))
                     .fileName(),
                 SettingsFile());
    }

    void init()
    {
        const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(SettingsFolder(), all);
        QFile::setPermissions(SettingsFile(), all);
        if (QFileInfo(SettingsFolder()).isDir())
            QVERIFY(QDir(SettingsFolder()).removeRecursively());
        else if (QFileInfo::exists(SettingsFolder()))
            QVERIFY(QFile::remove(SettingsFolder()));
        QVERIFY(!QFileInfo::exists(OrganisationFile()) || QFile::remove(OrganisationFile()));
        QCOMPARE(ReadOutcome(), Read(QString()));
    }

    void shouldKeepTheFolderInTheUsersSettingsFile()
    {
        QSettingsStore store;
        const QString folder = QDir::toNativeSeparators(m_home.filePath(QStringLiteral("Blue")));
        RememberedFolder(store).StoreFolderOf(folder + QStringLiteral("/prismoda.txt"));

        QVERIFY(QFileInfo(SettingsFile()).isFile());
        const QByteArray text = SettingsText();
        QCOMPARE(text, "[General]\nPath=" + QFile::encodeName(folder) + "\n");
        const QString copy = m_home.filePath(QStringLiteral("copy.conf"));
        QVERIFY(QFile::copy(SettingsFile(), copy));
        QCOMPARE(QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Path")).toString(),
                 folder);

        QVERIFY(ReplaceSettingsFile(text));
        QCOMPARE(RememberedFolder(store).ResolveInitialFolder(), folder);
    }

    void shouldReadBackWhatItWrote_data()
    {
        QTest::addColumn<QString>("folder");

        QTest::newRow("plain") << QStringLiteral("/plain/folder");
        QTest::newRow("empty") << QString();
        QTest::newRow("space and comma") << QStringLiteral("/with space/and, comma");
        QTest::newRow("ini punctuation") << QStringLiteral("/semi;colon=equals#hash[x]");
        QTest::newRow("at sign first") << QStringLiteral("@Variant(x)/folder");
        QTest::newRow("beyond ascii") << QStringLiteral("/Grün/フォルダ");
        QTest::newRow("backslashes") << QStringLiteral(R"(C:\Palettes\Blue)");
        QTest::newRow("quotes") << QStringLiteral("/\"quoted\"/it's");
        QTest::newRow("outer spaces") << QStringLiteral(" /outer spaces/ ");
    }

    void shouldReadBackWhatItWrote()
    {
        QFETCH(QString, folder);
        QSettingsStore().writePath(QStringLiteral("/to be replaced"));
        QSettingsStore().writePath(folder);

        QVERIFY(ReplaceSettingsFile(SettingsText()));
        QCOMPARE(ReadOutcome(), Read(folder));
    }

    void shouldReadOnlyPathOfTheGeneralSection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("folder");

        QTest::newRow("written by hand")
            << QByteArray("[General]\nPath=/by/hand\n") << QStringLiteral("/by/hand");
        QTest::newRow("other values") << QByteArray("[General]\nFolder=/x\npath=/y\n") << QString();
        QTest::newRow("other section") << QByteArray("[Prismoda]\nPath=/x\n") << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
    }

    void shouldReadOnlyPathOfTheGeneralSection()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, folder);
        QVERIFY(WriteSettingsFile(text));
        QCOMPARE(ReadOutcome(), Read(folder));
    }

    void shouldIgnoreSettingsOfTheWholeOrganisation()
    {
        QFile file(OrganisationFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[General]\nPath=/organisation\n") > 0);
        file.close();
        QVERIFY(WriteSettingsFile("[General]\nOther=1\n"));
        QCOMPARE(ReadOutcome(), Read(QString()));
    }

    void shouldLeaveABrokenStoreAsItIs_data()
    {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QString>("readOutcome");
        QTest::addColumn<QString>("writeError");

        QTest::newRow("settings file is a folder")
            << Breakage::FileIsFolder << CannotRead() << CannotWrite();
        QTest::newRow("settings folder is a file")
            << Breakage::FolderIsFile << Read(QString()) << FolderCannotBeCreated();
        QTest::newRow("unterminated section")
            << Breakage::UnterminatedSection << Damaged() << Damaged();
        QTest::newRow("line without equals sign")
            << Breakage::LineWithoutEquals << Damaged() << Damaged();
        QTest::newRow("damage in another section")
            << Breakage::OtherSectionDamaged << Damaged() << Damaged();
    }

    // Each access meets the same answer, and a refused write is not carried out later.
    void shouldLeaveABrokenStoreAsItIs()
    {
        QFETCH(Breakage, breakage);
        QFETCH(QString, readOutcome);
        QFETCH(QString, writeError);
        QVERIFY(Break(breakage));
        const QString broken = DiskState();
        const auto write = [] { QSettingsStore().writePath(QStringLiteral("/new/folder")); };

        QCOMPARE(ErrorOf(write), writeError);
        QCOMPARE(ReadOutcome(), readOutcome);
        QCOMPARE(ReadOutcome(), readOutcome);
        QCOMPARE(ErrorOf(write), writeError);
        QCOMPARE(DiskState(), broken);

        QVERIFY(QFileInfo(SettingsFolder()).isDir() ? QDir(SettingsFolder()).removeRecursively()
                                                    : QFile::remove(SettingsFolder()));
        QCOMPARE(ReadOutcome(), Read(QString()));
        QVERIFY(!QFileInfo::exists(SettingsFolder()));
    }

    void shouldUseADamagedFileAgainOnceRepaired_data()
    {
        QTest::addColumn<Breakage>("breakage");

        QTest::newRow("unterminated section") << Breakage::UnterminatedSection;
        QTest::newRow("line without equals sign") << Breakage::LineWithoutEquals;
        QTest::newRow("damage in another section") << Breakage::OtherSectionDamaged;
    }

    void shouldUseADamagedFileAgainOnceRepaired()
    {
        QFETCH(Breakage, breakage);
        QVERIFY(Break(breakage));
        QCOMPARE(ReadOutcome(), Damaged());

        QVERIFY(WriteSettingsFile(RepairedText));
        QCOMPARE(ReadOutcome(), Read(QStringLiteral("/repaired/after/damage")));
        QSettingsStore().writePath(QStringLiteral("/written/after/repair"));
        QCOMPARE(SettingsText(), QByteArray("[General]\nPath=/written/after/repair\n"));
    }

#ifndef Q_OS_WIN
    void shouldRefuseWhatFileModesForbid_data()
    {
        QTest::addColumn<bool>("lockFolder");
        QTest::addColumn<QFile::Permissions>("filePermissions");
        QTest::addColumn<QString>("readOutcome");

        QTest::newRow("unreadable file") << false << QFile::Permissions() << CannotRead();
        QTest::newRow("write-only file")
            << false << QFile::Permissions(QFile::WriteOwner) << CannotRead();
        QTest::newRow("read-only file")
            << false << QFile::Permissions(QFile::ReadOwner) << Read(QStringLiteral("/old"));
        QTest::newRow("read-only folder")
            << true << (QFile::ReadOwner | QFile::WriteOwner) << Read(QStringLiteral("/old"));
    }

    void shouldRefuseWhatFileModesForbid()
    {
        QFETCH(bool, lockFolder);
        QFETCH(QFile::Permissions, filePermissions);
        QFETCH(QString, readOutcome);
        QSettingsStore().writePath(QStringLiteral("/old"));
        QVERIFY(QFile::setPermissions(SettingsFile(), filePermissions));
        if (lockFolder)
            QVERIFY(QFile::setPermissions(SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner));
        const QString locked = DiskState();
        if (::access(QFile::encodeName(SettingsFile()).constData(), R_OK | W_OK) == 0 &&
            ::access(QFile::encodeName(SettingsFolder()).constData(), W_OK) == 0)
            QSKIP("File modes do not restrict this user");

        const auto write = [] { QSettingsStore().writePath(QStringLiteral("/new")); };
        QCOMPARE(ErrorOf(write), CannotWrite());
        QCOMPARE(ReadOutcome(), readOutcome);
        QCOMPARE(DiskState(), locked);

        QVERIFY(QFile::setPermissions(SettingsFolder(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(SettingsFile(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(ReadOutcome(), Read(QStringLiteral("/old")));
        QCOMPARE(SettingsText(), QByteArray("[General]\nPath=/old\n"));
    }
#endif
};

QTEST_GUILESS_MAIN(QSettingsStoreTest)
#include "tst_settings_qsettingsstore.moc"
