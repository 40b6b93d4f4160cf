/*
 * Kills a separate program, SAVE_VICTIM, while it saves a file, and checks that the old or the new
 * content survives or can be brought back from a backup copy. One test traces the victim and kills
 * it at its first system call after it announces the save, then at the second and so on until a
 * save runs to its end. The other kills it after random delays, on several kinds of folder. The
 * victim's first write to standard output marks the start of saving: startVictim waits for it on a
 * pipe, killAtSystemCall recognises the call itself. Both tests then run a save to its end and
 * check that it clears what the kills left.
 */
#include "InterruptedSaveCopy.h"
#include "SaveTestSupport.h"
#include "ScratchMount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

constexpr int Runs = 300;
// A save in place of a file with two names syncs more often, so fewer runs take as long.
constexpr int LinkedRuns = 150;
// Fixed, so each run of the test uses the same delays; where in a save a kill lands still depends
// on the machine's timing.
constexpr quint32 Seed = 20261215;

QByteArray encoded(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

// Starts save_victim, as the user when given, and waits until it is about to save.
pid_t startVictim(const QString &fileName, bool named, bool once,
                  const std::optional<UserIdentity> &user)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const QByteArray program = SAVE_VICTIM;
    const QByteArray path = encoded(fileName);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The identity changes in the child alone, so the test keeps its rights. Status 3 stands
        // for a failed set-up, apart from the 0 and 1 that the tests read as saved and refused.
        if ((user && !becomeUser(*user)) || ::dup2(channel[1], STDOUT_FILENO) < 0)
            ::_exit(3);
        // Without once, the first null pointer ends the list early and the victim gets just the
        // path and the kind of temporary file.
        const char *arguments[] = {program.constData(), path.constData(),
                                   named ? "named" : "unnamed", once ? "once" : nullptr, nullptr};
        ::execv(program.constData(), const_cast<char *const *>(arguments));
        ::_exit(3);
    }
    ::close(channel[1]);
    // This process has closed its write end, so a victim that dies before its byte gives a hang-up
    // to poll and 0 to read. That counts as not started at once, without waiting out the 10
    // seconds.
    pollfd ready = {channel[0], POLLIN, 0};
    char byte = 0;
    const bool started =
        child > 0 && ::poll(&ready, 1, 10000) == 1 && ::read(channel[0], &byte, 1) == 1;
    ::close(channel[0]);
    // A victim that did not report is killed and reaped here, since the caller gets no process id
    // to do it with. A victim that is returned belongs to the caller, who must wait for it.
    if (child > 0 && !started) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

// Runs one save to its end; the wait status, or -1 when the victim did not start.
int saveOnce(const QString &fileName, bool named, const std::optional<UserIdentity> &user)
{
    const pid_t victim = startVictim(fileName, named, true, user);
    int status = 0;
    // Checks that look just at WIFEXITED also fail on -1, because its low seven bits are set and a
    // normal exit has them clear.
    return victim > 0 && ::waitpid(victim, &status, 0) == victim ? status : -1;
}

enum class Stop
{
    Killed,
    Ended,
    Failed
};

// Why this process may not stop a child at its system calls, or an empty text when it may:
// a container's seccomp filter or Yama's ptrace scope can forbid it, and kernels before 5.3
// cannot tell which call was entered.
QString systemCallTracingRefusal()
{
    // Tries the whole sequence on a fork of this process: the child asks to be traced, stops
    // itself, and then makes a system call at which it can be stopped.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(3);
        ::raise(SIGSTOP);
        ::getpid();
        ::_exit(0);
    }
    if (child < 0)
        return QStringLiteral("fork failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    int status = 0;
    // A child that was not allowed to be traced exits with 3 and does not stop.
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        ::waitpid(child, nullptr, 0);
        return QStringLiteral("this system does not let a test trace its own child");
    }
    QString refusal;
    // With the exit-kill option the kernel kills the child if this process ends first, so no
    // stopped child is left behind.
    if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) !=
            0 ||
        ::ptrace(PTRACE_SYSCALL, child, nullptr, 0) != 0 || ::waitpid(child, &status, 0) != child ||
        !WIFSTOPPED(status)) {
        refusal = QStringLiteral("this system does not let a test stop a child at its system calls");
    } else {
        __ptrace_syscall_info info = {};
        // The request returns the number of bytes it has to give, and -1 on a kernel that does not
        // know it.
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0)
            refusal = QStringLiteral("this kernel cannot tell which system call a child entered "
                                     "(PTRACE_GET_SYSCALL_INFO, Linux 5.3)");
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return refusal;
}

// Runs one save of the given palette under ptrace and kills it as it enters its system call
// number at, counted from the first one after it said it is about to save: the call never runs.
// Ended when the victim ended before that call.
Stop killAtSystemCall(const QString &fileName, bool named, int palette, int at)
{
    const QByteArray program = SAVE_VICTIM;
    const QByteArray path = encoded(fileName);
    const pid_t child = ::fork();
    if (child == 0) {
        // Nobody reads the victim's output here; its write just has to happen, so that it can be
        // seen as a system call. The descriptor from open closes on exec, while the copy made by
        // dup2 stays open.
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0 ||
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(3);
        const char *arguments[] = {program.constData(),         path.constData(),
                                   named ? "named" : "unnamed", "once",
                                   palette == 0 ? "0" : "1",    nullptr};
        ::execv(program.constData(), const_cast<char *const *>(arguments));
        ::_exit(3);
    }
    if (child < 0)
        return Stop::Failed;
    int status = 0;
    // A traced process stops with SIGTRAP once its exec succeeds, so this wait ends before the
    // victim's own code runs. If the exec failed, the child has exited with 3 and the result is
    // Failed.
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status) ||
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) !=
            0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return Stop::Failed;
    }
    bool saving = false;
    int calls = 0;
    // A signal the victim was stopped for, to be handed to it when it resumes; 0 for none.
    int signal = 0;
    for (;;) {
        // Lets the victim run to its next stop, which is the entry to a system call, the return
        // from one, or a signal.
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0 ||
            ::waitpid(child, &status, 0) != child)
            return Stop::Failed;
        // An end by a signal counts as Ended too; the caller then finds out from the files whether
        // the save was complete.
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return Stop::Ended;
        // Cleared on each round, or the same signal would be delivered again at every later stop.
        signal = 0;
        // The option set above adds 0x80 to the signal number at system call stops: SIGTRAP is 5,
        // so they show 0x85. Other stops are signals, which are passed on, except for a plain
        // SIGTRAP, which is dropped.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info = {};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0)
            return Stop::Failed;
        // Each call stops the victim at its entry and again at its return; counting entries alone
        // makes at a number of calls.
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        if (!saving) {
            // The announcing write is not counted itself, so the next call entered is number 0.
            saving = info.entry.nr == SYS_write && info.entry.args[0] == STDOUT_FILENO;
            continue;
        }
        // Compares before it counts: with at 2, the calls 0 and 1 run and the victim dies on
        // entering the third.
        if (calls++ == at) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return Stop::Killed;
        }
    }
}

// A missing or unreadable file gives an empty result, just like an empty one. Where the difference
// matters, the test opens the file itself.
QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists hidden entries as well, because the backup copy's name begins with a dot.
QStringList straysIn(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                 QDir::Hidden | QDir::System);
    entries.removeOne(QStringLiteral("prismoda.txt"));
    return entries;
}

} // namespace

// Kills a program in the middle of saving, again and again, and looks at what it left.
class SaveInterruptedTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_temporary;

private slots:
    void init()
    {
        // Replacing the old object deletes the previous row's folder, so nothing carries over from
        // row to row.
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
        // QTemporaryDir opens its folder to the owner alone, and one row saves as another user,
        // who must be able to pass through.
        QCOMPARE(::chmod(encoded(m_temporary->path()).constData(), 0755), 0);
    }

    void shouldLeaveEveryNameWholeOrRepairableAtEveryKillPoint_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("oldPalette");
        // Compared with what was counted at the end of the row, so a row fails when an expected
        // mix does not occur as well as when an unexpected one does.
        QTest::addColumn<bool>("mixes"); // whether some kill leaves new bytes over old ones
        // What follows each kill: a save, an Open, or another program's change and then both.
        QTest::addColumn<QString>("then");
        QTest::newRow("one name") << 1 << false << 0 << false << "save";
        QTest::newRow("one name, named temporary files") << 1 << true << 0 << false << "save";
        QTest::newRow("two names, a longer content") << 2 << false << 0 << false << "save";
        QTest::newRow("two names, a shorter content") << 2 << false << 1 << true << "save";
        QTest::newRow("two names, a longer content, opened") << 2 << false << 0 << false << "open";
        QTest::newRow("two names, a shorter content, opened") << 2 << false << 1 << true << "open";
        QTest::newRow("two names, changed by another program")
            << 2 << false << 1 << true << "changed";
    }

    // Kills one save at each of its system calls in turn, each time from the same start.
    void shouldLeaveEveryNameWholeOrRepairableAtEveryKillPoint()
    {
        QFETCH(int, names);
        if (const QString refusal = systemCallTracingRefusal(); !refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        QFETCH(bool, named);
        QFETCH(int, oldPalette);
        QFETCH(bool, mixes);
        QFETCH(QString, then);
        // Palettes are 0 and 1, so 1 - oldPalette is the other one. With oldPalette 1 the killed
        // save writes palette 0, and the save after it writes palette 1, which is the old content
        // again.
        const QByteArray oldBytes = savedBytes(oldPalette);
        const QByteArray newBytes = savedBytes(1 - oldPalette);
        // What the save after each kill writes: the victim's own, whatever the killed one wrote.
        const QByteArray nextBytes = savedBytes(1);
        const QString folder = m_temporary->filePath("saves");
        const QString fileName = folder + "/prismoda.txt";
        // A hard link in another folder, so it does not appear among the strays of the first one.
        const QString secondFile = m_temporary->filePath("display/prismoda.txt");
        const QString copy = folder + "/.prismoda.txt.prismoda-backup";
        QStringList all = {fileName};
        if (names == 2)
            all << secondFile;

        int points = 0, repairable = 0, copiesLeft = 0, refusals = 0;
        // Has no upper limit: each round lets one more call through, and the loop ends when the
        // victim finishes before reaching call number at.
        for (int at = 0;; ++at) {
            const QString point = QString::number(at);
            // Everything is built anew, the second name included, so that each save starts from
            // the same state and its calls come in a comparable order.
            QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
            QVERIFY(QDir().mkpath(m_temporary->filePath("display")));
            QFile::remove(secondFile);
            {
                QFile file(fileName);
                QVERIFY(file.open(QIODevice::WriteOnly));
                QCOMPARE(file.write(oldBytes), oldBytes.size());
            }
            if (names == 2)
                QCOMPARE(::link(encoded(fileName).constData(), encoded(secondFile).constData()), 0);

            const Stop stop = killAtSystemCall(fileName, named, 1 - oldPalette, at);
            QVERIFY2(stop != Stop::Failed, qPrintable(point));
            // No kill happened, so this is a complete save: every name must show the new bytes and
            // nothing may be left beside the file.
            if (stop == Stop::Ended) {
                for (const QString &name : all)
                    QCOMPARE(bytesOf(name), newBytes);
                QCOMPARE(straysIn(folder), QStringList());
                break;
            }
            ++points;

            const bool copyLeft = QFileInfo::exists(copy);
            // A copy under its name is always whole.
            if (copyLeft) {
                ++copiesLeft;
                QVERIFY2(bytesOf(copy) == oldBytes, qPrintable(point));
            }
            const QByteArray bytes = bytesOf(fileName);
            for (const QString &name : all) {
                QVERIFY2(!bytesOf(name).isEmpty(), qPrintable(name + " empty at " + point));
                // The names must agree after a kill too, whichever content they hold.
                QVERIFY2(bytesOf(name) == bytes, qPrintable(point));
            }
            // Neither content is whole, so the old bytes must be available from the copy, which
            // was compared with them above.
            if (bytes != oldBytes && bytes != newBytes) {
                QVERIFY2(copyLeft, qPrintable("neither whole nor repairable at " + point));
                ++repairable;
            }

            // Without a copy there is nothing to restore, and such a kill point goes straight on
            // to the next save.
            if (then == "open" && copyLeft) {
                // The old bytes come back by themselves, and neither the copy nor its note stays.
                QVERIFY2(restoreOwnInterruptedSave(fileName), qPrintable(point));
                for (const QString &name : all)
                    QVERIFY2(bytesOf(name) == oldBytes, qPrintable(name + " at " + point));
                // Half-made temporary ones are for the next save to clear.
                const QStringList left =
                    straysIn(folder).filter(QRegularExpression("^\\.prismoda\\.txt\\."));
                QVERIFY2(left.isEmpty(), qPrintable(left.join(", ") + " at " + point));
            }
            if (then == "changed" && copyLeft) {
                // Whatever another program put there, the copy is no longer the program's own
                // to settle: it is named, and nothing is touched.
                const QByteArray changed = bytes + "changed\n";
                {
                    // Writing to the existing file keeps its inode, so the second name shows the
                    // change as well.
                    QFile file(fileName);
                    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    QCOMPARE(file.write(changed), changed.size());
                }
                ++refusals;
                QVERIFY2(!restoreOwnInterruptedSave(fileName), qPrintable(point));
                // Exit status 1 means the save was refused. The two checks after it make sure that
                // neither the changed file nor the copy was touched.
                const int refused = saveOnce(fileName, named, {});
                QVERIFY2(WIFEXITED(refused) && WEXITSTATUS(refused) == 1, qPrintable(point));
                QCOMPARE(bytesOf(fileName), changed);
                QCOMPARE(bytesOf(copy), oldBytes);
                // With the copy gone nothing stands in the way any more, so the save below must
                // succeed in this case as well.
                QVERIFY(QFile::remove(copy));
            }
            // Runs after each kill, whatever came between: it must exit with 0, bring every name
            // to the new content and clear temporary files and copy.
            const int status = saveOnce(fileName, named, {});
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(point));
            for (const QString &name : all)
                QVERIFY2(bytesOf(name) == nextBytes, qPrintable(name + " at " + point));
            QVERIFY2(straysIn(folder).isEmpty(),
                     qPrintable(straysIn(folder).join(", ") + " at " + point));
            struct stat status0;
            QCOMPARE(::stat(encoded(fileName).constData(), &status0), 0);
            // The save must not break the link: with two names the count stays 2, which would drop
            // to 1 if one name got a file of its own.
            QCOMPARE(status0.st_nlink, nlink_t(names));
        }

        qInfo("%d kill points: %d left a mix that the copy repairs, %d left the copy, %d of "
              "those changed by another program stopped the next save",
              points, repairable, copiesLeft, refusals);
        // Guards against a row that passes because the victim ended almost at once and hardly
        // anything was tested.
        QVERIFY(points > 10);
        // These compare in both directions. Refusals must occur in the row for another program's
        // change and nowhere else, and copies must be left with two names and not with one.
        QCOMPARE(refusals > 0, then == "changed");
        QCOMPARE(repairable > 0, mixes);
        QCOMPARE(copiesLeft > 0, names == 2);
    }

    void shouldLeaveTheOldOrTheNewFileWhenKilled_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("secondName"); // in another folder
        QTest::newRow("folder") << "folder" << false << false;
        QTest::newRow("folder, named temporary files") << "folder" << true << false;
        QTest::newRow("read-only folder, writable file") << "read-only folder" << false << false;
        QTest::newRow("tmpfs") << "tmpfs" << false << false;
        QTest::newRow("folder, a second name") << "folder" << false << true;
    }

    void shouldLeaveTheOldOrTheNewFileWhenKilled()
    {
        QFETCH(QString, place);
        QFETCH(bool, named);
        QFETCH(bool, secondName);
        if (::geteuid() != 0)
            QSKIP("needs root to mount a tmpfs and to save as another user");
        const QString folder = m_temporary->filePath("saves");
        // Released when the test function returns, and so before init replaces m_temporary, whose
        // folder contains the mount point.
        std::unique_ptr<ScratchFileSystem> scratch;
        if (place == "tmpfs") {
            if (!privateMountsAvailable())
                QSKIP(qPrintable(privateMountsRefusal()));
            scratch = std::make_unique<ScratchFileSystem>(folder, 1024);
            QVERIFY(scratch->isMounted());
        } else {
            QVERIFY(QDir().mkpath(folder));
        }
        const QString fileName = folder + "/prismoda.txt";
        const QByteArray old = savedBytes(0);
        const QByteArray saved = savedBytes(1);
        {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        const QString secondFile = m_temporary->filePath("display/prismoda.txt");
        const QString copy = folder + "/.prismoda.txt.prismoda-backup";
        if (secondName) {
            QVERIFY(QDir().mkpath(m_temporary->filePath("display")));
            QCOMPARE(::link(encoded(fileName).constData(), encoded(secondFile).constData()), 0);
        }
        const int runs = secondName ? LinkedRuns : Runs;
        std::optional<UserIdentity> user;
        const bool writable = place != "read-only folder";
        if (!writable) {
            // Root passes any folder's mode, so the saver is another user.
            QCOMPARE(::chmod(encoded(folder).constData(), 0755), 0);
            // The folder stays root's, so this user can write the file but cannot create another
            // one beside it.
            QCOMPARE(::chown(encoded(fileName).constData(), OtherUser, OtherGroup), 0);
            user = UserIdentity{OtherUser, OtherGroup, {}};
        }

        // The delays run from 1000 up to, but not including, 30000 microseconds, which is 1 to
        // just under 30 milliseconds.
        QRandomGenerator random(Seed);
        // Each run adds to exactly one counter of its kind: olds, news, recovered or lost with a
        // second name; olds, news, empties, partials or missing without one. Strays and copies are
        // counted in addition.
        int olds = 0, news = 0, empties = 0, partials = 0, missing = 0;
        int runsWithStrays = 0;
        int recovered = 0, lost = 0, copiesLeft = 0;
        // The file is not put back between runs, so each victim starts from what the previous kill
        // left, including temporary files or a copy.
        for (int run = 0; run < runs; ++run) {
            const pid_t victim = startVictim(fileName, named, false, user);
            QVERIFY2(victim > 0, "the victim did not start");
            ::usleep(useconds_t(random.bounded(1000, 30000)));
            ::kill(victim, SIGKILL);
            ::waitpid(victim, nullptr, 0);

            if (secondName) {
                // Both names are one inode; where it holds no whole palette, the copy must.
                const QByteArray bytes = bytesOf(fileName);
                QCOMPARE(bytesOf(secondFile), bytes);
                // The file is judged first, and the copy matters just where the file holds neither
                // palette. Such a run counts as recovered if the copy holds either one whole, and
                // as lost otherwise.
                const bool copyLeft = QFileInfo::exists(copy);
                if (bytes == old)
                    ++olds;
                else if (bytes == saved)
                    ++news;
                else if (copyLeft && QByteArrayList{old, saved}.contains(bytesOf(copy)))
                    ++recovered;
                else
                    ++lost;
                // Left for the next save, which settles it by itself.
                if (copyLeft)
                    ++copiesLeft;
                continue;
            }

            QFile file(fileName);
            // Opened here and not through bytesOf, to tell a missing file from an empty one.
            if (!file.open(QIODevice::ReadOnly)) {
                ++missing;
                continue;
            }
            const QByteArray bytes = file.readAll();
            if (bytes.isEmpty())
                ++empties;
            else if (bytes == old)
                ++olds;
            else if (bytes == saved)
                ++news;
            else
                ++partials;
            // Temporary files are allowed after a kill, so they are just counted here; they must
            // be gone after the save that runs to its end.
            if (!straysIn(folder).isEmpty())
                ++runsWithStrays;
        }

        if (secondName) {
            // The copy the last kill left is the program's own: the save goes through without
            // a question and leaves no copy.
            const bool lastLeftCopy = QFileInfo::exists(copy);
            const int status = saveOnce(fileName, named, user);
            QVERIFY2(status != -1, "the victim did not start");
            const QStringList strays = straysIn(folder);

            qInfo("%s: %d kills (seed %u): %d old, %d new, %d recovered from the copy, %d lost; "
                  "%d left the copy, %s; %lld left temporary files after the last save",
                  qPrintable(place + ", a second name"), runs, Seed, olds, news, recovered, lost,
                  copiesLeft,
                  lastLeftCopy ? "the last one before a save that went through"
                               : "none was left at the end",
                  qlonglong(strays.size()));

            // A single run without a whole palette in the file or in the copy fails the test. The
            // two checks after it make sure that kills were seen with both contents.
            QCOMPARE(lost, 0);
            QVERIFY(olds > 0);
            QVERIFY(news > 0);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
            QCOMPARE(strays, QStringList());
            QCOMPARE(bytesOf(fileName), saved);
            QCOMPARE(bytesOf(secondFile), saved);
            struct stat first, second;
            QCOMPARE(::stat(encoded(fileName).constData(), &first), 0);
            QCOMPARE(::stat(encoded(secondFile).constData(), &second), 0);
            // One inode with a link count of 2 shows that the last save kept both names on the
            // same file.
            QCOMPARE(first.st_ino, second.st_ino);
            QCOMPARE(first.st_nlink, nlink_t(2));
            return;
        }

        // One save that runs to its end clears what the killed ones left.
        const int status = saveOnce(fileName, named, user);
        QVERIFY2(status != -1, "the victim did not start");
        const QStringList strays = straysIn(folder);

        qInfo("%s: %d kills (seed %u): %d old, %d new, %d empty, %d partial, %d missing; "
              "%d left temporary files until the next save, %lld left after it",
              qPrintable(place + (named ? ", named temporary files" : "")), Runs, Seed, olds, news,
              empties, partials, missing, runsWithStrays, qlonglong(strays.size()));

        QCOMPARE(empties, 0);
        QCOMPARE(partials, 0);
        QCOMPARE(missing, 0);
        QCOMPARE(strays, QStringList());
        QVERIFY(WIFEXITED(status));
        if (writable) {
            // Both files turn up, so saves did run to their end between the kills.
            QVERIFY(olds > 0);
            QVERIFY(news > 0);
            QCOMPARE(WEXITSTATUS(status), 0);
        } else {
            // No save can succeed in this folder, so every run must find the old bytes, and the
            // last save must report its refusal and not write over the file in place.
            QCOMPARE(olds, Runs);
            QCOMPARE(WEXITSTATUS(status), 1); // refused
        }
    }
};

int main(int argc, char *argv[])
{
    // A new mount namespace can only be entered while the process has a single thread.
    enterPrivateMountNamespace();
    QCoreApplication application(argc, argv);
    SaveInterruptedTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saveinterrupted.moc"
