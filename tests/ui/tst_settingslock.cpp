#include "DialogScript.h"
#include "FileBytes.h"
#include "LockHolder.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PreviewWindow.h"
#include "StallWatch.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <utility>

using namespace prismoda;

namespace {

QString lockName()
{
    return settingsFile() + ".lock";
}

QAction *visionAction(PreviewWindow &window, const char *name)
{
    for (QAction *action : window.visionActions()) {
        if (action->objectName() == QLatin1String("vision-") + QLatin1String(name))
            return action;
    }
    return nullptr;
}

} // namespace

// While another instance holds the settings lock, the commands that use the settings carry on
// after a moment instead of freezing the window until the lock's time-out.
class SettingsLockTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;

    TAnalyzer *w() { return m_window.get(); }
    QString pathOf(const QString &relative) const { return m_files.filePath(relative); }

    // Runs the command of the button, answering exactly the planned dialogs.
    void runExactly(const char *button, const std::vector<DialogScript::Step> &plan)
    {
        DialogScript::runExactly([&] { clickOn(findButton(w(), button)); }, plan);
    }

    static DialogScript::Step expectLockedReport()
    {
        return [](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box && box->objectName() == "SettingsReport", "expected the settings report");
            const QString reason =
                QString("it is locked (%1)").arg(QDir::toNativeSeparators(lockName()));
            QVERIFY2(box->text().contains(reason), qPrintable(box->text()));
            DialogScript::accept(box);
        };
    }

    PreviewWindow *openPreview()
    {
        QTest::keyClick(w(), Qt::Key_P, Qt::ControlModifier);
        PreviewWindow *preview = previewOf(w());
        return preview && QTest::qWaitForWindowExposed(preview) ? preview : nullptr;
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        QDir(configHome()).removeRecursively();
        QVERIFY(showNewWindow(m_window));
    }

    void cleanup() { m_window.reset(); }

    void shouldAnswerWhileAnotherProcessHoldsTheLock_data()
    {
        QTest::addColumn<QString>("command");

        QTest::newRow("Open") << "Open";
        QTest::newRow("Save") << "Save";
        QTest::newRow("vision change") << "Vision";
    }

    void shouldAnswerWhileAnotherProcessHoldsTheLock()
    {
        QFETCH(QString, command);
        const char *button = command == "Save" ? "SaveButton" : "OpenButton";
        PreviewWindow *preview = nullptr;
        // What is built at its first use is not what is measured here.
        if (command == "Vision") {
            preview = openPreview();
            QVERIFY(preview);
        } else {
            runExactly(button, {DialogScript::chooseFile(QString())});
        }

        const QString stored = pathOf("stored");
        QVERIFY(QDir().mkpath(stored));
        const QByteArray sound = "[General]\nPath=" + QFile::encodeName(stored) + "\n";
        QVERIFY(writeFileBytes(settingsFile(), sound));
        Palette palette;
        palette.PutColor({12, 34, 56});
        const QString opened = pathOf("locked/prismoda.txt");
        QVERIFY(writeFileBytes(opened, QByteArray::fromStdString(formatPaletteFile(palette))));
        mixColor(w(), 7, 8, 9);
        clickOn(findButton(w(), "PutButton"));
        static int saves = 0;
        const auto target = [&] {
            if (command == "Open")
                return opened;
            const QString folder = pathOf(QString("saved%1").arg(++saves));
            QDir().mkpath(folder);
            return folder + "/prismoda.txt";
        };
        bool putUnsaved = true;
        // Runs the command once; whether the read of the stored folder fails it is told first.
        const auto run = [&](const QString &fileName, bool reported, const char *vision) {
            if (command == "Vision") {
                // Told in the window's notice the first time, as the folder's failure is.
                std::vector<DialogScript::Step> plan;
                if (reported)
                    plan.push_back(expectLockedReport());
                DialogScript::runExactly([&] { visionAction(*preview, vision)->trigger(); }, plan);
                return;
            }
            std::vector<DialogScript::Step> plan{DialogScript::chooseFile(fileName)};
            // The first Open asks before the file replaces the Put above, which is not saved.
            if (command == "Open" && std::exchange(putUnsaved, false))
                plan.push_back(DialogScript::answerUnsavedChanges(QMessageBox::Discard));
            if (reported)
                plan.insert(plan.begin(), expectLockedReport());
            runExactly(button, plan);
        };
        const auto checkDone = [&](const QString &fileName, const char *vision) {
            if (command == "Open")
                QCOMPARE(paletteOf(w()).colors(), palette.colors());
            else if (command == "Save")
                QCOMPARE(fileBytes(fileName),
                         QByteArray::fromStdString(formatPaletteFile(paletteOf(w()))));
            else
                QCOMPARE(preview->vision(), visionNamed(vision).value());
        };

        // The longest time the window did not answer while the command ran.
        const auto stallOf = [&](const QString &fileName, bool reported, const char *vision,
                                 const char *when) {
            QElapsedTimer timer;
            timer.start();
            StallWatch stall;
            run(fileName, reported, vision);
            const std::chrono::nanoseconds longest = stall.longest();
            qInfo("%s %s took %.1f ms; the window answered within %.1f ms.", qPrintable(command),
                  when, milliseconds(std::chrono::nanoseconds(timer.nsecsElapsed())),
                  milliseconds(longest));
            return longest;
        };

        auto holder = std::make_unique<LockHolder>(lockName());
        QVERIFY(holder->isHolding());
        const QString first = target();
        const std::chrono::nanoseconds reported =
            stallOf(first, true, "deuteranopia", "while locked, the first time");
        if (QTest::currentTestFailed())
            return;
        // Only a bound for a hang: this stall also builds the notice, which the sanitizers slow.
        QVERIFY2(reported < 2 * AnswerBound, "the window did not answer");
        checkDone(first, "deuteranopia");
        QCOMPARE(fileBytes(settingsFile()), sound);

        // The notice is not shown again, so this stall is the lock's and the command's alone.
        const QString whileLocked = target();
        const std::chrono::nanoseconds locked =
            stallOf(whileLocked, false, "protanopia", "while locked");
        if (QTest::currentTestFailed())
            return;
        checkDone(whileLocked, "protanopia");
        QCOMPARE(fileBytes(settingsFile()), sound);

        // Once the lock is free the command stores its choice again.
        holder.reset();
        const QString afterRelease = target();
        const std::chrono::nanoseconds free =
            stallOf(afterRelease, false, "tritanopia", "with the lock free");
        if (QTest::currentTestFailed())
            return;
        checkDone(afterRelease, "tritanopia");
        const QByteArray stores =
            command == "Vision"
                ? QByteArray("Vision=tritanopia\n")
                : "Path=" + QFile::encodeName(QFileInfo(afterRelease).path()) + "\n";
        QVERIFY2(fileBytes(settingsFile()).contains(stores), fileBytes(settingsFile()).constData());

        // What the command itself costs, which the sanitizers stretch, is the same locked or
        // not: the difference is the wait for the lock.
        const std::chrono::nanoseconds waited = locked - free;
        qInfo("The lock kept the window from answering for %.1f ms more.", milliseconds(waited));
        QVERIFY2(waited < AnswerBound, "the window waited for the lock");
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<SettingsLockTest>(argc, argv, Mounts::None);
}

#include "tst_settingslock.moc"
