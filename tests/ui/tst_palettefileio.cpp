/*
 * Checks saving and reading a palette file on disk, each test working in its own temporary folder.
 * Saving takes a callback that has to run after the new file could be created but before the old
 * one is replaced, so a callback that throws leaves the old bytes in place. Reading takes a
 * callback that must not run when the file cannot be opened, and it stops soon after the lines it
 * needs. init() must succeed before a test asks for folder().
 */
#include "PaletteFile.h"
#include "PaletteFileIo.h"
#include "PaletteTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace prismoda;

namespace {

Palette sampleAt()
{
    PaletteColors colors;
    // The last index, 22, gives 242, 233, 22, so i * 11 still fits a byte and no two slots share a
    // colour.
    for (int i = 0; i < SlotCount; ++i)
        colors[std::size_t(i)] = Rgb{std::uint8_t(i * 11), std::uint8_t(255 - i), std::uint8_t(i)};
    Palette palette;
    palette.LoadAll(colors);
    return palette;
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are listed too, so a leftover temporary file with a leading dot shows up in
    // the comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class PaletteFileIoTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_temporary;
    QTemporaryDir &folder() { return *m_temporary; }

private slots:
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
    }

    void shouldSaveExactlyTheFileTextAndRecordFirst()
    {
        const QString fileName = folder().filePath("prismoda.txt");
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x')); // longer than the palette: must not leave a tail
        old.close();

        bool recorded = false;
        // recorded is set before the size check because a failed QCOMPARE returns from the lambda
        // alone; the save then carries on.
        savePaletteFileAt(fileName, sampleAt(), [&] {
            recorded = true;
            QCOMPARE(QFile(fileName).size(), 5000); // nothing replaced yet
        });
        QVERIFY(recorded);
        QFile saved(fileName);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(formatPaletteFile(sampleAt())));
        QCOMPARE(entriesOf(folder().path()), QStringList{"prismoda.txt"});
    }

    void shouldReplaceNothingWhenRecordingTheFolderFails()
    {
        const QString fileName = folder().filePath("prismoda.txt");
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        // The callback's exception must reach the caller, and no temporary file may stay behind.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, savePaletteFileAt(fileName, sampleAt(), [] {
                                     throw std::runtime_error("settings broken");
                                 }));
        QFile kept(fileName);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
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
        // mkpath() puts a folder at the file's own name; in the other row the parent folder stays
        // absent.
        if (makeFolder)
            QVERIFY(QDir().mkpath(fileName));

        bool recorded = false;
        try {
            savePaletteFileAt(fileName, sampleAt(), [&] { recorded = true; });
            QFAIL("saving succeeded");
        } catch (const SaveError &error) {
            QVERIFY2(
                QString::fromStdString(error.what()).contains(QDir::toNativeSeparators(fileName)),
                error.what());
        }
        QVERIFY(!recorded);
        QCOMPARE(QFileInfo(fileName).isDir(), makeFolder);
    }

    void shouldSkipAFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing") << "nothing-here.txt";
        // "." is the temporary folder itself, which exists but cannot be opened as a file.
        QTest::newRow("a folder") << ".";
    }

    void shouldSkipAFileThatCannotBeOpened()
    {
        QFETCH(QString, relative);
        bool opened = false;
        QVERIFY(!readPaletteFileAt(folder().filePath(relative), [&] { opened = true; }));
        QVERIFY(!opened);
    }

    void shouldReadNoFurtherThanThe23rdLine()
    {
        QByteArray bytes = QByteArray::fromStdString(formatPaletteFile(sampleAt()));
        const qint64 end = bytes.size();
        bytes += QByteArray(100000, '7');
        // QBuffer keeps a pointer to bytes, so the tail of 100000 is added before this, and pos()
        // shows how far the reader went.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(readPaletteColors(buffer), sampleAt().colors());
        // Reads whole chunks, but never one chunk more than the lines need.
        QVERIFY(buffer.pos() >= end);
        QVERIFY(buffer.pos() <= end + 16 * 1024);
    }
};

QTEST_GUILESS_MAIN(PaletteFileIoTest)
#include "tst_palettefileio.moc"
