/*
 * Checks what openFileAtStart does with a palette file named at start. It loads the file as one
 * undo step, refuses it with one report and no change, or loads it although the settings file is a
 * FIFO, a socket or a device. Every data row gets a new window and an emptied configuration folder
 * from init(), while the folder holding the palette files is shared by all rows. ErrorReportWatch
 * objects made just before the call collect its reports; the palette, undo stack and settings file
 * are compared afterwards.
 */
#include "ErrorReportWatch.h"
#include "FifoWatch.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PreviewWindow.h"
#include "SpecialFiles.h"
#include "StallWatch.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <chrono>
#include <optional>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace prismoda;

namespace {

// A missing key or file gives an empty string, so a comparison with a folder also fails when
// nothing was stored.
QString storedFolder()
{
    return QSettings(settingsFile(), QSettings::IniFormat).value("Path").toString();
}

// While it lives, the calling thread reads only what the file permissions allow it, even as
// root: it drops the capabilities that override them from its effective set.
class PermissionsEnforced
{
public:
    PermissionsEnforced()
    {
        // If the sets cannot be read, m_active stays false and the destructor leaves the thread as
        // it is.
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // The two capabilities are numbers 1 and 2, so the mask is 2 | 4 = 6 and concerns the
        // first half only. They leave the effective set but stay in the permitted one; otherwise
        // the destructor could not raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // For a user who holds neither capability nothing changes and the call still succeeds, so
        // isActive() is true there too.
        m_active = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~PermissionsEnforced()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_saved);
    }
    bool isActive() const { return m_active; }

private:
    // A pid of 0 means the calling thread. Version 3 splits each set into two 32-bit halves, hence
    // the arrays of two.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

} // namespace

class OpenAtStartTest : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs all rows on one object, so what one row writes here is still there for the
    // next.
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;

    TAnalyzer *w() { return m_window.get(); }
    QString pathOf(const QString &relative) const { return m_files.filePath(relative); }

    // Creates the missing parent folders and replaces an existing file. A failed check returns
    // from this helper only: the test counts as failed, but its caller runs on.
    void writeFile(const QString &fileName, const std::string &text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text.data(), qint64(text.size())), qint64(text.size()));
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        // The old settings go before the window is built, so that it cannot pick up what an
        // earlier row stored.
        QDir(configHome()).removeRecursively();
        QVERIFY(showNewWindow(m_window));
    }

    void cleanup() { m_window.reset(); }

    void shouldLoadTheFileAsOpenDoes_data()
    {
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QString>("givenName");
        QTest::newRow("absolute name") << "" << pathOf("given/prismoda.txt");
        // The name resolves against the working folder: from given/deeper, ../prismoda.txt is
        // given/prismoda.txt. An empty working folder in the other rows means the current one is
        // kept.
        QTest::newRow("relative name") << pathOf("given/deeper") << "../prismoda.txt";
        QTest::newRow("link to the file") << "" << pathOf("given/link.txt");
    }

    void shouldLoadTheFileAsOpenDoes()
    {
        QFETCH(QString, workingFolder);
        QFETCH(QString, givenName);
        const Palette saved = distinctPalette();
        writeFile(pathOf("given/prismoda.txt"), formatPaletteFile(saved));
        // QFile::link does not replace an existing name, and the previous row left its link here.
        QFile::remove(pathOf("given/link.txt"));
        QVERIFY(QFile::link(pathOf("given/prismoda.txt"), pathOf("given/link.txt")));
        const QString oldWorkingFolder = QDir::currentPath();
        if (!workingFolder.isEmpty()) {
            QVERIFY(QDir().mkpath(workingFolder));
            QVERIFY(QDir::setCurrent(workingFolder));
        }
        // The working folder belongs to the whole process, so it is put back even when a check
        // below returns early.
        const auto restoreWorkingFolder = qScopeGuard([&] { QDir::setCurrent(oldWorkingFolder); });
        clickSlot(w(), 7);
        clickSlot(w(), 7); // slot 7 current and derived, Put disabled
        mixColor(w(), 5, 6, 7);
        const Palette before = paletteOf(w());
        // The clicks above may have left steps of their own, so the open is counted relative to
        // them.
        const int stepsBefore = undoStackOf(w())->count();

        ErrorReportWatch refusals(QStringLiteral("OpenRefused"));
        ErrorReportWatch errors;
        QVERIFY(w()->openFileAtStart(givenName));

        QVERIFY(refusals.reports().isEmpty());
        QVERIFY2(errors.reports().isEmpty(), qPrintable(errors.reports().join('\n')));
        QCOMPARE(paletteOf(w()).colors(), saved.colors());
        // Opening turns every slot into a key slot, including slot 7, which was derived until now.
        // The current slot and the mixer colour are not part of what the file replaces.
        QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        for (int k = 1; k <= SlotCount; ++k)
            QCOMPARE(paletteOf(w()).MarkerOf(k), KeyMarker);
        QCOMPARE(paletteOf(w()).CurrentSlot(), 7);
        QCOMPARE(pressedSlot(w()), 7);
        QCOMPARE(mixerColorOf(w()), QColor(5, 6, 7));
        // The stored folder is absolute and free of "..", also for the row that gave a relative
        // name.
        QCOMPARE(storedFolder(), pathOf("given"));

        // One step takes it all back.
        QCOMPARE(undoStackOf(w())->count(), stepsBefore + 1);
        undoStackOf(w())->undo();
        QCOMPARE(paletteOf(w()), before);
    }

    void shouldRefuseAFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing/prismoda.txt"
                                 << "No such file or directory";
        QTest::newRow("folder") << "folder/prismoda.txt"
                                << "folder";
        QTest::newRow("below a file") << "plain/prismoda.txt/prismoda.txt"
                                      << "Not a directory";
        QTest::newRow("no permission") << "locked/prismoda.txt"
                                       << "Permission denied";
        // Before the check the window hung in the FIFO's open; the watch writes a palette once
        // the FIFO is opened, so that shows as a palette loaded instead of a hang. Reading the
        // device never ended; the test's TIMEOUT turns that into a failure.
        QTest::newRow("FIFO") << "fifo/prismoda.txt"
                              << "It is not a regular file but a FIFO.";
        QTest::newRow("link to a device") << "device/prismoda.txt"
                                          << "It is not a regular file but a device.";
    }

    void shouldRefuseAFileThatCannotBeOpened()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString fileName = pathOf(name);
        // The content is a valid palette, so a refusal can come only from how the file is reached,
        // not from what is in it.
        const std::string readable = formatPaletteFile(distinctPalette());
        if (name.startsWith("folder"))
            QVERIFY(QDir().mkpath(fileName));
        // A regular file stands where the path needs a folder, which makes the system answer "Not
        // a directory".
        if (name.startsWith("plain"))
            writeFile(pathOf("plain/prismoda.txt"), readable);
        // Declared outside the branch so that the watch lives until the end of the test and can be
        // asked after the open.
        std::optional<FifoWatch> fifo;
        if (name.startsWith("fifo")) {
            QVERIFY(QDir().mkpath(pathOf("fifo")));
            QFile::remove(fileName);
            fifo.emplace(fileName, QByteArray::fromStdString(readable));
            QVERIFY(fifo->isMade());
        }
        if (name.startsWith("device")) {
            QVERIFY(QDir().mkpath(pathOf("device")));
            QFile::remove(fileName);
            // The link can be made without root, unlike a device node. The expected reason names a
            // device, so the type has to come from the link's target.
            QVERIFY(QFile::link("/dev/zero", fileName));
        }
        std::optional<PermissionsEnforced> enforced;
        if (name.startsWith("locked")) {
            writeFile(fileName, readable);
            // The owner may write but not read. Root would read the file all the same, so the
            // capabilities are dropped next, after the file has been written.
            QVERIFY(QFile::setPermissions(fileName, QFileDevice::WriteOwner));
            enforced.emplace();
            QVERIFY(enforced->isActive());
        }
        const Palette start = paletteOf(w());
        const QString startCaptions = captionsOf(w());

        // The unnamed watch must stay empty while this one gets its report, so a refusal does not
        // count as a general error.
        ErrorReportWatch refusals(QStringLiteral("OpenRefused"));
        ErrorReportWatch errors;
        QVERIFY(!w()->openFileAtStart(fileName));
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");

        // Checked before constFirst(), which needs a non-empty list.
        QCOMPARE(refusals.reports().size(), 1);
        const QString text = refusals.reports().constFirst();
        QVERIFY2(text.contains(QDir::toNativeSeparators(fileName)), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(errors.reports().isEmpty(), qPrintable(errors.reports().join('\n')));
        QCOMPARE(paletteOf(w()), start);
        QCOMPARE(captionsOf(w()), startCaptions);
        // The window is new and nothing was clicked, so any step would come from the refused open.
        QCOMPARE(undoStackOf(w())->count(), 0);
        // init() removed the settings, so a file here would mean that the refused open had stored
        // its folder.
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void shouldOpenTheFileDespiteASettingsFileThatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "it is not a regular file but a FIFO";
        QTest::newRow("socket") << "socket"
                                << "it is not a regular file but a socket";
        QTest::newRow("device") << "device"
                                << "it is not a regular file but a device";
    }

    // Before the check the window waited in the open of a FIFO for ever; the watch answers it
    // after a delay, so that it shows as a window that did not answer for that long.
    void shouldOpenTheFileDespiteASettingsFileThatIsNotARegularFile()
    {
        QFETCH(QString, node);
        QFETCH(QString, reason);
        const Palette saved = distinctPalette();
        const QString fileName = pathOf("despite/prismoda.txt");
        writeFile(fileName, formatPaletteFile(saved));
        // init() removed this folder, and a node can be made only in a folder that exists.
        QVERIFY(QDir().mkpath(configHome() + "/Kelvado"));
        std::optional<FifoWatch> fifo;
        if (node == "fifo") {
            // The answer names deuteranopia, so settings that did come through the FIFO would also
            // show in the check for normal vision further down.
            fifo.emplace(settingsFile(), "[General]\nVision=deuteranopia\n",
                         FifoWatch::Readers::Every, FifoAnswerDelay);
            QVERIFY(fifo->isMade());
        } else if (node == "socket") {
            QVERIFY(makeSocketAt(settingsFile()));
        } else if (!makeDeviceAt(settingsFile(), S_IFCHR, makedev(1, 5))) {
            QSKIP("Only root can make a device node");
        }
        // Recorded to show at the end that saving neither replaced the node nor left another file
        // beside it. QDir::System is needed for FIFOs, sockets and devices to be listed at all.
        const mode_t type = nodeType(settingsFile());
        const QStringList entries = QDir(configHome() + "/Kelvado")
                                        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

        ErrorReportWatch settingsReports(QStringLiteral("SettingsReport"));
        ErrorReportWatch refusals(QStringLiteral("OpenRefused"));
        ErrorReportWatch errors;
        QElapsedTimer timer;
        timer.start();
        // Held in an optional so that emplace() can start a second measurement for the preview.
        std::optional<StallWatch> stall(std::in_place);
        QVERIFY(w()->openFileAtStart(fileName));
        std::chrono::nanoseconds longest = stall->longest();
        qInfo("The start with a file took %.1f ms; the window answered within %.1f ms.",
              milliseconds(std::chrono::nanoseconds(timer.nsecsElapsed())), milliseconds(longest));
        // The bound applies to the longest single stall, not to the whole start, which the timer
        // measures for the log only.
        QVERIFY2(longest < AnswerBound, "the window did not answer");
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");

        // The settings cannot be used, yet the file opens: one report about them, no refusal and
        // no other error.
        QCOMPARE(settingsReports.reports().size(), 1);
        const QString text = settingsReports.reports().constFirst();
        QVERIFY2(text.contains(QDir::toNativeSeparators(settingsFile())), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(refusals.reports().isEmpty(), qPrintable(refusals.reports().join('\n')));
        QVERIFY2(errors.reports().isEmpty(), qPrintable(errors.reports().join('\n')));
        QCOMPARE(paletteOf(w()).colors(), saved.colors());
        QCOMPARE(undoStackOf(w())->count(), 1);

        // The preview reads its vision from the settings too, and opens with normal vision
        // without a second report.
        // The offscreen platform does not hand activation back after a modal box closes.
        QApplication::setActiveWindow(w());
        // Ends the first measurement and begins a new one, so the time of the start does not count
        // against the preview.
        stall.emplace();
        QTest::keyClick(w(), Qt::Key_P, Qt::ControlModifier);
        // Read before the wait for exposure, which would otherwise be part of the measurement.
        longest = stall->longest();
        qInfo("The preview answered within %.1f ms.", milliseconds(longest));
        PreviewWindow *preview = previewOf(w());
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->vision(), Vision::Normal);
        QCOMPARE(preview->paletteColors(), saved.colors());
        QVERIFY2(longest < AnswerBound, "the window did not answer");
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        // Still the one report from the start.
        QCOMPARE(settingsReports.reports().size(), 1);

        QCOMPARE(nodeType(settingsFile()), type);
        QCOMPARE(QDir(configHome() + "/Kelvado")
                     .entryList(QDir::AllEntries | QDir::System | QDir::Hidden),
                 entries);
    }
};

int main(int argc, char *argv[])
{
    // init() deletes everything in configHome(), so these tests must not run against a user's real
    // home.
    return runWithTemporaryHome<OpenAtStartTest>(argc, argv, Mounts::None);
}

#include "tst_openatstart.moc"
