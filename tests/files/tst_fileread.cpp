/*
 * Checks reading a file under a size bound, through readFileAt in one call and through
 * ReadableFile in steps of open, read, readAll and readAt. A case prepares a path with place, in a
 * temporary folder that init renews, then compares the bytes read, or the refusal's cause, error
 * and reason, with what it expects. Going in steps lets a test open a file, append to it and only
 * then read, which shows how the bound holds when the size seen at opening is out of date. Other
 * tests cancel through the progress function or read at chosen offsets.
 */
#include "FileRead.h"
#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is put at the path that is read.
enum class Node
{
    Regular,
    Link,
    Missing,
    Folder,
    Fifo,
    Device,
    Socket,
    // A regular file with its permission bits cleared; root can still read it, so the test skips
    // this row for root.
    Unreadable,
};

// Bytes that differ from piece to piece, so that a piece read twice or left out shows.
QByteArray patternOf(qint64 size)
{
    QByteArray bytes(size, '\0');
    // The step of 7 walks through all 26 letters before repeating, and i / 65536 shifts the walk
    // by one more letter in each 64 KiB. Bytes 0, 1 and 2 are a, h and o; byte 65536 is j, since
    // (458752 + 1) % 26 is 9.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7 + i / 65536) % 26);
    return bytes;
}

std::string asString(const QByteArray &bytes)
{
    return bytes.toStdString();
}

// Makes a file grow while a ReadableFile already has it open. The QFile closes on return and so
// flushes its buffer, which lets a read after the call find the new bytes.
bool appendTo(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size();
}

bool writeTo(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(Node)
Q_DECLARE_METATYPE(FileRefusal::Cause)

class FileReadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temporary;

    QString pathOf(const QString &name) const { return m_temporary->filePath(name); }

    // Puts the node at the path and returns the path, empty where it cannot be made.
    QString place(Node node, const QByteArray &bytes)
    {
        const QString fileName = pathOf(QStringLiteral("file"));
        switch (node) {
        case Node::Regular:
            return writeTo(fileName, bytes) ? fileName : QString();
        // The bytes go into a second file and the returned path is a symbolic link to it, so the
        // reader has to follow the link.
        case Node::Link: {
            const QString target = pathOf(QStringLiteral("target"));
            return writeTo(target, bytes) && QFile::link(target, fileName) ? fileName : QString();
        }
        case Node::Missing:
            return fileName;
        case Node::Folder:
            return QDir().mkpath(fileName) ? fileName : QString();
        // No writer is attached, so a plain blocking open for reading would wait for one instead
        // of giving a refusal.
        case Node::Fifo:
            return ::mkfifo(QFile::encodeName(fileName).constData(), 0600) == 0 ? fileName
                                                                                : QString();
        case Node::Device:
            return QStringLiteral("/dev/null");
        case Node::Socket:
            return makeSocketAt(fileName) ? fileName : QString();
        // The bytes go in before the permissions are cleared, because afterwards an ordinary user
        // could not open the file for writing.
        case Node::Unreadable:
            return writeTo(fileName, bytes) && QFile::setPermissions(fileName, {}) ? fileName
                                                                                   : QString();
        }
        return {};
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. Assigning the
    // new folder destroys the previous QTemporaryDir, which removes its files, so place can use
    // the same names every time.
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
    }

    // In rows with read set to true, cause, error and reason are fillers: the test returns before
    // it compares them. In refused rows error is an errno value for Cause::System and 0 for the
    // other causes.
    void shouldReadOnlyARegularFileWithinTheBound_data()
    {
        QTest::addColumn<Node>("node");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("bound");
        // The bytes read, or the refusal.
        QTest::addColumn<bool>("read");
        QTest::addColumn<FileRefusal::Cause>("cause");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");

        using Cause = FileRefusal::Cause;
        const QByteArray text = "[Icon Theme]\nDirectories=a,b\n";
        const QByteArray sixteen = "0123456789abcdef";
        QTest::newRow("regular file")
            << Node::Regular << text << qint64(1024) << true << Cause::System << 0 << QString();
        QTest::newRow("empty file") << Node::Regular << QByteArray() << qint64(1024) << true
                                    << Cause::System << 0 << QString();
        // The bound is inclusive: 16 bytes pass with a bound of 16, and the 17 of the next row are
        // TooLarge.
        QTest::newRow("exactly at the bound")
            << Node::Regular << sixteen << qint64(16) << true << Cause::System << 0 << QString();
        QTest::newRow("one byte over the bound") << Node::Regular << sixteen + 'g' << qint64(16)
                                                 << false << Cause::TooLarge << 0 << QString();
        // 307207 bytes are four full blocks of 64 KiB and part of a fifth, so the comparison with
        // the pattern crosses several block borders.
        QTest::newRow("many pieces, no bound")
            << Node::Regular << patternOf(300 * 1024 + 7) << NoSizeBound << true << Cause::System
            << 0 << QString();
        QTest::newRow("link to a regular file")
            << Node::Link << text << qint64(1024) << true << Cause::System << 0 << QString();
        QTest::newRow("missing file") << Node::Missing << QByteArray() << qint64(1024) << false
                                      << Cause::System << ENOENT << qt_error_string(ENOENT);
        QTest::newRow("folder") << Node::Folder << QByteArray() << qint64(1024) << false
                                << Cause::NotRegular << 0
                                << QStringLiteral("It is a folder, not a file.");
        QTest::newRow("FIFO with no writer")
            << Node::Fifo << QByteArray() << qint64(1024) << false << Cause::NotRegular << 0
            << QStringLiteral("It is not a regular file but a FIFO.");
        QTest::newRow("device") << Node::Device << QByteArray() << qint64(1024) << false
                                << Cause::NotRegular << 0
                                << QStringLiteral("It is not a regular file but a device.");
        QTest::newRow("socket") << Node::Socket << QByteArray() << qint64(1024) << false
                                << Cause::NotRegular << 0
                                << QStringLiteral("It is not a regular file but a socket.");
        QTest::newRow("unreadable file") << Node::Unreadable << text << qint64(1024) << false
                                         << Cause::System << EACCES << qt_error_string(EACCES);
    }

    void shouldReadOnlyARegularFileWithinTheBound()
    {
        QFETCH(Node, node);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, bound);
        QFETCH(bool, read);
        QFETCH(FileRefusal::Cause, cause);
        QFETCH(int, error);
        QFETCH(QString, reason);
        if (node == Node::Unreadable && ::geteuid() == 0)
            QSKIP("File modes do not keep root from reading");
        const QString fileName = place(node, bytes);
        QVERIFY2(!fileName.isEmpty(), "the file to read could not be made");

        // Starts with a cause and an error that no row expects, so a refused read that leaves the
        // refusal untouched fails the comparisons below.
        FileRefusal refusal{FileRefusal::Cause::Cancelled, -1, 0};
        const std::optional<std::string> result = readFileAt(fileName, bound, &refusal);

        QCOMPARE(result.has_value(), read);
        if (read) {
            QVERIFY(*result == asString(bytes));
            return;
        }
        QCOMPARE(refusal.cause, cause);
        QCOMPARE(refusal.error, error);
        QCOMPARE(refusal.reason(), reason);
    }

    // Each call must give the full 204800 bytes as total and a larger count than the call before,
    // and the last count must be the whole size. A further call for the empty read at the end
    // would repeat 204800 and break the strict growth.
    void shouldTellTheProgressOfEveryPieceButTheEnd()
    {
        const QByteArray bytes = patternOf(200 * 1024);
        const QString fileName = place(Node::Regular, bytes);
        QVERIFY(!fileName.isEmpty());

        std::vector<std::pair<qint64, qint64>> told;
        const auto result =
            readFileAt(fileName, NoSizeBound, nullptr, [&](qint64 done, qint64 total) {
                told.emplace_back(done, total);
                return true;
            });

        QVERIFY(result && *result == asString(bytes));
        QVERIFY(told.size() > 1);
        for (std::size_t i = 0; i < told.size(); ++i) {
            QCOMPARE(told[i].second, qint64(bytes.size()));
            if (i > 0)
                QVERIFY(told[i].first > told[i - 1].first);
        }
        QCOMPARE(told.back().first, qint64(bytes.size()));
    }

    void shouldStopWhenTheProgressCancels()
    {
        const QString fileName = place(Node::Regular, patternOf(200 * 1024));
        QVERIFY(!fileName.isEmpty());

        int calls = 0;
        FileRefusal refusal;
        const auto result = readFileAt(fileName, NoSizeBound, &refusal, [&](qint64 done, qint64) {
            ++calls;
            // Lets the first piece pass and stops at the second. With pieces of 64 KiB the counts
            // are 65536, which is below 102400, and then 131072, which is not. The 2 calls
            // expected below depend on a piece size from 50 KiB to just under 100 KiB.
            return done < 100 * 1024;
        });

        QVERIFY(!result);
        QCOMPARE(refusal.cause, FileRefusal::Cause::Cancelled);
        QVERIFY(refusal.reason().isEmpty());
        QCOMPARE(calls, 2);
    }

    // fstat saw the file within the bound, and it grew before it was read.
    void shouldRefuseAFileThatGrewPastTheBound()
    {
        constexpr qint64 Bound = 100 * 1024;
        const QString fileName = place(Node::Regular, patternOf(Bound));
        QVERIFY(!fileName.isEmpty());
        std::optional<ReadableFile> file = ReadableFile::open(fileName, Bound);
        QVERIFY(file);
        // The size found at opening is exactly at the bound, so open accepts the file; the append
        // then makes it 106496 bytes long.
        QCOMPARE(file->size(), Bound);
        QVERIFY(appendTo(fileName, QByteArray(4096, 'z')));

        FileRefusal refusal;
        QVERIFY(!file->readAll(&refusal));
        QCOMPARE(refusal.cause, FileRefusal::Cause::TooLarge);
    }

    // After the append the file holds 5096 bytes and the buffer could take them all, yet the reads
    // must add up to 1001. That one extra byte is enough to tell a file that is too long from one
    // that ends at the bound.
    void shouldReadNoMoreThanOneByteOverTheBound()
    {
        constexpr qint64 Bound = 1000;
        const QString fileName = place(Node::Regular, patternOf(Bound));
        QVERIFY(!fileName.isEmpty());
        std::optional<ReadableFile> file = ReadableFile::open(fileName, Bound);
        QVERIFY(file);
        QVERIFY(appendTo(fileName, QByteArray(4096, 'z')));

        std::vector<char> buffer(8192);
        qint64 total = 0;
        // count starts at 1 only to enter the loop. It is added after each turn, so the closing 0
        // changes nothing, and a negative count ends the test before it can be added.
        for (std::ptrdiff_t count = 1; count > 0; total += count) {
            count = file->read(buffer.data(), buffer.size());
            QVERIFY(count >= 0);
        }
        QCOMPARE(total, Bound + 1);
    }

    // Going by the 71680 bytes seen at opening would lose the last five; without a bound the read
    // has to go on to the real end at 71685.
    void shouldReadAllOfAFileThatGrewWithoutABound()
    {
        const QByteArray first = patternOf(70 * 1024);
        const QString fileName = place(Node::Regular, first);
        QVERIFY(!fileName.isEmpty());
        std::optional<ReadableFile> file = ReadableFile::open(fileName, NoSizeBound);
        QVERIFY(file);
        QVERIFY(appendTo(fileName, "grown"));

        const auto result = file->readAll();
        QVERIFY(result && *result == asString(first + "grown"));
    }

    // The size alone refuses it: not a byte is read.
    void shouldRefuseAFileOverTheBoundWhenOpeningIt()
    {
        const QString fileName = place(Node::Regular, QByteArray(64, 'x'));
        QVERIFY(!fileName.isEmpty());

        FileRefusal refusal;
        QVERIFY(!ReadableFile::open(fileName, 63, &refusal));
        QCOMPARE(refusal.cause, FileRefusal::Cause::TooLarge);
        QVERIFY(ReadableFile::open(fileName, 64));
    }

    // Each piece from where it is asked for, whatever read() and readAt() read before it.
    void shouldReadAtAnyOffsetWithinTheBound_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("start") << qint64(0) << qint64(100) << qint64(100);
        QTest::newRow("middle, past a piece of read()")
            << qint64(70000) << qint64(5000) << qint64(5000);
        // Only 10 bytes are left from 99990 to the end of the 100000, so a short count is the
        // expected answer, not an error.
        QTest::newRow("over the end") << qint64(99990) << qint64(100) << qint64(10);
        QTest::newRow("at the end") << qint64(100000) << qint64(100) << qint64(0);
        QTest::newRow("past the end") << qint64(200000) << qint64(100) << qint64(0);
    }

    void shouldReadAtAnyOffsetWithinTheBound()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        QFETCH(qint64, expected);
        const QByteArray bytes = patternOf(100000);
        const QString fileName = place(Node::Regular, bytes);
        QVERIFY(!fileName.isEmpty());
        std::optional<ReadableFile> file = ReadableFile::open(fileName, NoSizeBound);
        QVERIFY(file);
        // Moves the position of read() to 64 first, so the test can show that readAt neither
        // starts from it nor shifts it.
        std::vector<char> head(64);
        QCOMPARE(file->read(head.data(), head.size()), std::ptrdiff_t(64));

        std::vector<char> buffer(std::size_t(size), '#');
        QCOMPARE(file->readAt(offset, buffer.data(), buffer.size()), std::ptrdiff_t(expected));
        QCOMPARE(QByteArray(buffer.data(), expected), bytes.mid(offset, expected));
        // read() goes on where it was.
        QCOMPARE(file->read(head.data(), head.size()), std::ptrdiff_t(64));
        QCOMPARE(QByteArray(head.data(), 64), bytes.mid(64, 64));
    }

    // readAt stops at the bound itself, while read() goes one byte further: from 990 it gives 10
    // bytes and from 1000 none, although the file now has 5096.
    void shouldReadAtNothingPastTheBoundOfAFileThatGrew()
    {
        constexpr qint64 Bound = 1000;
        const QString fileName = place(Node::Regular, patternOf(Bound));
        QVERIFY(!fileName.isEmpty());
        std::optional<ReadableFile> file = ReadableFile::open(fileName, Bound);
        QVERIFY(file);
        QVERIFY(appendTo(fileName, QByteArray(4096, 'z')));

        std::vector<char> buffer(8192);
        QCOMPARE(file->readAt(990, buffer.data(), buffer.size()), std::ptrdiff_t(10));
        QCOMPARE(file->readAt(Bound, buffer.data(), buffer.size()), std::ptrdiff_t(0));
        // Cleared so that an EINVAL left by an earlier call cannot satisfy the check below.
        errno = 0;
        QCOMPARE(file->readAt(-1, buffer.data(), buffer.size()), std::ptrdiff_t(-1));
        QCOMPARE(errno, EINVAL);
    }
};

QTEST_GUILESS_MAIN(FileReadTest)
#include "tst_fileread.moc"
