/*
 * Drives a real preview window with fake sound sources and checks the window, its Sound menu, its
 * notice and the stored choice. A Fixture hands the window a maker that logs a SourceLog entry for
 * a choice and returns a FakeSource; the window owns that source, while the source reports its
 * life and pause state back to the log by index. Tests choose a sound, show the window, which is
 * when the source gets made, and then compare the log with what the window displays. The log
 * therefore has to outlive the window.
 */
#include "ExposedWindow.h"
#include "MemorySettingsStore.h"
#include "Preferences.h"
#include "PreviewSound.h"
#include "PreviewWindow.h"
#include "SoundSource.h"
#include "TemporaryHome.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

using prismoda::SoundChoice;

namespace {

// What the tests see of the sources the preview made.
struct SourceLog
{
    // An entry stays after its source is gone, with alive turned false, so the log tells both how
    // many sources were made and how many still run.
    struct Entry
    {
        SoundChoice choice;
        bool alive = true;
        bool paused = false;
    };
    // Sources refer to their entry by index, not by pointer, because push_back may move the
    // entries elsewhere in memory.
    std::vector<Entry> made;

    int alive() const
    {
        return int(std::count_if(made.begin(), made.end(), [](const Entry &e) { return e.alive; }));
    }
};

// Delivers frames with one full column, the column given by its number.
class FakeSource : public SoundSource
{
public:
    FakeSource(SourceLog &log, std::size_t index, Kind kind)
        : m_log(log), m_index(index), m_kind(kind)
    {
    }
    // Writes to the log while dying, so a source must not outlive the SourceLog it was given.
    ~FakeSource() override { m_log.made[m_index].alive = false; }

    Kind kind() const override { return m_kind; }
    // The full column moves with the frame number: frame 0 fills column 0, and frame BarCount + 3
    // wraps round to column 3. A test can thus tell from the levels which frame number the source
    // was asked for.
    SoundFrame frame(qint64 number) override
    {
        SoundFrame sound;
        sound.levels[std::size_t(number % SoundFrame::BarCount)] = 1.0;
        sound.samples.fill(0.5);
        return sound;
    }
    void setPaused(bool paused) override { m_log.made[m_index].paused = paused; }

    void fail(const QString &message) { emit failed(message); }
    void tell(const QString &message) { emit notice(message); }

private:
    SourceLog &m_log;
    std::size_t m_index;
    Kind m_kind;
};

// The maker captures this, so a Fixture has to stay at one address for as long as its window may
// ask for a source.
class Fixture
{
public:
    // Preferences may be null; with them, the window can already hold a stored choice when the
    // maker is installed. That is early enough, since the source is made on showing.
    explicit Fixture(prismoda::Preferences *preferences = nullptr) : window(nullptr, preferences)
    {
        window.sound().setSourceMaker([this](const SoundChoice &choice) {
            // The entry has to exist before the source does: the source takes size() - 1 as its
            // index, which is 0 for the first one made.
            log.made.push_back({choice});
            auto source = std::make_unique<FakeSource>(
                log, log.made.size() - 1,
                choice.kind == SoundChoice::Kind::File ? SoundSource::Kind::File
                                                       : SoundSource::Kind::System);
            // A borrowed pointer to the newest source. Ownership goes to the window with the
            // return, so last dangles once the window drops that source.
            last = source.get();
            return source;
        });
    }

    // Returns the first checked entry, or null when none is checked. It compares as a pointer with
    // the actions that sound() hands out.
    QAction *checked() const
    {
        for (QAction *action : window.sound().menu()->actions()) {
            if (action->isChecked())
                return action;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the window and the sources it owns go first and
    // their destructors still find the log. Declaring log after window would break that.
    SourceLog log;
    FakeSource *last = nullptr;
    PreviewWindow window;
};

const SoundChoice System{SoundChoice::Kind::System, {}};

SoundChoice file(const QString &name)
{
    return {SoundChoice::Kind::File, name};
}

} // namespace

// Qt Test calls the private slots, and one ending in _data supplies the rows for its namesake.
// Every test builds its own Fixture, so no window or log is shared between tests or rows.
class PreviewSoundTest : public QObject
{
    Q_OBJECT

private slots:
    // The test signal plays first, and no source is made for it.
    void startsWithTheTestSignal()
    {
        Fixture fixture;
        QVERIFY(showExposed(fixture.window));
        QCOMPARE(fixture.checked(), fixture.window.sound().testSignalAction());
        QCOMPARE(fixture.window.windowTitle(), QStringLiteral("Prismoda Preview"));
        QVERIFY(!fixture.window.sound().isLive());
        QVERIFY(fixture.log.made.empty());
        QVERIFY(fixture.window.soundNotice()->isHidden());
    }

    // A source runs only while the preview is shown, and its frames are the ones drawn.
    void sourceRunsWhileShown()
    {
        Fixture fixture;
        fixture.window.sound().choose(System);
        // Choosing before the window is shown only records the choice; the log stays empty until
        // showExposed.
        QVERIFY(fixture.log.made.empty());
        QVERIFY(showExposed(fixture.window));
        QCOMPARE(fixture.log.alive(), 1);
        QCOMPARE(fixture.checked(), fixture.window.sound().systemAction());

        const qint64 before = fixture.window.frame();
        // Waits until the frame number has gone up by at least two, so the preview is really
        // running on the source.
        QTRY_VERIFY(fixture.window.frame() > before + 1);
        const qint64 shown = fixture.window.frame();
        // Asks for the very frame the window is at. A full level at shown % BarCount proves that
        // the source received the same number the window counts.
        const SoundFrame sound = fixture.window.scene().soundFrame(shown);
        QVERIFY(!fixture.window.scene().showsTestSignal());
        QCOMPARE(sound.levels[std::size_t(shown % SoundFrame::BarCount)], 1.0);
        QCOMPARE(sound.samples[0], 0.5);

        fixture.window.hide();
        QCOMPARE(fixture.log.alive(), 0);
        QVERIFY(showExposed(fixture.window));
        QCOMPARE(fixture.log.alive(), 1);
        // One alive but two made: hiding destroyed the first source, and showing again made a
        // fresh one instead of waking the old.
        QCOMPARE(int(fixture.log.made.size()), 2);
    }

    void pauseReachesTheSource()
    {
        Fixture fixture;
        fixture.window.sound().choose(file(QStringLiteral("/music/song.flac")));
        // The window must be shown before made.back() is read, because the log is empty until then
        // and back() on an empty vector is undefined.
        QVERIFY(showExposed(fixture.window));
        QVERIFY(!fixture.log.made.back().paused);
        fixture.window.setPaused(true);
        QVERIFY(fixture.log.made.back().paused);
        fixture.window.setPaused(false);
        QVERIFY(!fixture.log.made.back().paused);
    }

    void titleNamesWhatPlays_data()
    {
        QTest::addColumn<SoundChoice>("choice");
        QTest::addColumn<prismoda::Vision>("vision");
        QTest::addColumn<QString>("title");
        // The title takes the file name without its folder and keeps the space and the extension.
        QTest::newRow("file") << file(QStringLiteral("/music/Night Drive.flac"))
                              << prismoda::Vision::Normal
                              << QStringLiteral("Prismoda Preview - Night Drive.flac");
        QTest::newRow("system sound, protanopia")
            << System << prismoda::Vision::Protanopia
            << QStringLiteral("Prismoda Preview - Protanopia - System sound");
        // A default SoundChoice is the test signal, which adds nothing to the title, so only the
        // vision follows the program name.
        QTest::newRow("test signal") << SoundChoice{} << prismoda::Vision::Tritanopia
                                     << QStringLiteral("Prismoda Preview - Tritanopia");
    }

    // The window is never shown here: the title follows the choice itself and needs no source.
    void titleNamesWhatPlays()
    {
        QFETCH(SoundChoice, choice);
        QFETCH(prismoda::Vision, vision);
        QFETCH(QString, title);
        Fixture fixture;
        fixture.window.setVision(vision);
        fixture.window.sound().choose(choice);
        QCOMPARE(fixture.window.windowTitle(), title);
    }

    // A failing source: one notice naming why, the test signal again, the choice kept for the
    // next run; choosing it again tries anew.
    void failureFallsBackToTheTestSignal()
    {
        MemorySettingsStore store;
        prismoda::Preferences preferences(store);
        Fixture fixture(&preferences);
        fixture.window.sound().choose(System);
        QVERIFY(showExposed(fixture.window));
        QVERIFY(fixture.last);
        // After the source is gone, last must not be used again; the rest of the test goes through
        // the log and the window.
        fixture.last->fail(QStringLiteral("The sound server went away: Connection terminated."));
        QTRY_COMPARE(fixture.log.alive(), 0);
        // The notice is the source's own message with a sentence added about the fallback.
        QCOMPARE(fixture.window.soundNotice()->text(),
                 QStringLiteral("The sound server went away: Connection terminated. The preview "
                                "shows the test signal instead."));
        QVERIFY(fixture.window.soundNotice()->isVisible());
        QCOMPARE(fixture.checked(), fixture.window.sound().testSignalAction());
        QCOMPARE(fixture.window.windowTitle(), QStringLiteral("Prismoda Preview"));
        QVERIFY(fixture.window.scene().showsTestSignal());
        // The menu now checks the test signal while the store still says system: falling back
        // changes what plays, not what was chosen.
        QCOMPARE(store.sound, QStringLiteral("system"));

        // The window still answers: a frame goes by, the menu works.
        const qint64 before = fixture.window.frame();
        QTRY_VERIFY(fixture.window.frame() > before);
        QVERIFY(fixture.window.scene().showsTestSignal());

        // Triggers the menu entry as a user would. The new source has to exist as soon as
        // trigger() returns, since the count is compared without waiting.
        fixture.window.sound().systemAction()->trigger();
        QCOMPARE(fixture.log.alive(), 1);
        QVERIFY(fixture.window.soundNotice()->isHidden());
    }

    // A source that goes on tells its notice and keeps playing.
    void noticeKeepsTheSource()
    {
        Fixture fixture;
        fixture.window.sound().choose(file(QStringLiteral("/music/a.ogg")));
        QVERIFY(showExposed(fixture.window));
        // Unlike fail(), a notice is shown word for word, with no sentence about the test signal,
        // and the source stays alive.
        fixture.last->tell(QStringLiteral("No sound server answers, so “a.ogg” plays silently."));
        QTRY_VERIFY(fixture.window.soundNotice()->isVisible());
        QCOMPARE(fixture.window.soundNotice()->text(),
                 QStringLiteral("No sound server answers, so “a.ogg” plays silently."));
        QCOMPARE(fixture.log.alive(), 1);
        QVERIFY(fixture.window.sound().isLive());
        QAccessibleInterface *notice =
            QAccessible::queryAccessibleInterface(fixture.window.soundNotice());
        QVERIFY(notice);
        // The accessible name stays a fixed label; the message itself is the text of the widget.
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Sound notice"));
    }

    // What a replaced source said last no longer counts.
    void replacedSourceIsNotHeard()
    {
        Fixture fixture;
        fixture.window.sound().choose(System);
        QVERIFY(showExposed(fixture.window));
        // The failure is announced and the source replaced before the event loop runs again, so a
        // reaction still waiting in the queue would belong to a source that has been replaced.
        fixture.last->fail(QStringLiteral("Too late."));
        fixture.window.sound().choose(file(QStringLiteral("/music/b.mp3")));
        // Delivers whatever is still queued. Without this the checks below could pass simply
        // because nothing had arrived yet.
        QCoreApplication::processEvents();
        QVERIFY(fixture.window.soundNotice()->isHidden());
        QCOMPARE(fixture.log.alive(), 1);
        QCOMPARE(fixture.checked(), fixture.window.sound().fileAction());
    }

    // The choice is kept like the vision: a new preview plays it again.
    void choiceSurvivesARestart()
    {
        // The store outlives both previews and is all that links them; the inner block ends the
        // first Fixture and its Preferences before the second pair is built.
        MemorySettingsStore store;
        {
            prismoda::Preferences preferences(store);
            Fixture fixture(&preferences);
            fixture.window.sound().choose(file(QStringLiteral("/music/song.opus")));
        }
        QCOMPARE(store.sound, QStringLiteral("file"));
        QCOMPARE(store.soundFile, QStringLiteral("/music/song.opus"));
        prismoda::Preferences preferences(store);
        Fixture fixture(&preferences);
        QCOMPARE(fixture.checked(), fixture.window.sound().fileAction());
        QCOMPARE(fixture.window.windowTitle(), QStringLiteral("Prismoda Preview - song.opus"));
        QVERIFY(showExposed(fixture.window));
        QCOMPARE(fixture.log.made.back().choice, file(QStringLiteral("/music/song.opus")));

        // For this run alone, as from the command line: nothing is kept.
        fixture.window.sound().play(System);
        QCOMPARE(store.sound, QStringLiteral("file"));
    }

    // An audio file dropped on the preview plays; a palette file is left to the window below.
    void droppedFilePlays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        // The capitals show that the ending is matched whatever its case. Both files are empty, so
        // the name alone decides whether a drop is taken.
        QTest::newRow("audio") << QStringLiteral("tone.FLAC") << true;
        QTest::newRow("palette") << QStringLiteral("prismoda.txt") << false;
    }

    void droppedFilePlays()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QFile made(path);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        Fixture fixture;
        QVERIFY(showExposed(fixture.window));
        // Drag and drop events keep just a pointer to the mime data, so it has to live until both
        // events have been sent.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        // geometry() is in the coordinates of the canvas's parent, not of the canvas itself; the
        // point serves for events sent to the window.
        const QPoint at = fixture.window.canvas()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fixture.window, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // A refused drag gets no drop, so the palette row ends here.
        if (!taken)
            return;
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fixture.window, &drop);
        QCOMPARE(fixture.window.sound().playing(), file(path));
        QCOMPARE(fixture.log.alive(), 1);
    }

    // Play audio file… asks for a file; cancelled, what played goes on.
    void playFileAsksForAFile_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void playFileAsksForAFile()
    {
        QFETCH(bool, accept);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("beat.wav"));
        QFile made(path);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        Fixture fixture;
        fixture.window.sound().choose(System);
        QVERIFY(showExposed(fixture.window));
        bool seen = false;
        // trigger() does not return until the dialog closes, so the answer is scheduled beforehand
        // and runs inside the dialog's own event loop.
        QTimer::singleShot(0, &fixture.window, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Proves that the dialog really appeared. Without it the cancelled row would also pass
            // if the action did nothing.
            seen = true;
            if (accept) {
                dialog->selectFile(path);
                // accept() is protected in QFileDialog but public in QDialog. The call is virtual,
                // so the file dialog's own version still runs.
                static_cast<QDialog *>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        fixture.window.sound().fileAction()->trigger();
        QVERIFY(seen);
        if (accept) {
            QCOMPARE(fixture.window.sound().playing(), file(path));
            QCOMPARE(fixture.checked(), fixture.window.sound().fileAction());
        } else {
            QCOMPARE(fixture.window.sound().playing(), System);
            QCOMPARE(fixture.checked(), fixture.window.sound().systemAction());
            // Cancelling leaves the system source running; it is neither stopped nor doubled.
            QCOMPARE(fixture.log.alive(), 1);
        }
    }

    // A screen reader finds the Sound menu, its items and which one is checked.
    void soundMenuIsAccessible()
    {
        Fixture fixture;
        fixture.window.sound().choose(System);
        QVERIFY(showExposed(fixture.window));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(fixture.window.menuBar());
        QVERIFY(bar);
        QAccessibleInterface *sound = nullptr;
        for (int i = 0; i < bar->childCount(); ++i) {
            if (bar->child(i)->text(QAccessible::Name) == QLatin1String("Sound"))
                sound = bar->child(i);
        }
        QVERIFY(sound);
        // The entry in the menu bar has one child, the popup, and the items hang below that.
        QCOMPARE(sound->childCount(), 1);
        QAccessibleInterface *items = sound->child(0);
        QStringList names;
        QStringList checked;
        for (int i = 0; i < items->childCount(); ++i) {
            QAccessibleInterface *item = items->child(i);
            // Holds for every child, so a separator added to this menu would fail here.
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QVERIFY(item->state().checkable);
            names << item->text(QAccessible::Name);
            if (item->state().checked)
                checked << item->text(QAccessible::Name);
        }
        QCOMPARE(names, QStringList({"Test signal", "Play audio file…", "System sound"}));
        QCOMPARE(checked, QStringList({"System sound"}));
    }
};

int main(int argc, char **argv)
{
    return runWithTemporaryHome<PreviewSoundTest>(argc, argv, Mounts::None);
}

#include "tst_previewsound.moc"
