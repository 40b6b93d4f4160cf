/*
 * Checks that opening a 1 GiB file through the window's open dialog lifts the process's peak
 * resident memory by less than 4 MiB over its idle level. For each data row the test writes the
 * file from a head and a repeated unit, lets a scripted file dialog choose it, and then compares
 * two figures from the kernel. The peak has to be reset and the idle level taken once the dialog
 * is up and before the file is chosen, or the difference would count more than the read.
 */
#include "DialogScript.h"
#include "PaletteTestSupport.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace prismoda;

namespace {

// The kernel's count of this process's resident memory, in KiB: "VmRSS" now, "VmHWM" at peak.
qint64 statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon keeps a field from matching a longer name. "VmRSS:   5120 kB" leaves "5120 kB"
        // after the trim, and its first word gives 5120.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    // A missing field gives the same -1 as a status file that cannot be opened.
    return -1;
}

// Starts a new peak: afterwards VmHWM counts from the memory resident now.
bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // The QFile closes on return, so the byte has gone to the kernel before the caller takes its
    // idle figure.
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

bool writeRepeated(const QString &fileName, const QByteArray &head, const QByteArray &unit,
                   qint64 total)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    // Whole units only, so chunks written one after another join without a seam. The unit must not
    // be empty, or this loop would not end.
    while (chunk.size() < 1 << 20)
        chunk += unit;
    qint64 written = file.write(head);
    while (written < total) {
        // The total includes the head, so the last write is cut to fit: after "1,2," it is 4 bytes
        // short of 1 MiB.
        const qint64 n = file.write(chunk.constData(), qMin<qint64>(chunk.size(), total - written));
        if (n <= 0)
            return false;
        written += n;
    }
    return file.flush();
}

} // namespace

class LargeFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldOpenAGibibyteFileInBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<Rgb>("first");

        QTest::newRow("LF-only lines")
            << QByteArray() << QByteArray("255,128,64\t// 0\n") << Rgb{255, 128, 64};
        QTest::newRow("one endless digit field") << QByteArray() << QByteArray("7") << Rgb{};
        QTest::newRow("endless blue field")
            << QByteArray("1,2,") << QByteArray("9") << Rgb{1, 2, 0};
    }

    void shouldOpenAGibibyteFileInBoundedMemory()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's own bookkeeping hides the program's memory use");
#endif
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, unit);
        QFETCH(Rgb, first);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (QStorageInfo(folder.path()).bytesAvailable() < (qint64(3) << 30))
            QSKIP("less than 3 GiB free for the test file");
        const QString fileName = folder.filePath("prismoda.txt");
        QVERIFY(writeRepeated(fileName, head, unit, qint64(1) << 30));

        TAnalyzer window;
        QVERIFY(showExposed(window));
        QCoreApplication::processEvents();

        qint64 idle = 0;
        DialogScript script;
        script.then([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            // The dialog is up; from here on only the reading adds to the peak.
            QVERIFY(resetPeak());
            // Stays 0 if the script's step does not get this far, which the check on both figures
            // then catches.
            idle = statusKiB("VmRSS");
            DialogScript::choose(dialog, fileName);
        });
        clickOn(findButton(&window, "OpenButton"));
        QVERIFY(script.isFinished());
        const qint64 peak = statusKiB("VmHWM");

        QCOMPARE(paletteOf(window).SlotColor(1), first);
        for (int slot = 2; slot <= SlotCount; ++slot)
            QCOMPARE(paletteOf(window).SlotColor(slot), Rgb{});
        QVERIFY(idle > 0 && peak > 0);
        qInfo("idle %lld KiB, peak while reading 1 GiB %lld KiB", idle, peak);
        // Without the check before it, a peak of -1 would give a negative difference and pass.
        QVERIFY2(peak - idle < 4 * 1024,
                 qPrintable(QString("peak %1 KiB over an idle %2 KiB").arg(peak).arg(idle)));
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<LargeFilesTest>(argc, argv, Mounts::None);
}

#include "tst_largefiles.moc"
