/*
 * Checks replaceFileSafely against a real file system: a test builds files, links and folders with
 * chosen owners and modes, saves over them, then compares both the reported outcome and what is
 * left on the disk. Saves go through saveHere in this process or through saveAs in a child with
 * another identity, and both give an Outcome; one test calls replaceFileSafely directly to reach a
 * hook they do not offer. In most tests savedBytes(0) is the old content and savedBytes(1) the
 * new. The tests share a temporary folder that init makes afresh and, for links planted elsewhere,
 * a path that cleanup unlinks. Cases that need other users skip unless run as root.
 */
#include "FileBytes.h"
#include "SaveError.h"
#include "SaveFaultInjection.h"
#include "SaveTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// saveAs sends the value through its pipe as one decimal digit, so the numbers have to stay within
// 0 to 9.
enum class Ending
{
    Saved,
    Refused,    // SaveError
    OtherError, // any other exception, passed on
    NotStarted, // the child could not take the user's identity
};

// The defaults are what saveAs returns when no usable report arrives. It also fills the members by
// position, so their order here must match its return statement.
struct Outcome
{
    Ending ending = Ending::NotStarted;
    QString message;
    bool created = false; // onCreated ran
};

// The users of the link tests besides the other user: root, the one who saves, and one that has
// no name.
constexpr uint Root = 0;
constexpr uint Saver = 4321;
// The link tests declare their owner columns as uint, and Qt Test wants a value of exactly the
// column's type, so the users are uint constants here rather than uid_t at each use.
constexpr uint Other = OtherUser;
// A message can give only the number for this user. The link test skips its row if the machine
// does have a name for 12345.
constexpr uint Nameless = 12345;

// Saves savedBytes(1) in this process and turns whatever is thrown into an Outcome, so a test can
// go on to check the disk after a refusal or an interruption.
Outcome saveHere(const QString &fileName, bool throwOnCreated, bool namedTemporary = false)
{
    Outcome outcome;
    // The flag is set before the throw, so an interrupted save still reports that onCreated ran.
    // The exception is a runtime_error and not a SaveError, which lets a test tell its own
    // interruption from a refusal.
    const auto onCreated = [&] {
        outcome.created = true;
        if (throwOnCreated)
            throw std::runtime_error("interrupted");
    };
    // Handlers are tried in order, so SaveError stands before the wider std::exception; the other
    // way round a refusal could be counted as OtherError.
    try {
        replaceFileSafely(fileName, savedBytes(1).toStdString(), {namedTemporary, onCreated});
        outcome.ending = Ending::Saved;
    } catch (const SaveError &error) {
        outcome.ending = Ending::Refused;
        outcome.message = QString::fromStdString(error.what());
    } catch (const std::exception &error) {
        outcome.ending = Ending::OtherError;
        outcome.message = QString::fromStdString(error.what());
    }
    return outcome;
}

// Saves in a forked child that has become the user; the outcome comes back through a pipe.
Outcome saveAs(const UserIdentity &user, const QString &fileName, bool throwOnCreated)
{
    const QByteArray report = reportFromChild(user, [&] {
        const Outcome outcome = saveHere(fileName, throwOnCreated);
        // The report is one digit for the ending, one for created, then the message in UTF-8. A
        // refusal before anything was made starts with "10", and a save that ran onCreated is just
        // "01".
        return std::to_string(int(outcome.ending)) + (outcome.created ? "1" : "0") +
               outcome.message.toStdString();
    });
    // An empty or one-character report cannot hold both digits. It becomes the default Outcome,
    // whose ending is NotStarted, and the two at() calls below stay within range.
    if (report.size() < 2)
        return {};
    // For a report of exactly two characters mid(2) is empty, so a successful save has an empty
    // message.
    return {Ending(report.at(0) - '0'), QString::fromUtf8(report.mid(2)), report.at(1) == '1'};
}

// Hidden entries are asked for because the save's own files start with a dot, and system entries
// because QDir otherwise leaves out pipes, sockets, devices and broken links. Without them a
// leftover could go unnoticed.
QStringList entriesOf(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                 QDir::Hidden | QDir::System);
    // The result is in plain string order, not QDir's own. A list that a test puts together from
    // several names has to be sorted the same way before it is compared.
    entries.sort();
    return entries;
}

// Uses lstat, so for a link it describes the link itself and not what it points to. A failure is
// not reported: the zeroes stay, and a missing file then has no file type and seems to belong to
// user 0.
struct stat statusOf(const QString &fileName)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(fileName).constData(), &status);
    return status;
}

// The array is returned by value, so a pointer from constData() on it lasts only until the end of
// the full expression. Callers use it within a single call or keep the array in a variable first.
QByteArray encoded(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

// Gives the link's text exactly as stored, without resolving it, so a relative target comes back
// relative.
QByteArray linkTarget(const QString &link)
{
    QByteArray target(4096, '\0');
    const ssize_t length =
        ::readlink(encoded(link).constData(), target.data(), std::size_t(target.size()));
    // readlink adds no terminating zero and returns the length, or -1 on failure. Cutting to that
    // length drops the unused part of the buffer, and a failure gives an empty array, which
    // matches none of the targets used here.
    target.truncate(length < 0 ? 0 : qsizetype(length));
    return target;
}

// The user's name, or the number of a user without one.
QString nameOf(uid_t uid)
{
    // getpwuid returns a pointer into storage that a later call may overwrite, so the name is
    // copied into a QString at once.
    const passwd *entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

// Where a save in place keeps the old file's copy until the new content is on the disk.
QString copyBeside(const QString &fileName)
{
    // For "/a/prismoda.txt" this gives "/a/.prismoda.txt.prismoda-backup". absolutePath does not
    // resolve links, so the copy is expected in the folder as the caller spelled it.
    const QFileInfo file(fileName);
    return file.absolutePath() + "/." + file.fileName() + ".prismoda-backup";
}

QString describe(const Outcome &outcome)
{
    // The text for %2 and the message go in through one arg() call. In a chain of single calls, a
    // "%" followed by a digit in a message or a file name could be taken for another place to
    // fill.
    return QStringLiteral("ending %1, onCreated %2: %3")
        .arg(int(outcome.ending))
        .arg(outcome.created ? "ran" : "did not run", outcome.message);
}

// A save refused before anything was made, for another user's link to target on its way,
// whose message names the file, the link, where it points and whose it is.
void verifyRefusedForLink(const Outcome &outcome, const QString &fileName, const QString &link,
                          const QByteArray &target, uid_t linkOwner)
{
    // The checks return from this helper alone and not from the test, so callers have to ask
    // QTest::currentTestFailed() before they go on. fileName is the path the user saved to, while
    // link may stand elsewhere on the way to the file.
    QVERIFY2(outcome.ending == Ending::Refused, qPrintable(describe(outcome)));
    QVERIFY2(outcome.message.startsWith("Cannot save the palette as \"" + fileName + "\".\n"),
             qPrintable(outcome.message));
    // The target is expected just as the link holds it: a link to "../home/victim.txt" is reported
    // with that text and not with the resolved path. For a user without a name, the owner appears
    // as the number.
    const QString named = "\"" + link + "\" is a symbolic link to \"" +
                          QFile::decodeName(target) + "\" that belongs to the user " +
                          nameOf(linkOwner) + ", in a folder that others may write to";
    QVERIFY2(outcome.message.contains(named), qPrintable(outcome.message));
    QVERIFY(!outcome.created);
}

} // namespace

// A macro, because QSKIP returns from the function it is written in, and from a helper function
// that would not end the test. The do-while makes it one statement, so it can follow an if without
// braces.
#define NEEDS_ROOT()                                                                               \
    do {                                                                                           \
        if (::geteuid() != 0)                                                                      \
            QSKIP("needs root to give files to other users and to become another user");           \
    } while (false)

// Qt Test runs a test slot once for each row of the slot that has the same name plus "_data", with
// init before and cleanup after every row. Rows therefore do not see each other's files.
class SafeSaveTest : public QObject
{
    Q_OBJECT

private:
    // Assigning the next folder in init destroys the previous object, and QTemporaryDir removes
    // its folder with everything in it at that point.
    std::unique_ptr<QTemporaryDir> m_temporary;
    QString m_planted; // a link made outside the temporary folder, removed after each test

    // A folder other users can reach, with the given mode and owner.
    QString makeFolder(const QString &name, mode_t mode, uid_t owner = 0)
    {
        // Returns an empty string if any step fails, which callers check. mkpath also succeeds for
        // a folder that is already there, so a parent can be made first with its own owner and
        // then a folder inside it.
        const QString folder = m_temporary->filePath(name);
        if (!QDir().mkpath(folder))
            return {};
        // The owner's number is used for the group as well, so a folder of Saver with mode 0775
        // may be written to by group 4321. Without root this step is left out and the folder stays
        // with whoever runs the tests.
        if (::geteuid() == 0 && ::chown(encoded(folder).constData(), owner, owner) != 0)
            return {};
        // The mode is set separately because mkpath is subject to the umask, while the tests
        // depend on exact bits such as 01777.
        if (::chmod(encoded(folder).constData(), mode) != 0)
            return {};
        return folder;
    }

    // Gives the file more names: in its own folder, or the first other one in another folder.
    QStringList addNames(const QString &fileName, int names, bool otherFolder)
    {
        // The list starts with the original name and is empty if a link fails, so callers compare
        // its size with names. With 3 names in one folder it holds prismoda.txt, prismoda-2.txt
        // and prismoda-3.txt. With otherFolder all the added names go to "display", which is made
        // even when names is 1 and then stays empty.
        QStringList all = {fileName};
        const QString folder = otherFolder ? makeFolder("display", 0755) : m_temporary->path();
        for (int name = 2; name <= names; ++name) {
            const QString added = folder + QStringLiteral("/prismoda-%1.txt").arg(name);
            if (::link(encoded(fileName).constData(), encoded(added).constData()) != 0)
                return {};
            all << added;
        }
        return all;
    }

private slots:
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
        // QTemporaryDir makes its folder accessible to its owner alone. Without 0755 a child that
        // has become another user could not reach the files inside, and its saves would fail for
        // the wrong reason.
        QCOMPARE(::chmod(encoded(m_temporary->path()).constData(), 0755), 0);
    }

    void cleanup()
    {
        // unlink removes the link and leaves its target alone. This also runs after a failed or
        // skipped test, and clearing the path keeps the next cleanup from unlinking the same name
        // again.
        if (!m_planted.isEmpty())
            ::unlink(encoded(m_planted).constData());
        m_planted.clear();
    }

    void shouldRefuseAFolderThatTakesNoNewFile_data()
    {
        QTest::addColumn<bool>("throwOnCreated");
        // The refusal has to come before onCreated. If the save got that far, this row would end
        // as OtherError instead of Refused.
        QTest::newRow("interrupted once created") << true;
        QTest::newRow("not interrupted") << false;
    }

    void shouldRefuseAFolderThatTakesNoNewFile()
    {
        QFETCH(bool, throwOnCreated);
        NEEDS_ROOT();
        // Root owns the folder and nobody else may write to it, so the user can change the file
        // but cannot add an entry beside it.
        const QString folder = makeFolder("locked", 0755);
        QVERIFY(!folder.isEmpty());
        const QString fileName = folder + "/prismoda.txt";
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        // The saver owns the file itself, which leaves the folder as the sole reason to refuse.
        QCOMPARE(::chown(encoded(fileName).constData(), OtherUser, OtherGroup), 0);

        const Outcome outcome = saveAs({OtherUser, OtherGroup, {}}, fileName, throwOnCreated);

        QVERIFY2(outcome.ending == Ending::Refused, qPrintable(describe(outcome)));
        QVERIFY2(outcome.message.startsWith("Cannot save the palette as \"" + fileName + "\".\n"),
                 qPrintable(outcome.message));
        QVERIFY2(outcome.message.contains("does not allow a new file beside the old one"),
                 qPrintable(outcome.message));
        QVERIFY(!outcome.created);
        QCOMPARE(fileBytes(fileName), savedBytes(0));
        QCOMPARE(entriesOf(folder), QStringList{"prismoda.txt"});
    }

    void shouldKeepModeOwnerAndGroup_data()
    {
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("otherGroup");
        QTest::addColumn<int>("mode");
        // None of the rows uses 0644, the mode a new file gets under the common umask 022, so a
        // save that forgot to carry the old mode over would show up there.
        QTest::newRow("own file, 0640") << false << false << 0640;
        QTest::newRow("own file, 0604") << false << false << 0604;
        QTest::newRow("own file, 0600") << false << false << 0600;
        QTest::newRow("another group's file, 0660") << false << true << 0660;
        QTest::newRow("another user's file, 0640") << true << true << 0640;
        QTest::newRow("another user's file in one's group, 0664") << true << false << 0664;
    }

    void shouldKeepModeOwnerAndGroup()
    {
        QFETCH(bool, otherOwner);
        QFETCH(bool, otherGroup);
        QFETCH(int, mode);
        // Giving a file to oneself and one's own group needs no privilege, so the first three rows
        // run for an ordinary user too.
        if (otherOwner || otherGroup)
            NEEDS_ROOT();
        const QString fileName = m_temporary->filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        const uid_t owner = otherOwner ? OtherUser : ::geteuid();
        const gid_t group = otherGroup ? OtherGroup : ::getegid();
        // The group is set even for one's own file, because on some systems and in some folders a
        // new file takes its group from the folder and not from the process.
        QCOMPARE(::chown(encoded(fileName).constData(), owner, group), 0);
        QCOMPARE(::chmod(encoded(fileName).constData(), mode_t(mode)), 0);

        const Outcome outcome = saveHere(fileName, false);

        QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
        QCOMPARE(fileBytes(fileName), savedBytes(1));
        const struct stat saved = statusOf(fileName);
        // The mask 07777 drops the file type and keeps the permissions along with the set-id and
        // sticky bits, so an extra bit of that kind would fail the comparison as well.
        QCOMPARE(int(saved.st_mode & 07777), mode);
        QCOMPARE(saved.st_uid, owner);
        QCOMPARE(saved.st_gid, group);
        QCOMPARE(entriesOf(m_temporary->path()), QStringList{"prismoda.txt"});
    }

    void shouldGiveANewFileTheUsualMode_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 077") << 077;
        QTest::newRow("umask 002") << 002;
    }

    void shouldGiveANewFileTheUsualMode()
    {
        QFETCH(int, mask);
        // The umask belongs to the whole process. It is put back right after the save and before
        // the first check, because a failing check returns from the test and would leave the mask
        // to those that follow.
        const mode_t before = ::umask(mode_t(mask));
        const QString fileName = m_temporary->filePath("prismoda.txt");
        const Outcome outcome = saveHere(fileName, false);
        ::umask(before);

        QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
        QVERIFY(outcome.created);
        QCOMPARE(fileBytes(fileName), savedBytes(1));
        const struct stat saved = statusOf(fileName);
        // With umask 022 this expects 0644, with 077 it expects 0600 and with 002 it expects 0664.
        QCOMPARE(int(saved.st_mode & 07777), 0666 & ~mask);
        QCOMPARE(saved.st_uid, ::geteuid());
    }

    void shouldNotTakeAGroupFileFromAnotherUser_data()
    {
        QTest::addColumn<bool>("ownedByOther");
        QTest::newRow("another user's file of one's group") << true;
        QTest::newRow("one's own file of one's other group") << false;
    }

    void shouldNotTakeAGroupFileFromAnotherUser()
    {
        QFETCH(bool, ownedByOther);
        NEEDS_ROOT();
        // The saver's own group is not the file's; the file's group is a supplementary one.
        const gid_t fileGroup = 4242;
        // A file this user creates would normally get group 4243, so keeping the file's group 4242
        // takes a deliberate change. The owner of a file may make that change, since 4242 is one
        // of the user's groups.
        const UserIdentity saver{OtherUser, 4243, {fileGroup}};
        // Only a privileged process can give a file to another user. A replacement made by the
        // saver could not go back to user 12345, so that row expects a refusal, while the saver's
        // own file can keep both owner and group.
        const uid_t owner = ownedByOther ? 12345 : OtherUser;
        // Everybody may write here and there is no sticky bit, so the folder gives no reason to
        // refuse.
        const QString folder = makeFolder("shared", 0777);
        QVERIFY(!folder.isEmpty());
        const QString fileName = folder + "/prismoda.txt";
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        QCOMPARE(::chown(encoded(fileName).constData(), owner, fileGroup), 0);
        // Mode 0664 lets the saver write to the old file through the group. The refusal is
        // expected even though overwriting it in place would be possible.
        QCOMPARE(::chmod(encoded(fileName).constData(), 0664), 0);

        const Outcome outcome = saveAs(saver, fileName, false);

        // Owner, group, mode and folder content must be the same whether the save went through or
        // was refused, so they are checked before the two cases part.
        const struct stat after = statusOf(fileName);
        QCOMPARE(after.st_uid, owner);
        QCOMPARE(after.st_gid, fileGroup);
        QCOMPARE(int(after.st_mode & 07777), 0664);
        QCOMPARE(entriesOf(folder), QStringList{"prismoda.txt"});
        if (ownedByOther) {
            QVERIFY2(outcome.ending == Ending::Refused, qPrintable(describe(outcome)));
            QVERIFY2(outcome.message.contains("belongs to another user or group"),
                     qPrintable(outcome.message));
            QVERIFY2(outcome.message.contains(fileName), qPrintable(outcome.message));
            QVERIFY(!outcome.created);
            QCOMPARE(fileBytes(fileName), savedBytes(0));
        } else {
            QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
            QCOMPARE(fileBytes(fileName), savedBytes(1));
        }
    }

    void shouldFollowALinkOnlyWhereNobodyElseCouldPutIt_data()
    {
        // The rows follow one rule: a link is followed if it belongs to the saver or to root, or
        // if nobody but those two may write to the folder it stands in. Any other link means a
        // refusal.
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("chain"); // saved through the user's own link to this one
        QTest::addColumn<bool>("followed");

        QTest::newRow("another user's link in root's shared sticky folder")
            << Root << 01777 << Other << false << true << false << false;
        QTest::newRow("another user's relative link in root's shared sticky folder")
            << Root << 01777 << Other << true << true << false << false;
        QTest::newRow("another user's link to a new file in root's shared sticky folder")
            << Root << 01777 << Other << false << false << false << false;
        QTest::newRow("own link in root's shared sticky folder")
            << Root << 01777 << Saver << false << true << false << true;
        QTest::newRow("root's relative link in root's shared sticky folder")
            << Root << 01777 << Root << true << true << false << true;

        // The link's owner is also the folder's owner here. That does not help: the folder belongs
        // to neither the saver nor root, so its owner could have put anything there.
        QTest::newRow("the folder owner's link in its shared sticky folder")
            << Other << 01777 << Other << false << true << false << false;
        QTest::newRow("the folder owner's relative link to a new file in its shared sticky folder")
            << Other << 01777 << Other << true << false << false << false;
        QTest::newRow("own relative link in another user's shared sticky folder")
            << Other << 01777 << Saver << true << true << false << true;
        QTest::newRow("root's link in another user's shared sticky folder")
            << Other << 01777 << Root << false << true << false << true;

        // Without the sticky bit others could replace a link, yet the expected answers stay the
        // same: the owner of the link as it stands decides.
        QTest::newRow("another user's link in a shared folder without the sticky bit")
            << Root << 0777 << Other << false << true << false << false;
        QTest::newRow("another user's relative link to a new file in a shared folder without "
                      "the sticky bit")
            << Root << 0777 << Other << true << false << false << false;
        QTest::newRow("own link in a shared folder without the sticky bit")
            << Root << 0777 << Saver << false << true << false << true;
        QTest::newRow(
            "root's relative link to a new file in a shared folder without the sticky bit")
            << Root << 0777 << Root << true << false << false << true;

        QTest::newRow("own relative link in one's own folder")
            << Saver << 0755 << Saver << true << true << false << true;
        QTest::newRow("another user's link in one's own folder")
            << Saver << 0755 << Other << false << true << false << true;
        // Differs from the row above in the group's write bit alone, and that turns the answer
        // from followed to refused.
        QTest::newRow("another user's link in one's own folder that one's group may write to")
            << Saver << 0775 << Other << false << true << false << false;
        // The sticky bit by itself is no reason to refuse. With 01755 only root can add entries,
        // so even another user's link is followed.
        QTest::newRow("another user's link in a sticky folder only root writes")
            << Root << 01755 << Other << false << true << false << true;
        QTest::newRow("another user's link in that user's own folder")
            << Other << 0755 << Other << false << true << false << false;
        QTest::newRow("the link of a user without a name in a shared folder")
            << Root << 0777 << Nameless << false << true << false << false;

        // In the chain rows folder and linkOwner describe the second link, and the first is the
        // saver's own in its home. A save that judged only the first link would follow these.
        QTest::newRow("own link to another user's link in a shared folder without the sticky bit")
            << Root << 0777 << Other << false << true << true << false;
        QTest::newRow("own link to another user's relative link in its shared sticky folder")
            << Other << 01777 << Other << true << true << true << false;
        QTest::newRow("own link to own relative link in root's shared sticky folder")
            << Root << 01777 << Saver << true << true << true << true;
    }

    void shouldFollowALinkOnlyWhereNobodyElseCouldPutIt()
    {
        QFETCH(uint, folderOwner);
        QFETCH(int, folderMode);
        QFETCH(uint, linkOwner);
        QFETCH(bool, relative);
        QFETCH(bool, targetExists);
        QFETCH(bool, chain);
        QFETCH(bool, followed);
        NEEDS_ROOT();
        if (linkOwner == Nameless && ::getpwuid(Nameless))
            QSKIP("the user without a name has one on this machine");
        // The saver is neither root nor the other user, so that its own links, root's links and
        // the other user's links are three different cases.
        const UserIdentity saver{Saver, Saver, {}};
        // Links in this folder raise no objection, since it belongs to the saver and others cannot
        // write to it. The link in "shared" is thus the one that decides.
        const QString home = makeFolder("home", 0755, Saver);
        const QString folder = makeFolder("shared", mode_t(folderMode), folderOwner);
        QVERIFY(!home.isEmpty() && !folder.isEmpty());
        const QString victim = home + "/victim.txt";
        const QByteArray victimBytes = "the victim's own file";
        if (targetExists) {
            QVERIFY(writeFileBytes(victim, victimBytes));
            QCOMPARE(::chown(encoded(victim).constData(), Saver, Saver), 0);
        }
        const QString link = folder + "/prismoda.txt";
        // A relative target is resolved from the folder the link stands in, so this goes up from
        // "shared" and down into its neighbour "home".
        const QByteArray target = relative ? QByteArray("../home/victim.txt") : encoded(victim);
        QCOMPARE(::symlink(target.constData(), encoded(link).constData()), 0);
        // lchown changes the link itself. Plain chown would follow it, giving the victim away or
        // failing where the target does not exist.
        QCOMPARE(::lchown(encoded(link).constData(), linkOwner, linkOwner), 0);
        QString fileName = link;
        if (chain) {
            fileName = home + "/prismoda.txt";
            QCOMPARE(::symlink(encoded(link).constData(), encoded(fileName).constData()), 0);
            QCOMPARE(::lchown(encoded(fileName).constData(), Saver, Saver), 0);
        }
        const QStringList homeBefore = entriesOf(home);

        const Outcome outcome = saveAs(saver, fileName, false);

        // In both cases the link must remain a link with its owner and target. A save that renamed
        // its new file over fileName would have put a regular file in its place.
        QVERIFY(S_ISLNK(statusOf(link).st_mode));
        QCOMPARE(statusOf(link).st_uid, uid_t(linkOwner));
        QCOMPARE(linkTarget(link), target);
        if (chain)
            QCOMPARE(linkTarget(fileName), encoded(link));
        QCOMPARE(entriesOf(folder), QStringList{"prismoda.txt"});
        if (followed) {
            QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
            QCOMPARE(fileBytes(victim), savedBytes(1));
            QCOMPARE(statusOf(victim).st_uid, uid_t(Saver));
            QStringList expected = homeBefore;
            if (!targetExists)
                expected << "victim.txt";
            expected.sort();
            QCOMPARE(entriesOf(home), expected);
        } else {
            verifyRefusedForLink(outcome, fileName, link, target, linkOwner);
            // A failed check inside the helper returned from the helper alone. Without this the
            // test would carry on and report further failures that follow from the first.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(entriesOf(home), homeBefore);
            if (targetExists)
                QCOMPARE(fileBytes(victim), victimBytes);
        }
    }

    void shouldFollowAFolderLinkOnlyWhereNobodyElseCouldPutIt_data()
    {
        // Where the link stands: the system's own shared temporary folder, or a folder made here.
        QTest::addColumn<bool>("systemTemporary");
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uint>("linkOwner");
        // Which part of the saved path the link is: "last" the file itself, "folder" the file's
        // folder, "relative" the same by a relative link, "above" the folder above that one,
        // "chained" the file's folder reached through the user's own link.
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("names"); // two names: the save goes in place, after a copy beside
        QTest::addColumn<bool>("followed");

        // Where systemTemporary is true the test uses the system's folder as it is, so folderOwner
        // and folderMode go unused and the 0 is just a filler.
        const struct
        {
            const char *name;
            bool systemTemporary;
            uint folderOwner;
            int folderMode;
            uint linkOwner;
            bool followed;
        } places[] = {
            {"another user's link in the shared temporary folder", true, Root, 0, Other, false},
            {"another user's link in a folder one's group may write to", false, Saver, 0775, Other,
             false},
            {"another user's link in root's folder its group may write to", false, Root, 02775,
             Other, false},
            {"own link in the shared temporary folder", true, Root, 0, Saver, true},
            {"root's link in the shared temporary folder", true, Root, 0, Root, true},
            {"root's link in a folder one's group may write to", false, Saver, 0775, Root, true},
            {"another user's link in one's own folder", false, Saver, 0755, Other, true},
        };
        // Seven places with five parts and one or two names make 70 rows. The expected answer
        // depends on the place alone: it must not matter where in the path the link is or whether
        // the save goes in place.
        for (const auto &place : places) {
            for (const char *part : {"last", "folder", "relative", "above", "chained"}) {
                for (int names : {1, 2}) {
                    QTest::addRow("%s, %s part, %d name%s", place.name, part, names,
                                  names == 1 ? "" : "s")
                        << place.systemTemporary << place.folderOwner << place.folderMode
                        << place.linkOwner << QString(part) << names << place.followed;
                }
            }
        }
        // With names 0 no file is made, so the save would create one behind the link. The part
        // "new" has no branch of its own in the test and is set up like "folder".
        QTest::newRow("another user's link to a folder without the file in the shared temporary "
                      "folder")
            << true << Root << 0 << Other << "new" << 0 << false;
        QTest::newRow("own link to a folder without the file in the shared temporary folder")
            << true << Root << 0 << Saver << "new" << 0 << true;
    }

    void shouldFollowAFolderLinkOnlyWhereNobodyElseCouldPutIt()
    {
        QFETCH(bool, systemTemporary);
        QFETCH(uint, folderOwner);
        QFETCH(int, folderMode);
        QFETCH(uint, linkOwner);
        QFETCH(QString, part);
        QFETCH(int, names);
        QFETCH(bool, followed);
        NEEDS_ROOT();
        const UserIdentity saver{Saver, Saver, {}};
        const QString home = makeFolder("home", 0755, Saver);
        const QString files = makeFolder("home/palettes", 0755, Saver);
        QVERIFY(!home.isEmpty() && !files.isEmpty());

        QString folder;
        if (systemTemporary) {
            // The path is resolved because the temporary folder may itself be reached through a
            // link, and the planted link should be the one under test. The same is done for the
            // folder made below.
            folder = QFileInfo(QDir::tempPath()).canonicalFilePath();
            const struct stat shared = statusOf(folder);
            // The expected answers hold only for a folder of root's with exactly mode 01777, so a
            // machine set up differently, or a TMPDIR of one's own, skips these rows.
            if (shared.st_uid != 0 || (shared.st_mode & 07777) != 01777)
                QSKIP("the shared temporary folder is not root's sticky folder for everyone");
        } else {
            folder = makeFolder("shared", mode_t(folderMode), folderOwner);
            QVERIFY(!folder.isEmpty());
            folder = QFileInfo(folder).canonicalFilePath();
        }

        // The file the link would lead to, with one name or more.
        const QString victim = files + "/prismoda.txt";
        const QByteArray victimBytes = "the victim's own file";
        if (names > 0) {
            QVERIFY(writeFileBytes(victim, victimBytes));
            QCOMPARE(::chown(encoded(victim).constData(), Saver, Saver), 0);
            // With one name the loop does not run. With two, the file also becomes prismoda-2.txt,
            // which makes the save write in place.
            for (int name = 2; name <= names; ++name) {
                const QString other = files + QStringLiteral("/prismoda-%1.txt").arg(name);
                QCOMPARE(::link(encoded(victim).constData(), encoded(other).constData()), 0);
            }
        }

        // The link, under a name of its own in the shared folder, and what the user saves to.
        const QString link = folder + "/" + QFileInfo(m_temporary->path()).fileName() + "-" + part;
        QByteArray target;
        QString fileName;
        // For "last" the saved path is the link itself. In the other cases the link stands for a
        // folder and the rest of the path is added behind it, so the file name on its own gives no
        // hint of a link.
        if (part == "last") {
            target = encoded(victim);
            fileName = link;
        } else if (part == "relative") {
            // Both ends are resolved first. The system follows ".." through real folders, so a
            // path counted through a link could go up the wrong number of levels.
            target = encoded(QDir(folder).relativeFilePath(QFileInfo(files).canonicalFilePath()));
            fileName = link + "/prismoda.txt";
        } else if (part == "above") {
            target = encoded(home);
            fileName = link + "/palettes/prismoda.txt";
        } else {
            target = encoded(files);
            fileName = link + "/prismoda.txt";
        }
        QCOMPARE(::symlink(target.constData(), encoded(link).constData()), 0);
        // Noted as soon as the link exists, so cleanup removes it even if a later check fails. Had
        // symlink failed, the test would have ended above, and a file of someone else's under that
        // name would not be unlinked.
        m_planted = link;
        QCOMPARE(::lchown(encoded(link).constData(), linkOwner, linkOwner), 0);
        // The path now starts with the saver's own link in its home, which leads to the planted
        // one. A refusal must still name the planted link and its owner and not the first link.
        if (part == "chained") {
            const QString own = home + "/shared";
            QCOMPARE(::symlink(encoded(link).constData(), encoded(own).constData()), 0);
            QCOMPARE(::lchown(encoded(own).constData(), Saver, Saver), 0);
            fileName = own + "/prismoda.txt";
        }
        const QStringList filesBefore = entriesOf(files);

        const Outcome outcome = saveAs(saver, fileName, false);

        QVERIFY(S_ISLNK(statusOf(link).st_mode));
        QCOMPARE(statusOf(link).st_uid, uid_t(linkOwner));
        QCOMPARE(linkTarget(link), target);
        if (followed) {
            QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
            QCOMPARE(fileBytes(victim), savedBytes(1));
            QCOMPARE(statusOf(victim).st_uid, uid_t(Saver));
            // A newly made file has one name, hence max(0, 1) = 1. With two names the count stays
            // at 2, which shows that the save did not split the file from its other name.
            QCOMPARE(statusOf(victim).st_nlink, nlink_t(std::max(names, 1)));
            QStringList expected = filesBefore;
            if (names == 0)
                expected << "prismoda.txt";
            expected.sort();
            QCOMPARE(entriesOf(files), expected);
        } else {
            verifyRefusedForLink(outcome, fileName, link, target, linkOwner);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(entriesOf(files), filesBefore);
            if (names > 0) {
                QCOMPARE(fileBytes(victim), victimBytes);
                QCOMPARE(statusOf(victim).st_nlink, nlink_t(names));
            }
        }
    }

    void shouldRefuseAnythingButARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("named");
        // The same text is expected directly and through a link, because the type that counts is
        // that of the node at the end.
        const QString fifo = "It is not a regular file but a FIFO.";
        const QString device = "It is not a regular file but a device.";
        QTest::newRow("named pipe") << "fifo" << false << fifo;
        QTest::newRow("named pipe behind a link") << "fifo" << true << fifo;
        QTest::newRow("character device") << "device" << false << device;
        QTest::newRow("character device behind a link") << "device" << true << device;
        QTest::newRow("socket") << "socket" << false << "It is not a regular file but a socket.";
    }

    void shouldRefuseAnythingButARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QFETCH(QString, named);
        const QString node = m_temporary->filePath("node");
        const QByteArray path = encoded(node);
        // Opening a pipe for writing normally blocks until somebody reads from it, so a save that
        // opened the file before looking at its type could hang here instead of failing.
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0666), 0);
        } else if (kind == "device") {
            // The same device as /dev/null, made here so that no real node is at stake.
            if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("cannot make a device node here");
        } else {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(listener >= 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            // The length must be strictly smaller than the field so that one of its zero bytes is
            // left to end the path.
            QVERIFY(std::size_t(path.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            // bind is what creates the socket's node in the folder. Closing the descriptor
            // afterwards does not remove it, so the node is still there for the save to meet.
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(listener);
        }
        const mode_t type = statusOf(node).st_mode & S_IFMT;
        QString fileName = node;
        // The link is relative and belongs to whoever runs the test, so the link itself gives no
        // reason to refuse. The message must then name both the path that was asked for and the
        // node behind it.
        if (throughLink) {
            fileName = m_temporary->filePath("prismoda.txt");
            QCOMPARE(::symlink("node", encoded(fileName).constData()), 0);
        }
        const QStringList entriesBefore = entriesOf(m_temporary->path());

        const Outcome outcome = saveHere(fileName, false);

        QVERIFY2(outcome.ending == Ending::Refused, qPrintable(describe(outcome)));
        QVERIFY2(outcome.message.contains(fileName), qPrintable(outcome.message));
        QVERIFY2(outcome.message.contains(named), qPrintable(outcome.message));
        if (throughLink)
            QVERIFY2(outcome.message.contains("\"" + node + "\""), qPrintable(outcome.message));
        QVERIFY(!outcome.created);
        QCOMPARE(statusOf(node).st_mode & S_IFMT, type);
        if (throughLink)
            QVERIFY(S_ISLNK(statusOf(fileName).st_mode));
        QCOMPARE(entriesOf(m_temporary->path()), entriesBefore);
    }

    void shouldLeaveNoTemporaryFile_data()
    {
        // Handed on as the first option of replaceFileSafely. Both settings must leave the same
        // result, interrupted or not.
        QTest::addColumn<bool>("namedTemporary");
        QTest::addColumn<bool>("throwOnCreated");
        QTest::newRow("unnamed") << false << false;
        QTest::newRow("named") << true << false;
        QTest::newRow("unnamed, interrupted") << false << true;
        QTest::newRow("named, interrupted") << true << true;
    }

    void shouldLeaveNoTemporaryFile()
    {
        QFETCH(bool, namedTemporary);
        QFETCH(bool, throwOnCreated);
        const QString fileName = m_temporary->filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));

        const Outcome outcome = saveHere(fileName, throwOnCreated, namedTemporary);

        QVERIFY(outcome.created);
        // The interruption must come out as the test's own exception and not be turned into a
        // SaveError. In those rows the old content is still there, and in the others the new.
        QCOMPARE(outcome.ending, throwOnCreated ? Ending::OtherError : Ending::Saved);
        QCOMPARE(fileBytes(fileName), savedBytes(throwOnCreated ? 0 : 1));
        QCOMPARE(entriesOf(m_temporary->path()), QStringList{"prismoda.txt"});
    }

    void shouldSaveAFileUnderAllItsNames_data()
    {
        // Counts the original too: three names in two folders are prismoda.txt and two more in
        // "display".
        QTest::addColumn<int>("names");
        QTest::addColumn<bool>("otherFolder");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<int>("mode");
        QTest::newRow("two names in one folder") << 2 << false << false << 0640;
        QTest::newRow("three names in one folder") << 3 << false << false << 0604;
        QTest::newRow("two names in two folders") << 2 << true << false << 0600;
        QTest::newRow("three names in two folders") << 3 << true << false << 0664;
        QTest::newRow("another user's file with two names") << 2 << true << true << 0644;
    }

    void shouldSaveAFileUnderAllItsNames()
    {
        QFETCH(int, names);
        QFETCH(bool, otherFolder);
        QFETCH(bool, otherOwner);
        QFETCH(int, mode);
        if (otherOwner)
            NEEDS_ROOT();
        const QString fileName = m_temporary->filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        const uid_t owner = otherOwner ? OtherUser : ::geteuid();
        const gid_t group = otherOwner ? OtherGroup : ::getegid();
        QCOMPARE(::chown(encoded(fileName).constData(), owner, group), 0);
        QCOMPARE(::chmod(encoded(fileName).constData(), mode_t(mode)), 0);
        // Owner and mode were set before the names were added, which is enough, because hard links
        // are names of one inode and share both.
        const QStringList all = addNames(fileName, names, otherFolder);
        QCOMPARE(all.size(), names);
        const QStringList entriesBefore = entriesOf(m_temporary->path());
        const struct stat before = statusOf(fileName);

        const Outcome outcome = saveHere(fileName, false);

        QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
        QVERIFY(outcome.created);
        // The same inode and device before and after show that the file was written in place.
        // Renaming a new file over one name would give that name another inode and leave the
        // others with the old content.
        for (const QString &name : all) {
            QCOMPARE(fileBytes(name), savedBytes(1));
            const struct stat after = statusOf(name);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_dev, before.st_dev);
            QCOMPARE(after.st_nlink, nlink_t(names));
            QCOMPARE(int(after.st_mode & 07777), mode);
            QCOMPARE(after.st_uid, owner);
            QCOMPARE(after.st_gid, group);
        }
        QCOMPARE(entriesOf(m_temporary->path()), entriesBefore);
        if (otherFolder)
            QCOMPARE(entriesOf(m_temporary->filePath("display")).size(), qsizetype(names - 1));
    }

    void shouldRefuseAFileWithOtherNamesWhereAFileWithOneIsRefused_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("refusal"); // empty where it is saved
        QTest::newRow("another user's file of one's group") << "shared"
                                                            << "belongs to another user or group";
        QTest::newRow("a folder that takes no new file")
            << "locked"
            << "does not allow a new file beside the old one";
        // An empty refusal stands for success, and the test reads the expected ending and content
        // from it.
        QTest::newRow("one's own file of one's other group") << "own"
                                                             << "";
    }

    void shouldRefuseAFileWithOtherNamesWhereAFileWithOneIsRefused()
    {
        QFETCH(QString, place);
        QFETCH(QString, refusal);
        NEEDS_ROOT();
        // As in the tests of a file with one name: the saver's own group is not the file's.
        const gid_t fileGroup = 4242;
        UserIdentity saver{OtherUser, 4243, {fileGroup}};
        uid_t owner = place == "shared" ? 12345 : OtherUser;
        gid_t group = fileGroup;
        mode_t mode = 0664;
        const QString folder = makeFolder(place, place == "locked" ? 0755 : 0777);
        QVERIFY(!folder.isEmpty());
        // Here the saver owns the file and has its group, so the one obstacle left is root's
        // folder with mode 0755.
        if (place == "locked") {
            saver = {OtherUser, OtherGroup, {}};
            group = OtherGroup;
            mode = 0644;
        }
        const QString fileName = folder + "/prismoda.txt";
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        QCOMPARE(::chown(encoded(fileName).constData(), owner, group), 0);
        QCOMPARE(::chmod(encoded(fileName).constData(), mode), 0);
        // The second name stands outside the folder under test, so that folder should still list a
        // single entry afterwards.
        const QString other = makeFolder("display", 0755) + "/prismoda.txt";
        QCOMPARE(::link(encoded(fileName).constData(), encoded(other).constData()), 0);

        const Outcome outcome = saveAs(saver, fileName, false);

        // Both names are checked against the same values. A count of 2 on each shows that they
        // were not separated, whether the save went through or not.
        for (const QString &name : {fileName, other}) {
            const struct stat after = statusOf(name);
            QCOMPARE(after.st_uid, owner);
            QCOMPARE(after.st_gid, group);
            QCOMPARE(after.st_mode & 07777, mode);
            QCOMPARE(after.st_nlink, nlink_t(2));
            QCOMPARE(fileBytes(name), savedBytes(refusal.isEmpty() ? 1 : 0));
        }
        QCOMPARE(entriesOf(folder), QStringList{"prismoda.txt"});
        if (refusal.isEmpty()) {
            QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
        } else {
            QVERIFY2(outcome.ending == Ending::Refused, qPrintable(describe(outcome)));
            QVERIFY2(outcome.message.contains(refusal), qPrintable(outcome.message));
            QVERIFY2(outcome.message.contains(fileName), qPrintable(outcome.message));
            QVERIFY(!outcome.created);
        }
    }

    void shouldNameACopyThatAnInterruptedSaveLeft_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<QString>("copy");
        // The copy "other" holds savedBytes(1), which differs from the file's present content but
        // equals what is about to be saved. The save must refuse all the same, since the
        // comparison is with the old file.
        QTest::newRow("another palette, one name") << 1 << "other";
        QTest::newRow("another palette, two names") << 2 << "other";
        QTest::newRow("part of the file, two names") << 2 << "part";
        QTest::newRow("the same bytes, one name") << 1 << "same";
        QTest::newRow("the same bytes, two names") << 2 << "same";
        QTest::newRow("a link to another file, one name") << 1 << "link";
        QTest::newRow("a link to another file, two names") << 2 << "link";
    }

    void shouldNameACopyThatAnInterruptedSaveLeft()
    {
        QFETCH(int, names);
        QFETCH(QString, copy);
        const QString fileName = m_temporary->filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        // The size check also covers a single name, where the list holds just the file and
        // "display" is empty.
        const QStringList all = addNames(fileName, names, true);
        QCOMPARE(all.size(), names);
        const QString copyName = copyBeside(fileName);
        const QString elsewhere = m_temporary->filePath("elsewhere.txt");
        QByteArray copyBytes = copy == "same" ? savedBytes(0) : savedBytes(1);
        // The first 40 bytes stand for a copy that was cut off while it was being written. It
        // differs from the file, so it is refused like another palette and not removed.
        if (copy == "part")
            copyBytes = savedBytes(0).left(40);
        if (copy == "link") {
            QVERIFY(writeFileBytes(elsewhere, "another file"));
            QCOMPARE(::symlink("elsewhere.txt", encoded(copyName).constData()), 0);
        } else {
            QVERIFY(writeFileBytes(copyName, copyBytes));
        }
        QStringList entriesBefore = entriesOf(m_temporary->path());

        const Outcome outcome = saveHere(fileName, false);

        if (copy == "same") {
            // Nothing is lost with a copy of the file's very bytes: it goes without a word.
            QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
            entriesBefore.removeOne(QFileInfo(copyName).fileName());
            QCOMPARE(entriesOf(m_temporary->path()), entriesBefore);
            for (const QString &name : all)
                QCOMPARE(fileBytes(name), savedBytes(1));
        } else if (copy == "link") {
            // Only a regular file is a copy; a link is never followed, and where the save would
            // make its copy, it is in the way.
            QCOMPARE(fileBytes(elsewhere), QByteArray("another file"));
            QVERIFY(S_ISLNK(statusOf(copyName).st_mode));
            QCOMPARE(entriesOf(m_temporary->path()), entriesBefore);
            // A file with one name is replaced without needing the copy's name, so the link does
            // no harm. With two names the save goes in place and needs that very name.
            if (names == 1) {
                QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
                QCOMPARE(fileBytes(fileName), savedBytes(1));
            } else {
                QVERIFY2(outcome.ending == Ending::Refused, qPrintable(describe(outcome)));
                QVERIFY2(outcome.message.contains("\"" + copyName + "\" is in the way"),
                         qPrintable(outcome.message));
                for (const QString &name : all)
                    QCOMPARE(fileBytes(name), savedBytes(0));
            }
        } else {
            QVERIFY2(outcome.ending == Ending::Refused, qPrintable(describe(outcome)));
            // The whole message is compared because it tells the user how to get out of the
            // situation. A change of its wording in the save has to be made here as well.
            QCOMPARE(outcome.message,
                     "Cannot save \"" + fileName +
                         "\": a copy of it from an interrupted save is at \"" + copyName +
                         "\". Compare the two, keep the one you want and delete the copy, then "
                         "save again.");
            QVERIFY(!outcome.created);
            QCOMPARE(fileBytes(copyName), copyBytes);
            for (const QString &name : all)
                QCOMPARE(fileBytes(name), savedBytes(0));
            QCOMPARE(entriesOf(m_temporary->path()), entriesBefore);
        }
    }

    void shouldKeepTheOldContentWhenASaveInPlaceFails_data()
    {
        QTest::addColumn<bool>("onceWritten");
        // Old palette 0 is saved over with palette 1 and the reverse, so the same two contents
        // serve for both a growing and a shrinking file.
        QTest::addColumn<int>("oldPalette");
        QTest::newRow("interrupted once the copy is made") << false << 0;
        QTest::newRow("interrupted once a longer content is written over the old") << true << 0;
        QTest::newRow("interrupted once a shorter content is written over the old") << true << 1;
    }

    void shouldKeepTheOldContentWhenASaveInPlaceFails()
    {
        QFETCH(bool, onceWritten);
        QFETCH(int, oldPalette);
        const QByteArray oldBytes = savedBytes(oldPalette);
        const QByteArray newBytes = savedBytes(1 - oldPalette);
        const QString fileName = m_temporary->filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, oldBytes));
        // The second name makes the save go in place, the one way of saving in which the old
        // content is overwritten and has to be brought back.
        const QStringList all = addNames(fileName, 2, true);
        QCOMPARE(all.size(), 2);
        const QString copyName = copyBeside(fileName);
        const QStringList entriesBefore = entriesOf(m_temporary->path());
        const struct stat before = statusOf(fileName);
        // What every name and the copy held when the save stopped.
        QList<QByteArray> seen;
        // Reads the names in the order of all and the copy last, and the final comparison relies
        // on that order. It throws only after reading, so the reads show the state in the middle
        // of the save.
        const std::function<void()> look = [&] {
            for (const QString &name : all + QStringList{copyName})
                seen << fileBytes(name);
            throw std::runtime_error("interrupted");
        };

        QString error;
        // Called directly and not through saveHere, which has the new content fixed and does not
        // offer the third option. One of the two hooks is set and the other is empty, so the save
        // stops at exactly one point.
        try {
            replaceFileSafely(fileName, newBytes.toStdString(),
                              {false, onceWritten ? nullptr : look, onceWritten ? look : nullptr});
        } catch (const std::runtime_error &interrupted) {
            error = QString::fromStdString(interrupted.what());
        }

        // The text stays empty if the hook did not run, so this also shows that the save reached
        // the intended point.
        QCOMPARE(error, QString("interrupted"));
        // The old bytes must be back under both names in the same inode. The unchanged folder
        // listing below means that the copy is gone again too.
        for (const QString &name : all) {
            QCOMPARE(fileBytes(name), oldBytes);
            QCOMPARE(statusOf(name).st_ino, before.st_ino);
        }
        QCOMPARE(entriesOf(m_temporary->path()), entriesBefore);
        // Not yet cut to its length: the new bytes, then what is left of the old ones.
        const QByteArray written =
            onceWritten ? newBytes + oldBytes.mid(newBytes.size()) : oldBytes;
        // If the old content had 120 bytes and the new 100, the file would hold the new 100
        // followed by the last 20 old ones. With the lengths swapped, mid() is empty and it holds
        // just the new content. The copy has the complete old content in either case.
        QCOMPARE(seen, (QList<QByteArray>{written, written, oldBytes}));
    }

    void shouldRemoveOnlyItsOwnLeftovers()
    {
        NEEDS_ROOT();
        const QString folder = m_temporary->path();
        const QString fileName = folder + "/prismoda.txt";
        QVERIFY(writeFileBytes(fileName, savedBytes(0)));
        // Leftovers are named with a dot, the file's name, another dot and six letters or digits.
        // Locked, Other1, Dir123, Link12 and Pipe12 fit that, so they must be kept for their lock,
        // owner or type and not for their name.
        const QStringList kept = {
            "prismoda.txt",
            ".prismoda.txt.Locked",  // a save still running holds its lock
            ".prismoda.txt.Other1",  // another user's
            ".prismoda.txt.Dir123",  // a folder
            ".prismoda.txt.Link12",  // a link
            ".prismoda.txt.Pipe12",  // a named pipe
            ".prismoda.txt.TooLong", // not the pattern
            ".prismoda.txt.a-b_c1",  // not the pattern
            ".colours.txt.Abc123",   // another file's
            "prismoda.txt.Abc123",   // not hidden
        };
        // Then a copy beside the file and a note of its save that never got their names, and a
        // note whose copy is gone.
        const QStringList removed = {
            ".prismoda.txt.Abc123", ".prismoda.txt.000000", "..prismoda.txt.prismoda-backup.Abc123",
            "..prismoda.txt.prismoda-note.Abc123", ".prismoda.txt.prismoda-note"};
        // The ending of a name decides what is made, and what matches none of them becomes a
        // regular file. prismoda.txt already exists with its content and is passed over.
        for (const QString &name : kept + removed) {
            const QString path = folder + "/" + name;
            if (name.endsWith("Dir123"))
                QVERIFY(QDir().mkdir(path));
            else if (name.endsWith("Link12"))
                QCOMPARE(::symlink("prismoda.txt", encoded(path).constData()), 0);
            else if (name.endsWith("Pipe12"))
                QCOMPARE(::mkfifo(encoded(path).constData(), 0600), 0);
            else if (name != "prismoda.txt")
                QVERIFY(writeFileBytes(path, "left over"));
        }
        QCOMPARE(
            ::chown(encoded(folder + "/.prismoda.txt.Other1").constData(), OtherUser, OtherGroup),
            0);
        const int locked =
            ::open(encoded(folder + "/.prismoda.txt.Locked").constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(locked >= 0);
        // A flock lock belongs to the open file and not to the process. The save opens the file
        // anew and so meets this lock even though it runs in the same process. The descriptor is
        // closed only after the save.
        QCOMPARE(::flock(locked, LOCK_EX), 0);

        const Outcome outcome = saveHere(fileName, false);
        ::close(locked);

        QVERIFY2(outcome.ending == Ending::Saved, qPrintable(describe(outcome)));
        QCOMPARE(fileBytes(fileName), savedBytes(1));
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(entriesOf(folder), expected);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SafeSaveTest)
#include "tst_safesave.moc"
