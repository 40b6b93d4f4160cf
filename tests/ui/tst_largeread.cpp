/*
 * Opens files large enough to be read in pieces and checks that the window stays alive meanwhile,
 * can cancel the read, lets nothing else in and can be closed. A zero-interval timer in ReadWatch
 * is the probe: its ticks run while the read lets events through, and there each test hangs its
 * own actions on duringRead. The existence of the progress dialog tells a tick that a read is
 * under way. The expected colours come from giving the same file straight to the reader, without
 * the window. Each test gets a new window and an empty settings folder, while the folder for the
 * test files is shared.
 */
#include "DialogScript.h"
#include "ErrorReportWatch.h"
#include "FileBytes.h"
#include "PaletteFile.h"
#include "PaletteFileIo.h"
#include "PaletteTestSupport.h"
#include "PreviewWindow.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <functional>

#include <unistd.h>

using namespace prismoda;

namespace {

constexpr qint64 MiB = qint64(1) << 20;

QString storedFolder()
{
    // Gives an empty string when no folder has been stored.
    return QSettings(settingsFile(), QSettings::IniFormat).value("Path").toString();
}

// Exactly size bytes whose colours hang on every one of them: the first line's blue field runs
// through pseudo-random digits up to a CR LF and 22 more lines at the end.
QByteArray denseBytes(qint64 size)
{
    const QByteArray head = "1,2,";
    const QByteArray tail =
        "\r\n" + QByteArray::fromStdString(formatPaletteFile(distinctPalette()));
    // The size must be at least that of head and tail together. Both are laid over bytes already
    // there, length for length, so the size stays exact.
    QByteArray bytes(size, '0');
    std::uint32_t state = 12345;
    for (qint64 i = head.size(); i < size - tail.size(); ++i) {
        // The fixed seed makes the same bytes on each run, and the unsigned product wraps at 32
        // bits. The digit comes from the upper half because the low bits of such a generator
        // repeat after short cycles. The first step gives 3554416254, whose upper half is 54236,
        // so the first digit is 6.
        state = state * 1103515245u + 12345u;
        bytes[i] = char('0' + (state >> 16) % 10);
    }
    bytes.replace(0, head.size(), head);
    bytes.replace(size - tail.size(), tail.size(), tail);
    return bytes;
}

// A file of size bytes, head and then zeros that take no disk.
bool writeSparse(const QString &fileName, const QByteArray &head, qint64 size)
{
    // The head has to be written first, since truncate then lengthens that file. The added bytes
    // are NULs, not the digit '0'.
    return writeFileBytes(fileName, head) &&
           ::truncate(QFile::encodeName(fileName).constData(), off_t(size)) == 0;
}

// What the reader gives for the file's bytes, read at once.
PaletteColors colorsOf(const QString &fileName)
{
    QFile file(fileName);
    // Without the file there is nothing to compare with, so this ends the whole run instead of
    // failing one test.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return *readPaletteColors(file);
}

QProgressDialog *readProgress(QWidget *window)
{
    // Null means that no read is under way; ReadWatch and the tests rely on this.
    return window->findChild<QProgressDialog *>(QStringLiteral("ReadProgress"));
}

// Ticks on every pass of the events while it lives, and sees what goes on while a file is read,
// that is while the window's progress dialog exists, shown or not.
class ReadWatch : public QObject
{
public:
    explicit ReadWatch(TAnalyzer &window) : m_window(window)
    {
        // With an interval of 0 the timer fires whenever the event loop gets a turn, so a missing
        // tick means that no events ran.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
        window.installEventFilter(this);
    }

    // Runs on each tick while the file is read.
    std::function<void(QProgressDialog *)> duringRead;
    // Counts ticks outside a read too, so a test can compare the count before and after a call.
    int ticks = 0;
    int ticksWhileReading = 0;
    int paintsWhileReading = 0;
    bool readEnded = false;

    // Holds up the events long enough that the read's next chunk lets them run again, as on a
    // busy machine.
    static void holdUp(int milliseconds = 15) { QThread::msleep(ulong(milliseconds)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sits on the window itself, so paint events of its child widgets are not
        // counted. It passes the events on and swallows none.
        if (event->type() == QEvent::Paint && readProgress(&m_window))
            ++paintsWhileReading;
        return QObject::eventFilter(watched, event);
    }

private:
    void tick()
    {
        ++ticks;
        QProgressDialog *dialog = readProgress(&m_window);
        if (!dialog) {
            // Needs a tick that saw the dialog and a later one that did not, so the time before
            // the read does not count as its end. Once set, it stays set.
            readEnded = readEnded || ticksWhileReading > 0;
            return;
        }
        ++ticksWhileReading;
        // The step runs while the read is still in progress, so whatever it does reaches the
        // window in mid-read, and time spent here delays the read.
        if (duringRead)
            duringRead(dialog);
    }

    TAnalyzer &m_window;
    QTimer m_timer;
};

// Rejects every file dialog that comes up and keeps its name.
class FileDialogWatch : public QObject
{
public:
    // Watches the whole application, because the window makes its file dialogs itself and the test
    // has no pointer to them beforehand.
    FileDialogWatch() { qApp->installEventFilter(this); }
    ~FileDialogWatch() override { qApp->removeEventFilter(this); }
    const QStringList &shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QFileDialog *>(object)) {
                // The name is kept before the dialog is turned away. Without the rejection an
                // unexpected modal dialog would hold up the test.
                m_shown << dialog->objectName();
                DialogScript::reject(dialog);
            }
        }
        return QObject::eventFilter(object, event);
    }

private:
    QStringList m_shown;
};

// What the progress dialog showed a screen reader and the eye.
struct DialogSeen
{
    // Holds copies, since the dialog is gone by the time the test compares them. The defaults are
    // values the test does not accept, such as NoRole or invisible, so a part that was not found
    // shows up as a failed comparison.
    QString objectName;
    Qt::WindowModality modality = Qt::NonModal;
    bool overTheWindow = false;
    bool activeModal = false;
    QString label;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    bool invisible = true;
    QAccessible::Role barRole = QAccessible::NoRole;
    bool barHasValue = false;
    QAccessible::Role cancelRole = QAccessible::NoRole;
    QString cancelName;
    bool cancelPressable = false;
};

DialogSeen look(QProgressDialog *dialog, QWidget *window)
{
    DialogSeen seen;
    seen.objectName = dialog->objectName();
    seen.modality = dialog->windowModality();
    seen.overTheWindow = dialog->parentWidget() == window;
    seen.activeModal = QApplication::activeModalWidget() == dialog;
    if (auto *label = dialog->findChild<QLabel *>())
        seen.label = label->text();
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(dialog)) {
        seen.role = face->role();
        seen.name = face->text(QAccessible::Name);
        seen.description = face->text(QAccessible::Description);
        seen.invisible = face->state().invisible;
    }
    // Without a progress bar the query gets null and gives null, and the defaults stay. The same
    // holds for the button below.
    if (QAccessibleInterface *bar =
            QAccessible::queryAccessibleInterface(dialog->findChild<QProgressBar *>())) {
        seen.barRole = bar->role();
        seen.barHasValue = bar->valueInterface() != nullptr;
    }
    if (QAccessibleInterface *cancel =
            QAccessible::queryAccessibleInterface(dialog->findChild<QPushButton *>())) {
        seen.cancelRole = cancel->role();
        seen.cancelName = cancel->text(QAccessible::Name);
        // A screen reader presses a button through its action interface, so having the Button role
        // is not enough.
        seen.cancelPressable =
            cancel->actionInterface() && cancel->actionInterface()->actionNames().contains(
                                             QAccessibleActionInterface::pressAction());
    }
    return seen;
}

} // namespace

class LargeReadTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files outlast a single test; those that use the same
    // path write the file anew.
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;

    TAnalyzer *w() { return m_window.get(); }
    QString pathOf(const QString &relative) const { return m_files.filePath(relative); }

    // Opens the file as the way says and returns once the open has ended: "Open" through the
    // button and its dialog, "command line" as a file given at start, "drop" dropped on the
    // window. Whether it was loaded.
    bool openBy(const QString &way, const QString &fileName, ReadWatch &watch)
    {
        // For the button and the drop, loading is judged by a change of colours. A file with the
        // colours already shown would count as not loaded.
        const PaletteColors before = paletteOf(w()).colors();
        if (way == "Open") {
            // The step must be in place before the click, because the dialog is answered while the
            // click is still being handled.
            DialogScript script;
            script.then([fileName](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY2(dialog, "expected the file dialog");
                DialogScript::choose(dialog, fileName);
            });
            clickOn(findButton(w(), "OpenButton"));
            if (!script.isFinished())
                qWarning("the file dialog never came");
        } else if (way == "command line") {
            return w()->openFileAtStart(fileName);
        } else {
            // The enter event goes first, as in a real drag. Both events are sent directly and
            // handled before sendEvent returns, so data and events can live on the stack.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(fileName)});
            const QPoint at = w()->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w(), &drop);
            if (!drop.isAccepted())
                qWarning("the drop was refused");
            // The drop has ended before the file is read.
            if (paletteOf(w()).colors() != before || watch.ticksWhileReading > 0) {
                qWarning("the file was read inside the drop");
                return false;
            }
            QElapsedTimer waiting;
            waiting.start();
            // The read starts from these event passes and ends the wait through a tick of the
            // watch. The file must be large enough for a tick to fall within its reading;
            // otherwise the wait runs for the full 60 seconds.
            while (!watch.readEnded && waiting.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            qInfo("the drop was read in %lld ms", waiting.elapsed());
        }
        return paletteOf(w()).colors() != before;
    }

    PreviewWindow *openPreview()
    {
        w()->findChild<QAction *>("PreviewAction")->trigger();
        PreviewWindow *preview = previewOf(w());
        // Gives null for a preview that was not exposed as well as for a missing one, so callers
        // need just one check.
        if (preview && !QTest::qWaitForWindowExposed(preview))
            return nullptr;
        return preview;
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        // Cleared before the window is made, so a folder stored by an earlier test cannot pass for
        // one stored by this test.
        QDir(configHome()).removeRecursively();
        QVERIFY(showNewWindow(m_window));
        QApplication::setActiveWindow(w());
    }

    // The window goes before the next init clears the settings, so anything it still writes on its
    // way out is cleared too.
    void cleanup() { m_window.reset(); }

    void shouldKeepAnsweringWhileReadingALargeFile_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Open") << "Open";
        QTest::newRow("command line") << "command line";
        QTest::newRow("drop") << "drop";
    }

    void shouldKeepAnsweringWhileReadingALargeFile()
    {
        QFETCH(QString, way);
        const QString fileName = pathOf("large/prismoda.txt");
        QVERIFY(writeFileBytes(fileName, denseBytes(16 * MiB)));
        const PaletteColors expected = colorsOf(fileName);
        // openBy tells a load by the change of colours, so the file's colours must differ from
        // those of the new window.
        QVERIFY(expected != paletteOf(w()).colors());
        PreviewWindow *preview = openPreview();
        QVERIFY(preview);
        const int stepsBefore = undoStackOf(w())->count();

        ReadWatch watch(*w());
        // -1 stands for no frame seen yet; the first tick of the read replaces it.
        qint64 firstFrame = -1;
        qint64 lastFrame = -1;
        int barAhead = 0; // how far the bar was past its start
        watch.duringRead = [&](QProgressDialog *dialog) {
            // Keeps the furthest value seen, because the dialog no longer exists when the result
            // is checked.
            if (const auto *bar = dialog->findChild<QProgressBar *>())
                barAhead = std::max(barAhead, bar->value() - bar->minimum());
            if (firstFrame < 0)
                firstFrame = preview->frame();
            lastFrame = preview->frame();
            // Asks for a repaint that can arrive only if the read lets events through. Without it
            // an unchanged window might have nothing to paint.
            w()->update();
            // Until the window has painted and the preview has moved on; each hold-up is long
            // enough for the preview's next frame to be due.
            if (watch.paintsWhileReading == 0 || lastFrame == firstFrame ||
                watch.ticksWhileReading < 4)
                ReadWatch::holdUp(40);
        };
        QElapsedTimer reading;
        reading.start();
        QVERIFY(openBy(way, fileName, watch));
        qInfo("read in %lld ms, %d ticks while reading, %d paints, frames %lld to %lld",
              reading.elapsed(), watch.ticksWhileReading, watch.paintsWhileReading, firstFrame,
              lastFrame);

        // The same 4 as in the step above, which holds up the read until that many ticks have
        // come. The two numbers must change together.
        QVERIFY(watch.ticksWhileReading >= 4);
        QVERIFY(watch.paintsWhileReading > 0);
        QVERIFY2(lastFrame > firstFrame, "the preview stood still");
        QVERIFY2(barAhead > 0, "the progress bar stood still");
        QCOMPARE(paletteOf(w()).colors(), expected);
        QCOMPARE(preview->paletteColors(), expected);
        // The whole file makes a single undo step, however many pieces it was read in.
        QCOMPARE(undoStackOf(w())->count(), stepsBefore + 1);
        QVERIFY(!w()->isWindowModified());
        QCOMPARE(storedFolder(), pathOf("large"));
        QVERIFY(!readProgress(w()));
    }

    void shouldLeaveEverythingAsItWasWhenCancelled_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Open") << "Open";
        QTest::newRow("command line") << "command line";
        QTest::newRow("drop") << "drop";
    }

    void shouldLeaveEverythingAsItWasWhenCancelled()
    {
        QFETCH(QString, way);
        // A remembered folder, undo steps and a change not saved, all to be kept.
        const QString first = pathOf("first/prismoda.txt");
        // The palette saved here is opened first, so that its folder becomes the remembered one.
        QVERIFY(
            writeFileBytes(first, QByteArray::fromStdString(formatPaletteFile(distinctPalette()))));
        QVERIFY(w()->openFileAtStart(first));
        clickSlot(w(), 5);
        clickOn(findButton(w(), "ClearButton"));
        QVERIFY(w()->isWindowModified());
        const Palette palette = paletteOf(w());
        const QString captions = captionsOf(w());
        const int steps = undoStackOf(w())->count();
        const int index = undoStackOf(w())->index();
        QCOMPARE(storedFolder(), pathOf("first"));

        const QString fileName = pathOf("large/prismoda.txt");
        const qint64 size = 64 * MiB;
        // The first line's 9,9,9 is there to show in the palette if the cancelled read were
        // applied after all.
        QVERIFY(writeSparse(fileName, "9,9,9\t// 0\n", size));

        ReadWatch watch(*w());
        QElapsedTimer sinceFirst;
        bool hiddenAtFirst = false;
        qint64 shownAfter = -1;
        std::optional<DialogSeen> seen;
        watch.duringRead = [&](QProgressDialog *dialog) {
            // The first tick starts the clock, notes that the dialog is still hidden and sleeps
            // past its delay. It then returns, because the dialog can appear only once events run
            // again.
            if (!sinceFirst.isValid()) {
                sinceFirst.start();
                hiddenAtFirst = !dialog->isVisible();
                // Longer than the half second the dialog waits, as a slow disk would take.
                ReadWatch::holdUp(600);
                return;
            }
            if (dialog->isVisible() && !seen) {
                shownAfter = sinceFirst.elapsed();
                seen = look(dialog, w());
                // Queued, so the click comes in a later event pass, after this tick has ended. As
                // seen is already set by then, Cancel is clicked just once.
                QMetaObject::invokeMethod(dialog->findChild<QPushButton *>(),
                                          &QAbstractButton::click, Qt::QueuedConnection);
            }
            ReadWatch::holdUp();
        };
        // Cancelling is the user's own choice, so at the end neither watch may hold a report.
        ErrorReportWatch errors;
        ErrorReportWatch refusals(QStringLiteral("OpenRefused"));
        QVERIFY(!openBy(way, fileName, watch));

        // Checked first, because the comparisons below dereference seen.
        QVERIFY2(seen, "the progress dialog never showed");
        qInfo("the dialog showed %lld ms after the first tick of the read", shownAfter);
        QVERIFY(hiddenAtFirst);
        QCOMPARE(seen->objectName, QString("ReadProgress"));
        QCOMPARE(seen->modality, Qt::WindowModal);
        QVERIFY(seen->overTheWindow);
        QVERIFY(seen->activeModal);
        // Built with the same locale rules as the label is expected to use; in English 67108864
        // bytes read "64.00 MiB".
        const QString sizeText = QLocale().formattedDataSize(size);
        QCOMPARE(seen->label,
                 QString("Reading %1 (%2)…").arg(QDir::toNativeSeparators(fileName), sizeText));
        QCOMPARE(seen->role, QAccessible::Dialog);
        QCOMPARE(seen->name, QString("Reading a palette file"));
        QVERIFY2(seen->description.contains(QDir::toNativeSeparators(fileName)) &&
                     seen->description.contains(sizeText),
                 qPrintable(seen->description));
        QVERIFY(!seen->invisible);
        QCOMPARE(seen->barRole, QAccessible::ProgressBar);
        QVERIFY(seen->barHasValue);
        QCOMPARE(seen->cancelRole, QAccessible::Button);
        QCOMPARE(seen->cancelName, QString("Cancel"));
        QVERIFY(seen->cancelPressable);

        QVERIFY(!readProgress(w()));
        QCOMPARE(paletteOf(w()), palette);
        QCOMPARE(captionsOf(w()), captions);
        QCOMPARE(undoStackOf(w())->count(), steps);
        // The count alone would miss an undo or redo, which moves the index and leaves the number
        // of steps as it was.
        QCOMPARE(undoStackOf(w())->index(), index);
        QVERIFY(w()->isWindowModified());
        QCOMPARE(storedFolder(), pathOf("first"));
        QVERIFY2(errors.reports().isEmpty(), qPrintable(errors.reports().join('\n')));
        QVERIFY2(refusals.reports().isEmpty(), qPrintable(refusals.reports().join('\n')));
    }

    void shouldReadUpTo1MiBAtOnce_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("eventsRun");
        QTest::newRow("exactly 1 MiB") << MiB << false;
        // The sum is taken before the stream operator applies, so the row holds 1048577 bytes, the
        // smallest size expected to let events run.
        QTest::newRow("1 MiB and a byte") << MiB + 1 << true;
    }

    void shouldReadUpTo1MiBAtOnce()
    {
        QFETCH(qint64, size);
        QFETCH(bool, eventsRun);
        const QString fileName = pathOf("boundary/prismoda.txt");
        QVERIFY(writeFileBytes(fileName, denseBytes(size)));
        const PaletteColors expected = colorsOf(fileName);

        ReadWatch watch(*w());
        // Handles what is already pending, so that it does not fall into the count below.
        QCoreApplication::processEvents();
        const int ticksBefore = watch.ticks;
        QVERIFY(w()->openFileAtStart(fileName));
        // The timer needs an event pass to fire, and the test runs none between the two counts. A
        // difference above 0 therefore means that the open itself let events run: none are
        // expected at 1 MiB, at least one a byte later.
        const int ticksWhileOpening = watch.ticks - ticksBefore;

        QCOMPARE(ticksWhileOpening > 0, eventsRun);
        QCOMPARE(paletteOf(w()).colors(), expected);
        QVERIFY(!readProgress(w()));
    }

    // User input waits while a file is read, but a drop, a queued call or a program may still
    // reach the window.
    void shouldLetNothingElseInDuringARead()
    {
        const QString small = pathOf("small/prismoda.txt");
        QVERIFY(
            writeFileBytes(small, QByteArray::fromStdString(formatPaletteFile(distinctPalette()))));
        clickSlot(w(), 4); // an undo step
        const QString fileName = pathOf("large/prismoda.txt");
        QVERIFY(writeSparse(fileName, "9,8,7\t// 0\n", 32 * MiB));
        const PaletteColors expected = colorsOf(fileName);
        // Gives the paste action colours that differ from the file's 9,8,7, so a paste that got in
        // could be told from the read.
        QGuiApplication::clipboard()->setText("1,1,1,\r\n");
        const int steps = undoStackOf(w())->count();

        FileDialogWatch fileDialogs;
        ReadWatch watch(*w());
        bool tried = false;
        // These start at true, the failing value, so they pass only if the attempts were made and
        // refused.
        bool dragTaken = true;
        bool dropTaken = true;
        bool smallOpened = true;
        watch.duringRead = [&](QProgressDialog *) {
            if (tried)
                return;
            // Set before the attempts, as one of them may let events run and bring another tick
            // into this step.
            tried = true;
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(small)});
            const QPoint at = w()->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w(), &enter);
            dragTaken = enter.isAccepted();
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w(), &drop);
            dropTaken = drop.isAccepted();
            smallOpened = w()->openFileAtStart(small);
            // Called as a program would, since the modal progress dialog would hold back real
            // mouse input. The actions below are triggered the same way.
            findButton(w(), "ClearButton")->click();
            for (const char *name : {"PastePaletteAction", "UndoAction", "OpenAction"})
                w()->findChild<QAction *>(name)->trigger();
        };
        QVERIFY(w()->openFileAtStart(fileName));

        QVERIFY2(tried, "nothing was tried during the read");
        QVERIFY(!dragTaken);
        QVERIFY(!dropTaken);
        QVERIFY(!smallOpened);
        // An open action that got through would have left the name of its file dialog here.
        QCOMPARE(fileDialogs.shown(), QStringList());
        QCOMPARE(paletteOf(w()).colors(), expected);
        // Slot 4 was chosen before the read, and neither the read nor the attempts may move the
        // selection.
        QCOMPARE(paletteOf(w()).CurrentSlot(), 4);
        // The one new step is the read's own; a clear, paste or undo that got in would show in
        // this count or in the colours.
        QCOMPARE(undoStackOf(w())->count(), steps + 1);
        QCOMPARE(storedFolder(), pathOf("large"));

        // Afterwards all of it works again.
        QVERIFY(w()->findChild<QAction *>("UndoAction")->isEnabled());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(small)});
        // Only the enter event is sent, which is enough to see that drags are accepted again
        // without loading the small file.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w(), &enter);
        QVERIFY(enter.isAccepted());
        findButton(w(), "ClearButton")->click();
        QVERIFY(paletteOf(w()).colors() != expected);
    }

    void shouldCloseOnceTheReadHasStopped()
    {
        const QString fileName = pathOf("large/prismoda.txt");
        QVERIFY(writeSparse(fileName, "9,8,7\t// 0\n", 64 * MiB));
        const Palette palette = paletteOf(w());

        ReadWatch watch(*w());
        std::optional<bool> closedAtOnce;
        watch.duringRead = [&](QProgressDialog *) {
            // Asked once, on the first tick. The optional tells a close that was refused from one
            // that was not tried.
            if (!closedAtOnce)
                closedAtOnce = w()->close();
            ReadWatch::holdUp();
        };
        // The close stops the read, so the open reports failure although the file itself is
        // readable.
        QVERIFY(!w()->openFileAtStart(fileName));

        QVERIFY2(closedAtOnce, "the window was not closed during the read");
        QVERIFY(!*closedAtOnce);
        QCOMPARE(paletteOf(w()), palette);
        // init removed the settings, so a file here would mean that the stopped read had stored
        // its folder.
        QVERIFY(!QFile::exists(settingsFile()));
        // The refused close is made good after the open has returned, so this runs events until
        // the window is hidden or the wait times out.
        QTRY_VERIFY(!w()->isVisible());
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<LargeReadTest>(argc, argv, Mounts::None);
}

#include "tst_largeread.moc"
