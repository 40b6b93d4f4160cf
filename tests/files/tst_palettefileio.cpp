/*
 * Checks saving a palette to a path and reading one back, with real files, links, FIFOs, sockets
 * and device nodes in a temporary folder that init renews for each case. The save tests start from
 * an old file or an obstacle, run savePaletteFileAt or replaceFileSafely, then look at what is
 * left at the path or in the folder, so a half-done save or a stray file shows. The read tests use
 * readPaletteFileAt for paths and readPaletteColors for a QBuffer, whose position tells how far
 * the reading went. In the FIFO cases a FifoWatch tells whether the pipe was opened.
 */
#include "FifoWatch.h"
#include "PaletteFile.h"
#include "PaletteFileIo.h"
#include "PaletteTestSupport.h"
#include "SaveFaultInjection.h"
#include "SpecialFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

#include <sys/sysmacros.h>
#include <unistd.h>

using namespace prismoda;

namespace {

// Gives each slot its own colour, with red, green and blue following different rules, so swapped
// slots or channels change the result. Slot 2 is {22, 253, 2}. The red of i * 11 fits a byte up to
// an index of 23, where it is 253.
Palette sampleAt()
{
    PaletteColors colors;
    for (int i = 0; i < SlotCount; ++i)
        colors[std::size_t(i)] = Rgb{std::uint8_t(i * 11), std::uint8_t(255 - i), std::uint8_t(i)};
    Palette palette;
    palette.LoadAll(colors);
    return palette;
}

// What opening and saving say of each kind of file that is not a regular one.
const QString FolderReason = QStringLiteral("It is a folder, not a file.");
const QString FifoReason = QStringLiteral("It is not a regular file but a FIFO.");
const QString DeviceReason = QStringLiteral("It is not a regular file but a device.");
const QString SocketReason = QStringLiteral("It is not a regular file but a socket.");

// Hidden entries are listed too, so a leftover file whose name starts with a dot is noticed.
// FIFOs, sockets and device nodes are not: on Unix QDir shows them only with QDir::System, which
// the test that needs them adds in its own listing.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class PaletteFileIoTest : public QObject
{
    Q_OBJECT

private:
    // Null until init has run, and folder() relies on that order. Replacing it removes the former
    // folder with its content, so no case sees the files of another.
    std::unique_ptr<QTemporaryDir> m_temporary;
    QTemporaryDir &folder() { return *m_temporary; }

private slots:
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
    }

    void shouldSaveExactlyTheFileText()
    {
        const QString fileName = folder().filePath("prismoda.txt");
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x')); // longer than the palette: must not leave a tail
        // Writes out the buffered bytes, so the file really is 5000 bytes long when the save
        // begins.
        old.close();

        savePaletteFileAt(fileName, sampleAt());
        QFile saved(fileName);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(formatPaletteFile(sampleAt())));
        QCOMPARE(entriesOf(folder().path()), QStringList{"prismoda.txt"});
    }

    void shouldReplaceNothingWhenInterruptedBeforeWriting()
    {
        const QString fileName = folder().filePath("prismoda.txt");
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        bool created = false;
        // The hook runs in the middle of the save and throws to break it off there. The 3 bytes of
        // "old" must still be in place at that moment. By default a failed QCOMPARE returns from
        // the lambda without throwing, and then the check for the exception fails as well.
        const SaveFaultInjection interrupted{false, [&] {
                                                 created = true;
                                                 QCOMPARE(QFile(fileName).size(),
                                                          3); // nothing replaced yet
                                                 throw std::runtime_error("interrupted");
                                             }};
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            replaceFileSafely(fileName, formatPaletteFile(sampleAt()), interrupted));
        QVERIFY(created);
        QFile kept(fileName);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        // Whatever the save had made next to the file before the hook ran has to be gone after the
        // exception.
        QCOMPARE(entriesOf(folder().path()), QStringList{"prismoda.txt"});
    }

    void shouldNameTheFileWhenItCannotBeCreated_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("makeFolder");
        QTest::newRow("a folder is in the way") << "prismoda.txt" << true;
        QTest::newRow("missing folder") << "missing/prismoda.txt" << false;
    }

    void shouldNameTheFileWhenItCannotBeCreated()
    {
        QFETCH(QString, relative);
        QFETCH(bool, makeFolder);
        const QString fileName = folder().filePath(relative);
        // makeFolder serves twice. Here it puts a folder at the very path to be saved; at the end
        // it is the expected answer of isDir, so the folder in the way must still stand, and in
        // the other row none may have appeared at that path.
        if (makeFolder)
            QVERIFY(QDir().mkpath(fileName));

        try {
            savePaletteFileAt(fileName, sampleAt());
            QFAIL("saving succeeded");
        } catch (const SaveError &error) {
            QVERIFY2(
                QString::fromStdString(error.what()).contains(QDir::toNativeSeparators(fileName)),
                error.what());
        }
        QCOMPARE(QFileInfo(fileName).isDir(), makeFolder);
    }

    void shouldSkipAFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing") << "nothing-here.txt";
        QTest::newRow("a folder") << ".";
    }

    void shouldSkipAFileThatCannotBeOpened()
    {
        QFETCH(QString, relative);
        QString whyNot;
        QVERIFY(!readPaletteFileAt(folder().filePath(relative), &whyNot));
        QVERIFY(!whyNot.isEmpty());
    }

    // Without the check a FIFO blocks the open until a writer comes: the watch then writes a
    // palette, so the old behaviour shows as a palette read instead of a hang. A link to
    // /dev/zero would read for ever; the test's TIMEOUT turns that into a failure.
    void shouldReadOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("target"); // what prismoda.txt is, or what it links to
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("reason"); // empty: read

        QTest::newRow("FIFO") << "fifo" << false << FifoReason;
        QTest::newRow("link to a FIFO") << "fifo" << true << FifoReason;
        QTest::newRow("link to /dev/zero") << "/dev/zero" << true << DeviceReason;
        QTest::newRow("link to /dev/null") << "/dev/null" << true << DeviceReason;
        QTest::newRow("socket") << "socket" << false << SocketReason;
        QTest::newRow("link to a socket") << "socket" << true << SocketReason;
        QTest::newRow("link to a folder") << "folder" << true << FolderReason;
        QTest::newRow("regular file") << "file" << false << QString();
        QTest::newRow("link to a regular file") << "file" << true << QString();
        QTest::newRow("link to a link to a regular file") << "link" << true << QString();
    }

    void shouldReadOnlyRegularFiles()
    {
        QFETCH(QString, target);
        QFETCH(bool, linked);
        QFETCH(QString, reason);

        const QString fileName = folder().filePath("prismoda.txt");
        const QString made = linked ? folder().filePath("target") : fileName;
        const std::string text = formatPaletteFile(sampleAt());
        std::optional<FifoWatch> fifo;
        if (target == "fifo") {
            fifo.emplace(made, QByteArray::fromStdString(text));
            QVERIFY(fifo->isMade());
        } else if (target == "socket") {
            QVERIFY(makeSocketAt(made));
        } else if (target == "folder") {
            QVERIFY(QDir().mkpath(made));
        } else if (target == "file" || target == "link") {
            QFile file(folder().filePath("file.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text.data(), qint64(text.size())), qint64(text.size()));
            if (target == "link")
                QVERIFY(QFile::link(folder().filePath("file.txt"), folder().filePath("middle")));
            // For the row "link" the chain becomes prismoda.txt, target, middle, file.txt. For a
            // linked "file" it is prismoda.txt, target, file.txt, and without a link file.txt is
            // renamed to prismoda.txt itself.
            const QString real = folder().filePath(target == "link" ? "middle" : "file.txt");
            // The QFile above is still open here. Linking or renaming does not disturb it, and
            // leaving this block closes it, which flushes the text before the palette is read.
            QVERIFY(linked ? QFile::link(real, made) : QFile::rename(real, made));
        }
        // A target that starts with a slash is one of the system's own devices and is linked to
        // directly; nothing was made in the folder for it.
        if (linked)
            QVERIFY(QFile::link(target.startsWith('/') ? target : made, fileName));

        QString whyNot;
        const auto colors = readPaletteFileAt(fileName, &whyNot);

        // Asked before the colours are compared, so a FIFO that was opened is reported as such and
        // not as an unexpected palette.
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        if (reason.isEmpty()) {
            QCOMPARE(colors, std::optional<PaletteColors>(sampleAt().colors()));
            QVERIFY(whyNot.isEmpty());
        } else {
            QVERIFY(!colors);
            QCOMPARE(whyNot, reason);
        }
    }

    // Open and Save give the same reason for the same kind of file, met directly or through a
    // link; saving also names where the link leads.
    void shouldRefuseEachKindOfFileInTheSameWordsWhenOpeningAndSaving_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("reason");

        QTest::newRow("folder") << "folder" << false << FolderReason;
        QTest::newRow("link to a folder") << "folder" << true << FolderReason;
        QTest::newRow("FIFO") << "fifo" << false << FifoReason;
        QTest::newRow("link to a FIFO") << "fifo" << true << FifoReason;
        QTest::newRow("character device") << "character" << false << DeviceReason;
        QTest::newRow("link to a character device") << "character" << true << DeviceReason;
        QTest::newRow("block device") << "block" << false << DeviceReason;
        QTest::newRow("socket") << "socket" << false << SocketReason;
        QTest::newRow("link to a socket") << "socket" << true << SocketReason;
    }

    void shouldRefuseEachKindOfFileInTheSameWordsWhenOpeningAndSaving()
    {
        QFETCH(QString, kind);
        QFETCH(bool, linked);
        QFETCH(QString, reason);

        const QString fileName = folder().filePath("prismoda.txt");
        const QString made = linked ? folder().filePath("node") : fileName;
        std::optional<FifoWatch> fifo;
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(made));
        } else if (kind == "fifo") {
            fifo.emplace(made, QByteArray::fromStdString(formatPaletteFile(sampleAt())));
            QVERIFY(fifo->isMade());
        } else if (kind == "socket") {
            QVERIFY(makeSocketAt(made));
        } else {
            // /dev/null and the first loop device, made here so that no real node is at stake.
            const bool character = kind == "character";
            // Making a device node takes a privilege that ordinary users lack, so the device rows
            // are skipped, not failed, when it cannot be made.
            if (!makeDeviceAt(made, character ? S_IFCHR : S_IFBLK,
                              character ? makedev(1, 3) : makedev(7, 0)))
                QSKIP("cannot make a device node here");
        }
        if (linked)
            QVERIFY(QFile::link(made, fileName));
        // Taken before the read and the save and compared at the end: a save that put a palette in
        // place of the node would turn it into a regular file.
        const mode_t type = nodeType(made);

        QString whyNot;
        QVERIFY(!readPaletteFileAt(fileName, &whyNot));
        // Stays empty when the save throws nothing, and the startsWith check then fails, so a save
        // that wrongly succeeds is caught there.
        QString message;
        try {
            savePaletteFileAt(fileName, sampleAt());
        } catch (const SaveError &error) {
            message = QString::fromStdString(error.what());
        }

        QCOMPARE(whyNot, reason);
        QVERIFY2(message.startsWith("Cannot save the palette as \"" + fileName + "\".\n"),
                 qPrintable(message));
        // Only the start and the end of the message are fixed. For a linked FIFO the end names the
        // path of node, then says: It is not a regular file but a FIFO. Only a regular file can be
        // replaced by a palette. Without a link the part about where it leads is left out.
        const QString leadsTo = linked ? "The link leads to \"" + made + "\". " : QString();
        QVERIFY2(message.endsWith("\n" + leadsTo + reason +
                                  " Only a regular file can be replaced by a palette."),
                 qPrintable(message));
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        QCOMPARE(nodeType(made), type);
        // QDir::System is needed here to see the FIFO, socket or device at all. The listing is
        // sorted by name, hence node before prismoda.txt.
        QCOMPARE(
            QDir(folder().path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            linked ? QStringList({"node", "prismoda.txt"}) : QStringList{"prismoda.txt"});
    }

    void shouldTellTheProgressBetweenChunksAndStopWhenTold_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("stopAt"); // the call that stops the read; 0: none does

        // The sizes lie around borders of 16 KiB: 16384 bytes end exactly with a chunk, 16385
        // leave a single byte after it, and 172032 end with half a chunk.
        const qint64 chunk = 16 * 1024;
        QTest::newRow("one chunk") << chunk << 0;
        QTest::newRow("a chunk and a byte") << chunk + 1 << 0;
        QTest::newRow("ten chunks and a half") << 10 * chunk + chunk / 2 << 0;
        QTest::newRow("stopped at the first call") << 10 * chunk << 1;
        QTest::newRow("stopped at the fifth call") << 10 * chunk << 5;
    }

    void shouldTellTheProgressBetweenChunksAndStopWhenTold()
    {
        QFETCH(qint64, size);
        QFETCH(int, stopAt);
        // One endless first line, so that every byte is read.
        QByteArray bytes = "1,2," + QByteArray(size - 4, '7');
        // Two buffers share the same bytes, each with its own position. This one is read without a
        // progress function and gives the result that the other must match.
        QBuffer plain(&bytes);
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const PaletteColors whole = *readPaletteColors(plain);
        QVERIFY(whole[0] != Rgb{});

        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QList<qint64> done;
        QList<qint64> totals;
        QList<qint64> positions;
        const auto colors = readPaletteColors(buffer, [&](qint64 read, qint64 total) {
            done << read;
            totals << total;
            positions << buffer.pos();
            // This call is already in done, so the size is its number, counted from 1. A stopAt of
            // 5 gives false on the fifth call; 0 never matches, so the read runs to its end.
            return int(done.size()) != stopAt;
        });
        // Each reported count is the buffer's real position at that moment, so nothing has been
        // read ahead of what is told.
        QCOMPARE(positions, done);
        QCOMPARE(totals, QList<qint64>(done.size(), size));

        if (stopAt > 0) {
            QVERIFY(!colors);
            QCOMPARE(done.size(), stopAt);
            QCOMPARE(buffer.pos(), done.last()); // nothing read after the stop
        } else {
            QCOMPARE(colors, std::optional<PaletteColors>(whole));
            QCOMPARE(done.last(), size);
        }
        for (qsizetype i = 1; i < done.size(); ++i)
            QVERIFY(done[i] > done[i - 1]);
        QVERIFY(done.first() > 0);
    }

    void shouldGiveNoReasonWhenTheProgressStopsTheRead()
    {
        const QString fileName = folder().filePath("prismoda.txt");
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(100000, '7')) == 100000);
        file.close();

        int asked = 0;
        QString whyNot = "unset";
        QVERIFY(!readPaletteFileAt(fileName, &whyNot, [&](qint64, qint64 total) {
            ++asked;
            // Gives false at the first call if the total is the file's 100000 bytes. With another
            // total it would let the read go on, so the total is checked as well.
            return total != 100000;
        }));
        QCOMPARE(asked, 1);
        // A stop is not a refusal: whyNot keeps what the caller had put in it.
        QCOMPARE(whyNot, QString("unset"));
    }

    void shouldReadNoFurtherThanThe23rdLine()
    {
        QByteArray bytes = QByteArray::fromStdString(formatPaletteFile(sampleAt()));
        const qint64 end = bytes.size();
        // The tail is more than six chunks long, so reading to the end would leave the position at
        // end + 100000, far over the limit of end + 16384 below.
        bytes += QByteArray(100000, '7');
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(readPaletteColors(buffer), std::optional<PaletteColors>(sampleAt().colors()));
        // Reads whole chunks, but never one chunk more than the lines need.
        QVERIFY(buffer.pos() >= end);
        QVERIFY(buffer.pos() <= end + 16 * 1024);
    }
};

QTEST_GUILESS_MAIN(PaletteFileIoTest)
#include "tst_palettefileio.moc"
