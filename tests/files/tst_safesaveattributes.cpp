/*
 * Checks that saving over an existing file either carries its extended attributes, access list,
 * mode and owner to the replacement, or refuses and leaves the old file as it was. The class first
 * picks a root folder, a tmpfs when private mounts are available, probes it for attribute support
 * and notes which attributes a new file gets there by itself. Each row then builds a file in a
 * fresh folder, takes a snapshot of its attributes, saves over it in a child process and compares
 * the result with the snapshot. The child hands its outcome back as a short text, since an
 * exception cannot cross the process boundary.
 */
#include "FileBytes.h"
#include "SafeSave.h"
#include "SaveError.h"
#include "SaveFaultInjection.h"
#include "SaveTestSupport.h"
#include "ScratchMount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using Attribute = std::pair<QByteArray, QByteArray>;
using Attributes = QList<Attribute>;

const QByteArray AccessList = "system.posix_acl_access";
const QByteArray DefaultList = "system.posix_acl_default";

QByteArray encoded(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

// An access list as the kernel stores it: version 2, then tag, permissions and id of each entry,
// all little-endian.
struct AclEntry
{
    quint16 tag;
    quint16 permissions;
    quint32 id = 0xffffffff; // none, for all but named users and groups
};
// The kernel takes an access list only with its entries in this order, and requires a mask as soon
// as a named user or group is in it.
enum : quint16
{
    OwnerEntry = 0x01,
    UserEntry = 0x02,
    OwningGroupEntry = 0x04,
    GroupEntry = 0x08,
    MaskEntry = 0x10,
    OthersEntry = 0x20,
};

// Gives 4 bytes for the version and 8 for each entry, so a list of five entries is 44 bytes long.
// The entries are written in the order given; nothing here sorts or checks them.
QByteArray aclValue(std::initializer_list<AclEntry> entries)
{
    QByteArray value;
    // Shifts out the lowest byte first, so the result does not depend on the byte order of the
    // machine: put(0x10, 2) appends 10 00.
    const auto put = [&](quint32 number, int bytes) {
        for (int i = 0; i < bytes; ++i)
            value += char((number >> (8 * i)) & 0xff);
    };
    put(2, 4);
    for (const AclEntry &entry : entries) {
        put(entry.tag, 2);
        put(entry.permissions, 2);
        put(entry.id, 4);
    }
    return value;
}

// Every extended attribute of the file by name; a name without a readable value maps to
// "<unreadable>".
QMap<QByteArray, QByteArray> attributesOf(const QString &fileName)
{
    QMap<QByteArray, QByteArray> attributes;
    // 64 KiB is Linux's upper limit for a list of names and also for a single value, so neither
    // buffer can be too small.
    QByteArray names(64 * 1024, '\0');
    const ssize_t listed =
        ::llistxattr(encoded(fileName).constData(), names.data(), std::size_t(names.size()));
    // A failed listing returns -1 and is turned into an empty list, so the map then has no
    // entries.
    names.truncate(listed < 0 ? 0 : qsizetype(listed));
    for (const QByteArray &name : names.split('\0')) {
        // Each name ends with a zero byte, so splitting leaves an empty piece after the last one.
        if (name.isEmpty())
            continue;
        QByteArray value(64 * 1024, '\0');
        // Like the listing, this does not follow a symbolic link. An attribute with an empty value
        // has length 0 and stays in the map, apart from one that cannot be read, which gives -1.
        const ssize_t length = ::lgetxattr(encoded(fileName).constData(), name.constData(),
                                           value.data(), std::size_t(value.size()));
        attributes.insert(name, length < 0 ? QByteArray("<unreadable>") : value.left(length));
    }
    return attributes;
}

// When saved is true the refusal is empty.
struct Saved
{
    bool saved = false;
    QString refusal; // the SaveError's text, or what else went wrong
};

// Saves the second palette over fileName in a child process, as the user when one is given.
Saved saveInChild(const QString &fileName, bool namedTemporary,
                  const std::optional<UserIdentity> &user)
{
    // Every result is folded into one text with a prefix: "saved", "refused:" for a SaveError,
    // "other error:" for other standard exceptions. SaveError has to be caught first, or the
    // general handler could take it.
    const QByteArray report = reportFromChild(user, [&]() -> std::string {
        try {
            const std::string bytes = savedBytes(1).toStdString();
            if (namedTemporary)
                replaceFileSafely(fileName, bytes, SaveFaultInjection{true, {}});
            else
                replaceFileSafely(fileName, bytes);
            return "saved";
        } catch (const SaveError &error) {
            return std::string("refused:") + error.what();
        } catch (const std::exception &error) {
            return std::string("other error:") + error.what();
        }
    });
    if (report == "saved")
        return {true, {}};
    if (report.isEmpty())
        return {false, QStringLiteral("the child could not become the user")};
    // Cuts the 8 characters of "refused:" so that the bare message can be compared. Another error
    // keeps its prefix and so cannot pass for the expected refusal.
    return {false, QString::fromUtf8(report.startsWith("refused:") ? report.mid(8) : report)};
}

} // namespace

class SafeSaveAttributesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_base;
    // Its path lies inside m_base. Members are destroyed in reverse order, so declaring it after
    // m_base makes it go first.
    std::unique_ptr<ScratchFileSystem> m_scratch;
    QString m_root;                // where the rows' folders go
    QList<QByteArray> m_newLabels; // what the system gives every new file there
    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void initTestCase()
    {
        m_base = std::make_unique<QTemporaryDir>();
        QVERIFY(m_base->isValid());
        // QTemporaryDir creates its folder for the owner alone; the rows saved by another user
        // need to pass through it.
        QCOMPARE(::chmod(encoded(m_base->path()).constData(), 0755), 0);
        m_root = m_base->path();
        if (privateMountsAvailable()) {
            m_scratch = std::make_unique<ScratchFileSystem>(m_base->filePath("scratch"), 8192);
            if (m_scratch->isMounted())
                m_root = m_base->filePath("scratch");
        }
        // With a tmpfs mounted this is another directory than the one changed above, so it needs
        // the mode as well.
        QCOMPARE(::chmod(encoded(m_root).constData(), 0755), 0);

        // The rows need user attributes and access lists.
        const QString probe = m_root + "/probe";
        QVERIFY(writeFileBytes(probe, "probe"));
        // Read before the probe gets attributes of its own, so the list holds just what the system
        // adds unasked. The comparison after a save leaves these out where the old file lacked
        // them.
        m_newLabels = attributesOf(probe).keys();
        const QByteArray acl = aclValue({{OwnerEntry, 6},
                                         {UserEntry, 6, OtherUser},
                                         {OwningGroupEntry, 4},
                                         {MaskEntry, 6},
                                         {OthersEntry, 4}});
        // A skip here, in initTestCase, skips every row of the class.
        if (::setxattr(encoded(probe).constData(), "user.probe", "x", 1, 0) != 0 ||
            ::setxattr(encoded(probe).constData(), AccessList.constData(), acl.constData(),
                       std::size_t(acl.size()), 0) != 0)
            QSKIP(qPrintable(
                QStringLiteral("the file system takes no extended attributes or "
                               "access lists here (%1; no tmpfs: %2)")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)), privateMountsRefusal())));
        QVERIFY(QFile::remove(probe));
        qInfo("rows run on %s; a new file there has the attributes [%s]",
              m_scratch && m_scratch->isMounted() ? "a tmpfs" : "the test folder",
              m_newLabels.join(", ").constData());
    }

    void init()
    {
        // Qt replaces the X's with random characters, so each row has a folder of its own. The
        // reset in cleanup deletes it with its contents, including a default access list set on
        // it.
        m_folder = std::make_unique<QTemporaryDir>(m_root + "/row-XXXXXX");
        QVERIFY(m_folder->isValid());
        QCOMPARE(::chmod(encoded(m_folder->path()).constData(), 0755), 0);
    }

    void cleanup() { m_folder.reset(); }

    void shouldKeepEveryAttributeOrRefuse_data()
    {
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("asOtherUser"); // the file and folder are the other user's
        QTest::addColumn<QByteArray>("folderDefault");
        QTest::addColumn<QByteArray>("refusedFor");
        QTest::addColumn<bool>("namedTemporary");

        // The length is given because the value contains zero bytes; without it the array would
        // end at the first byte and be empty.
        QByteArray binary("\0\x01\xff\0", 4);
        QByteArray large(60 * 1024, '\0');
        // The pattern repeats every 251 bytes, which does not divide a block size such as 4096, so
        // a block copied to the wrong place shows up in the comparison.
        for (qsizetype i = 0; i < large.size(); ++i)
            large[i] = char(i * 7 % 251);
        const Attribute note{"user.note", "x"};
        // With a mask in the list, the group bits of the mode show the mask. Setting this list on
        // a file of mode 0644 therefore turns the mode into 0664.
        const QByteArray otherMayWrite = aclValue({{OwnerEntry, 6},
                                                   {UserEntry, 6, OtherUser},
                                                   {OwningGroupEntry, 4},
                                                   {MaskEntry, 6},
                                                   {OthersEntry, 4}});
        // The mask limits the named group's 7 to 4, and a file of mode 0660 ends up with 0640.
        const QByteArray groupUnderMask = aclValue({{OwnerEntry, 6},
                                                    {OwningGroupEntry, 6},
                                                    {GroupEntry, 7, OtherGroup},
                                                    {MaskEntry, 4},
                                                    {OthersEntry, 0}});
        const QByteArray folderDefault = aclValue({{OwnerEntry, 7},
                                                   {UserEntry, 6, OtherUser},
                                                   {OwningGroupEntry, 5},
                                                   {MaskEntry, 7},
                                                   {OthersEntry, 5}});
        struct Row
        {
            const char *name;
            Attributes attributes;
            int mode;
            bool asOtherUser;
            QByteArray folderDefault;
            // The attribute the save must name when it refuses; empty where the save must succeed.
            QByteArray refusedFor;
        };
        // In the last row root sets a security attribute and an ordinary user saves. That user can
        // read it but may not set it on a new file, so this is the row that expects a refusal.
        const Row rows[] = {
            {"no attributes", {}, 0640, false, {}, {}},
            {"one user attribute", {note}, 0644, false, {}, {}},
            {"several, binary and empty",
             {{"user.binary", binary},
              {"user.empty", {}},
              {"user.text", QByteArray("one\0two", 7)}},
             0600,
             false,
             {},
             {}},
            {"a 60 KiB value", {{"user.large", large}}, 0644, false, {}, {}},
            {"an access list: another user may read and write",
             {{AccessList, otherMayWrite}},
             0644,
             false,
             {},
             {}},
            {"an access list: a named group and a mask",
             {{AccessList, groupUnderMask}},
             0660,
             false,
             {},
             {}},
            {"an access list and a user attribute",
             {{AccessList, otherMayWrite}, note},
             0644,
             false,
             {},
             {}},
            {"trusted and security attributes, saved by root",
             {{"trusted.note", "root's"}, {"security.note", "label"}},
             0644,
             false,
             {},
             {}},
            {"another user's access list and user attribute, saved by that user",
             {{AccessList, otherMayWrite}, note},
             0644,
             true,
             {},
             {}},
            {"no access list in a folder whose default gives one",
             {},
             0640,
             false,
             folderDefault,
             {}},
            {"a security attribute root set, saved by the file's owner",
             {note, {"security.note", "label"}},
             0644,
             true,
             {},
             "security.note"},
        };
        for (const Row &row : rows) {
            // Each row runs twice, once without and once with the injection that saveInChild
            // passes for named temporary files.
            for (const bool named : {false, true})
                QTest::addRow("%s, %s", row.name, named ? "named" : "unnamed")
                    << row.attributes << row.mode << row.asOtherUser << row.folderDefault
                    << row.refusedFor << named;
        }
    }

    void shouldKeepEveryAttributeOrRefuse()
    {
        QFETCH(Attributes, attributes);
        QFETCH(int, mode);
        QFETCH(bool, asOtherUser);
        QFETCH(QByteArray, folderDefault);
        QFETCH(QByteArray, refusedFor);
        QFETCH(bool, namedTemporary);
        bool needsRoot = asOtherUser;
        for (const auto &[name, value] : attributes)
            needsRoot = needsRoot || name.startsWith("trusted.") || name.startsWith("security.");
        if (needsRoot && ::geteuid() != 0)
            QSKIP("needs root to set trusted and security attributes and to become another user");
        const QString folder = m_folder->path();
        const QString fileName = folder + "/prismoda.txt";
        const uid_t owner = asOtherUser ? OtherUser : ::geteuid();
        const gid_t group = asOtherUser ? OtherGroup : ::getegid();
        // The saver must own the folder to be able to create a replacement in it.
        QCOMPARE(::chown(encoded(folder).constData(), owner, group), 0);
        // Has to be set before the file is written, because a default list takes effect when a
        // file is created.
        if (!folderDefault.isEmpty())
            QCOMPARE(::setxattr(encoded(folder).constData(), DefaultList.constData(),
                                folderDefault.constData(), std::size_t(folderDefault.size()), 0),
                     0);
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        if (!folderDefault.isEmpty()) {
            QVERIFY(attributesOf(fileName).contains(AccessList)); // given by the folder
            // Leaves the old file without a list in a folder that gives one to each new file. A
            // save that merely creates a replacement would add a list, and the final comparison
            // would fail.
            QCOMPARE(::removexattr(encoded(fileName).constData(), AccessList.constData()), 0);
        }
        QCOMPARE(::chown(encoded(fileName).constData(), owner, group), 0);
        // Comes before the attributes are set: on a file that has an access list, chmod would
        // change the list's mask.
        QCOMPARE(::chmod(encoded(fileName).constData(), mode_t(mode)), 0);
        for (const auto &[name, value] : attributes) {
            if (::setxattr(encoded(fileName).constData(), name.constData(), value.constData(),
                           std::size_t(value.size()), 0) != 0)
                QSKIP(qPrintable(QStringLiteral("the file system does not take \"%1\": %2")
                                     .arg(QString::fromLatin1(name),
                                          QString::fromLocal8Bit(std::strerror(errno)))));
        }
        const QMap<QByteArray, QByteArray> before = attributesOf(fileName);
        // Makes sure the snapshot really shows what was set; otherwise two incomplete listings
        // could compare equal.
        for (const auto &[name, value] : attributes)
            QVERIFY2(before.contains(name), name.constData());
        // Taken after the attributes are set, since an access list may have changed the mode the
        // row asked for.
        struct stat old;
        QCOMPARE(::stat(encoded(fileName).constData(), &old), 0);

        const std::optional<UserIdentity> saver =
            asOtherUser ? std::optional(UserIdentity{OtherUser, OtherGroup, {}}) : std::nullopt;
        const Saved outcome = saveInChild(fileName, namedTemporary, saver);

        struct stat now;
        QCOMPARE(::stat(encoded(fileName).constData(), &now), 0);
        // The mask drops the file type and keeps the permission, set-id and sticky bits.
        QCOMPARE(int(now.st_mode & 07777), int(old.st_mode & 07777));
        QCOMPARE(now.st_uid, old.st_uid);
        QCOMPARE(now.st_gid, old.st_gid);
        // Hidden and system entries are listed too, so a temporary file left behind fails the row,
        // whether the save went through or was refused.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System),
                 QStringList{"prismoda.txt"});
        const QMap<QByteArray, QByteArray> after = attributesOf(fileName);
        if (!refusedFor.isEmpty()) {
            QVERIFY2(!outcome.saved, "saved though an attribute could not be kept");
            const QString expected =
                QStringLiteral("Cannot save \"%1\": its extended attribute \"%2\" cannot be kept "
                               "(%3). The file is unchanged.")
                    .arg(fileName, QString::fromLatin1(refusedFor),
                         QString::fromLocal8Bit(std::strerror(EPERM)));
            QCOMPARE(outcome.refusal, expected);
            QCOMPARE(fileBytes(fileName), savedBytes(0));
            // The same inode shows that no replacement was put in the file's place, not even one
            // with equal bytes.
            QCOMPARE(now.st_ino, old.st_ino);
            QCOMPARE(after, before);
            return;
        }
        QVERIFY2(outcome.saved, qPrintable(outcome.refusal));
        QCOMPARE(fileBytes(fileName), savedBytes(1));
        // A new inode shows that the file was replaced and not rewritten in place; otherwise its
        // attributes would have stayed without being copied.
        QVERIFY(now.st_ino != old.st_ino);
        QMap<QByteArray, QByteArray> kept = after;
        // Drops a label the system put on the new file if the old one had none. A label the old
        // file did have stays in the comparison and must match.
        for (const QByteArray &label : m_newLabels) {
            if (!before.contains(label))
                kept.remove(label);
        }
        QCOMPARE(kept, before);
    }
};

int main(int argc, char *argv[])
{
    // A new mount namespace can only be entered while the process has a single thread.
    enterPrivateMountNamespace();
    QCoreApplication application(argc, argv);
    SafeSaveAttributesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safesaveattributes.moc"
