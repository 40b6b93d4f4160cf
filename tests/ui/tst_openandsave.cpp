/*
 * Drives a real window through its Open and Save buttons, answers the modal dialogs that come up
 * with scripted steps, and compares the palette, the files on disk and the settings with what is
 * expected. The steps are queued before the click, because the click comes back when the dialogs
 * have been closed. Before each test or data row the settings folder is removed and a new window
 * is shown, while one temporary directory is shared by the whole run, so the tests keep apart by
 * using subfolders of their own. Several tests spoil something first, such as the settings file,
 * the file system or a file half saved, and then check both the report shown and what was left in
 * place.
 */
#include "DialogScript.h"
#include "DisplayColor.h"
#include "FifoWatch.h"
#include "FileBytes.h"
#include "FilledShape.h"
#include "InterruptedSaveCopy.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "QSettingsStore.h"
#include "ScratchMount.h"
#include "SpecialFiles.h"
#include "StallWatch.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>
#include <vector>

#include <sys/stat.h>

using namespace prismoda;

namespace {

// What a dialog looked like when it came up, and what the window showed meanwhile.
struct Seen
{
    QString title;
    QStringList filters;
    QString directory;
    QString offeredFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    // AnyFile is not what the Open test expects, so a step that was skipped cannot pass for a
    // dialog in ExistingFile mode. The flags below start as false for the same reason.
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool confirmsOverwrite = false;
    bool openDown = false;
    bool saveDown = false;
};

// Filled by the step from catchError while the report is open, and read by the test after the
// click has returned.
struct ErrorShown
{
    QString text;
};

} // namespace

class OpenAndSaveTest : public QObject
{
    Q_OBJECT

private:
    // The test object lives for the whole run, so files made by one test or data row are still
    // there for the next. A test that needs a fresh file must use a new name, or it meets the
    // question about replacing.
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;

    // The window is looked up at each call, since a test may replace it halfway through
    // showNewWindow. A pointer kept from before would then dangle.
    TAnalyzer *w() { return m_window.get(); }
    QString pathOf(const QString &relative) const { return m_files.filePath(relative); }

    // The step keeps a reference to seen, which must therefore outlive the script, but its own
    // copy of then.
    DialogScript::Step lookAt(Seen &seen, std::function<void(QFileDialog *)> then)
    {
        return [this, &seen, then](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            // In a step the QVERIFY macros return from the step alone. The failure is recorded,
            // but the code that clicked the button goes on.
            QVERIFY2(dialog, "expected a file dialog");
            seen.title = dialog->windowTitle();
            seen.filters = dialog->nameFilters();
            seen.directory = dialog->directory().absolutePath();
            // With no file selected, value(0) gives an empty string where an index would be out of
            // range.
            seen.offeredFile = dialog->selectedFiles().value(0);
            seen.acceptMode = dialog->acceptMode();
            seen.fileMode = dialog->fileMode();
            // The dialog's option is a negative one, so it is turned round here: option not set
            // means that the dialog asks before it replaces a file.
            seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // The buttons must be read here, while the dialog is still open: the tests expect them
            // down during the dialog and up again after it.
            seen.openDown = findButton(w(), "OpenButton")->isChecked();
            seen.saveDown = findButton(w(), "SaveButton")->isChecked();
            // The answer comes last, because it may close the dialog whose state is recorded
            // above.
            then(dialog);
        };
    }

    static DialogScript::Step catchError(ErrorShown &shown)
    {
        return [&shown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // The object name tells the error report from other message boxes, such as the
            // question before replacing, which would otherwise be accepted by mistake.
            QVERIFY2(box && box->objectName() == "ErrorReport", "expected the error report");
            shown.text = box->text();
            DialogScript::accept(box);
        };
    }

    // Runs one command through its button and waits until every scripted dialog was answered
    // and the command has ended.
    void runWith(const char *button, DialogScript &script)
    {
        clickOn(findButton(w(), button));
        // A dialog that did not come up leaves its step unused, and that shows here. Without this
        // check a command that did nothing could pass.
        QVERIFY2(script.isFinished(), "not every expected dialog came up");
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Plans a single dialog, so the file must not exist yet: an existing one would bring up the
    // question before replacing as a second dialog.
    void saveAs(const QString &fileName)
    {
        DialogScript script;
        script.then(DialogScript::chooseFile(fileName));
        runWith("SaveButton", script);
    }

    // Runs one command whose dialogs must be exactly the planned ones.
    void runExactly(const char *button, const std::vector<DialogScript::Step> &plan)
    {
        // The steps are given as a list so that the caller can add or place some by condition
        // before the click, such as a report that is due the first time and not the second.
        DialogScript::runExactly([&] { clickOn(findButton(w(), button)); }, plan);
    }

    // The step takes its own copy of reason, since it runs long after this call has returned.
    DialogScript::Step expectSettingsReport(const QString &reason)
    {
        return [reason](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box && box->objectName() == "SettingsReport", "expected the settings report");
            QCOMPARE(box->windowTitle(), QString("Settings"));
            QVERIFY2(box->text().contains(QDir::toNativeSeparators(settingsFile())),
                     qPrintable(box->text()));
            // A part of the message is enough here, so a row may give just the start of a reason
            // and leave out details that differ between systems.
            QVERIFY2(box->text().contains(reason), qPrintable(box->text()));
            QVERIFY2(box->text().endsWith("\nThe palette files are opened and saved as usual; "
                                          "only their folder is not remembered."),
                     qPrintable(box->text()));
            DialogScript::accept(box);
        };
    }

    // What lies where the settings belong: the folder, the file and its lock.
    static QString settingsState()
    {
        // Folders are asked for first, because exists() is true for them as well and their content
        // cannot be read as bytes.
        const auto describe = [](const QString &path) {
            const QFileInfo info(path);
            if (info.isDir())
                return QString("folder");
            if (!info.exists())
                return QString("missing");
            // Percent encoding keeps bytes that are not text apart and readable in a failure
            // message: the bytes 01 and FE become "%01%FE".
            return "file " + QString::fromLatin1(fileBytes(path).toPercentEncoding());
        };
        // With a folder in place of the lock this gives "folder / file %5BGeneral%5D... / folder".
        // Comparing two such strings shows a change in kind or content of any of the three.
        return describe(configHome() + "/Kelvado") + " / " + describe(settingsFile()) + " / " +
               describe(settingsFile() + ".lock");
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        // Deletes whatever configHome() names, so the tests must be started through
        // runWithTemporaryHome as main does. It comes before the window is shown, so that no
        // folder stored by an earlier test is found.
        QDir(configHome()).removeRecursively();
        QVERIFY(showNewWindow(m_window));
    }

    // Runs after a failed test too, so a window with changed state does not reach the next one.
    void cleanup() { m_window.reset(); }

    void shouldShowTheOpenDialogAndChangeNothingWhenCancelled()
    {
        // The slot, the disabled Put and the mixed colour are set up so that the state differs
        // from that of a new window. If Cancel reset any of them, the checks at the end would see
        // it.
        clickSlot(w(), 10);
        clickSlot(w(), 10); // Put disabled
        mixColor(w(), 1, 2, 3);
        const Palette before = paletteOf(w());

        Seen seen;
        DialogScript script;
        script.then(lookAt(seen, [](QFileDialog *dialog) { DialogScript::reject(dialog); }));
        runWith("OpenButton", script);

        QCOMPARE(seen.title, QString("Open"));
        QCOMPARE(seen.filters, QStringList{"Prismoda files (prismoda.txt)"});
        QCOMPARE(QFileInfo(seen.offeredFile).fileName(), QString("prismoda.txt"));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        QVERIFY(seen.openDown);
        QVERIFY(!seen.saveDown);

        QCOMPARE(paletteOf(w()), before);
        QVERIFY(!findButton(w(), "OpenButton")->isChecked());
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());
        QCOMPARE(pressedSlot(w()), 10);
        QCOMPARE(mixerColorOf(w()), QColor(1, 2, 3));
        // init removed the settings, so a file here could only come from this command: a cancelled
        // dialog must not store its folder.
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void shouldShowTheSaveDialogAndWriteNothingWhenCancelled()
    {
        Seen seen;
        DialogScript script;
        script.then(lookAt(seen, [](QFileDialog *dialog) { DialogScript::reject(dialog); }));
        runWith("SaveButton", script);

        QCOMPARE(seen.title, QString("Save"));
        QCOMPARE(seen.filters, QStringList{"Prismoda files (prismoda.txt)"});
        QCOMPARE(QFileInfo(seen.offeredFile).fileName(), QString("prismoda.txt"));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        // A save dialog asks by itself before replacing a file unless told not to. The test about
        // replacing depends on this setting.
        QVERIFY(seen.confirmsOverwrite);
        QVERIFY(seen.saveDown);
        QVERIFY(!seen.openDown);
        QVERIFY(!findButton(w(), "SaveButton")->isChecked());
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void shouldOpenInANewWindowWhatWasSaved()
    {
        // The colour is mixed first and the slot chosen afterwards, so the Put writes 0,40,200 to
        // slot 11. The same order gives slot 21 its colour.
        mixColor(w(), 0, 40, 200);
        clickSlot(w(), 11);
        clickOn(findButton(w(), "PutButton"));
        mixColor(w(), 250, 10, 10);
        clickSlot(w(), 21);
        clickOn(findButton(w(), "PutButton"));
        const Palette saved = paletteOf(w());
        const QString fileName = pathOf("saved/prismoda.txt");
        QDir().mkpath(pathOf("saved"));

        saveAs(fileName);
        QCOMPARE(fileBytes(fileName), QByteArray::fromStdString(formatPaletteFile(saved)));
        QVERIFY(!findButton(w(), "SaveButton")->isChecked());
        // Looks for the folder as plain UTF-8 in the raw settings text. The new window below has
        // no other way to learn of it.
        QVERIFY(fileBytes(settingsFile()).contains("Path=" + pathOf("saved").toUtf8()));

        // A new window, as in a new run, with a state of its own that Open must keep.
        QVERIFY(showNewWindow(m_window));
        clickSlot(w(), 7);
        clickSlot(w(), 7); // slot 7 current and derived, Put disabled
        mixColor(w(), 5, 6, 7);

        Seen seen;
        DialogScript script;
        script.then(
            lookAt(seen, [&](QFileDialog *dialog) { DialogScript::choose(dialog, fileName); }));
        runWith("OpenButton", script);

        QCOMPARE(seen.directory, pathOf("saved"));
        // The colours alone are compared, because the current slot must stay 7 in this window
        // while it was 21 when the palette was saved.
        QCOMPARE(paletteOf(w()).colors(), saved.colors());
        // One 'l' for each slot, the mark of a key. The next line checks that the buttons show the
        // same marks as the palette holds.
        QCOMPARE(markersOf(paletteOf(w())), QString(SlotCount, QChar('l')));
        QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        // Slots are counted from 1, so the loop includes SlotCount. The caption must have the
        // colour as displayColor gives it, not the stored value itself.
        for (int k = 1; k <= SlotCount; ++k)
            QCOMPARE(slotButtonOf(w(), k)->captionColor(), displayColor(saved.SlotColor(k)));
        QCOMPARE(paletteOf(w()).CurrentSlot(), 7);
        QCOMPARE(pressedSlot(w()), 7);
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());
        QCOMPARE(mixerColorOf(w()), QColor(5, 6, 7));
        QCOMPARE(findControl<FilledShape>(w(), "Color")->fillColor(), QColor(5, 6, 7));
        QVERIFY(!findButton(w(), "OpenButton")->isChecked());

        // Every slot is a key now: a Put changes the current slot alone.
        clickSlot(w(), 19);
        clickOn(findButton(w(), "PutButton"));
        // The mixer still holds 5,6,7 from before the Open, so slot 19 must take that colour. A
        // slot that had stayed derived could change along with it and would fail here.
        for (int k = 1; k <= SlotCount; ++k) {
            const Rgb expected = k == 19 ? Rgb{5, 6, 7} : saved.SlotColor(k);
            QCOMPARE(paletteOf(w()).SlotColor(k), expected);
        }
    }

    void shouldLeaveBlackDotsForSlotsAShortFileLacks()
    {
        const QString fileName = pathOf("short/prismoda.txt");
        // The numbers after the slashes start at 0 but the slots at 1: the line marked 0 goes to
        // slot 1 and the line marked 1 to slot 2. Slots from 3 on have no line.
        QVERIFY(writeFileBytes(fileName, "10,20,30\t// 0\r\n40,50,60\t// 1\r\n"));

        DialogScript script;
        script.then(DialogScript::chooseFile(fileName));
        runWith("OpenButton", script);

        QCOMPARE(paletteOf(w()).SlotColor(1), (Rgb{10, 20, 30}));
        QCOMPARE(paletteOf(w()).SlotColor(2), (Rgb{40, 50, 60}));
        for (int k = 3; k <= SlotCount; ++k) {
            QCOMPARE(paletteOf(w()).SlotColor(k), (Rgb{0, 0, 0}));
            QCOMPARE(slotButtonOf(w(), k)->text(), QString("l"));
            QCOMPARE(slotButtonOf(w(), k)->captionColor(), QColor(Qt::black));
        }
    }

    void shouldStartTheNextDialogInTheFolderOfTheLastFile()
    {
        const QString first = pathOf("first/prismoda.txt");
        QVERIFY(writeFileBytes(first, "1,2,3,\r\n"));
        DialogScript open;
        open.then(DialogScript::chooseFile(first));
        runWith("OpenButton", open);
        // Reads the stored folder through a separate QSettings object on the same INI file, so the
        // value must really have reached the disk.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Path").toString(),
                 pathOf("first"));

        Seen seen;
        DialogScript save;
        save.then(lookAt(seen, [](QFileDialog *dialog) { DialogScript::reject(dialog); }));
        runWith("SaveButton", save);
        // The folder was stored by Open and is used by Save, so both commands share one remembered
        // folder.
        QCOMPARE(seen.directory, pathOf("first"));
    }

    void shouldStartInTheParentOfADeletedFolder()
    {
        const QString fileName = pathOf("parent/gone/prismoda.txt");
        QDir().mkpath(pathOf("parent/gone"));
        saveAs(fileName);
        // The folder goes only after the save has stored it. The settings then name parent/gone,
        // which no longer exists, and the dialog must climb to parent.
        QVERIFY(QDir(pathOf("parent/gone")).removeRecursively());

        Seen seen;
        DialogScript script;
        script.then(lookAt(seen, [](QFileDialog *dialog) { DialogScript::reject(dialog); }));
        runWith("OpenButton", script);
        QCOMPARE(seen.directory, pathOf("parent"));
    }

    void shouldAskBeforeReplacingAFile()
    {
        const QString fileName = pathOf("replace/prismoda.txt");
        QVERIFY(writeFileBytes(fileName, "old bytes"));
        mixColor(w(), 0, 0, 0);
        clickOn(findButton(w(), "PutButton"));

        QString question;
        DialogScript declined;
        // Three dialogs are planned in this order: the file dialog, the question answered with No,
        // and the file dialog once more, which is then cancelled.
        declined.then(DialogScript::chooseFile(fileName))
            .then([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY2(box, "expected the question before replacing");
                question = box->text();
                DialogScript::press(box, QMessageBox::No);
            })
            .then([](QWidget *modal) {
                // Declining returns to the dialog.
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY2(dialog, "expected the dialog again");
                DialogScript::reject(dialog);
            });
        runWith("SaveButton", declined);
        QVERIFY(question.contains("prismoda.txt"));
        // Checked between the two runs, since the accepted one replaces these bytes.
        QCOMPARE(fileBytes(fileName), QByteArray("old bytes"));

        DialogScript accepted;
        // With Yes the file dialog does not come back, so two steps finish this script where the
        // declined one needed three.
        accepted.then(DialogScript::chooseFile(fileName)).then([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box, "expected the question before replacing");
            DialogScript::press(box, QMessageBox::Yes);
        });
        runWith("SaveButton", accepted);
        QCOMPARE(fileBytes(fileName), QByteArray::fromStdString(formatPaletteFile(paletteOf(w()))));
    }

    void shouldOpenAndSaveDespiteBrokenSettings_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<bool>("saving");
        // When the stored folder cannot be read, the report comes before the dialog.
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("reason");

        for (const bool saving : {false, true}) {
            const char *command = saving ? "Save" : "Open";
            QTest::addRow("%s, damaged settings file", command)
                << "damaged" << saving << true << "is damaged; it was left unchanged";
            QTest::addRow("%s, settings file of valid lines over the size bound", command)
                << "too large" << saving << true << "is damaged; it was left unchanged";
            // The stored folder can still be read here and only storing the new one fails, so the
            // report follows the dialog. The same order holds when a file stands in the folder's
            // place, as there is then nothing stored to read.
            QTest::addRow("%s, read-only settings folder", command)
                << "read-only" << saving << false << "access denied";
            QTest::addRow("%s, a file where the settings folder belongs", command)
                << "folder is a file" << saving << false << "its folder cannot be created";
            // Reading fails as well with this breakage, so the report comes first. The reason ends
            // at the bracket because the detail after it is not compared.
            QTest::addRow("%s, a folder where the lock belongs", command)
                << "lock folder" << saving << true << "it is locked (";
        }
    }

    void shouldOpenAndSaveDespiteBrokenSettings()
    {
        QFETCH(QString, breakage);
        QFETCH(bool, saving);
        QFETCH(bool, readFails);
        QFETCH(QString, reason);

        const QString stored = pathOf("stored");
        QDir().mkpath(stored);
        // Valid settings that name an existing folder. Each breakage is added to them or put
        // around them, so it is the one thing wrong.
        const QByteArray sound = "[General]\nPath=" + stored.toUtf8() + "\n";
        // Declared outside the branches so that the mounted file system lasts until the end of the
        // test.
        std::unique_ptr<ScratchFileSystem> scratch;
        if (breakage == "damaged") {
            QVERIFY(writeFileBytes(settingsFile(),
                                   sound + "\x01\xfe garbage without an equals sign\n"));
        } else if (breakage == "too large") {
            QByteArray text = sound + "[Padding]\n";
            // Every line is valid and has a key of its own, because the key contains the size so
            // far: at 100 bytes comes "Line100=" with 80 x and a line end, 89 bytes, so the next
            // key is Line189. The loop stops at the first size above the bound.
            while (text.size() <= prismoda::MaxSettingsFileBytes)
                text += "Line" + QByteArray::number(text.size()) + '=' + QByteArray(80, 'x') + '\n';
            QVERIFY(writeFileBytes(settingsFile(), text));
        } else if (breakage == "read-only") {
            if (!privateMountsAvailable())
                QSKIP(qPrintable(privateMountsRefusal()));
            scratch = std::make_unique<ScratchFileSystem>(configHome() + "/Kelvado", 64);
            QVERIFY(scratch->isMounted());
            QVERIFY(writeFileBytes(settingsFile(), sound));
            // The settings must be written before this, as nothing can be written to the folder
            // afterwards.
            QVERIFY(scratch->makeReadOnly());
        } else if (breakage == "folder is a file") {
            QVERIFY(writeFileBytes(configHome() + "/Kelvado",
                                   "a file where the settings folder belongs"));
        } else {
            QVERIFY(writeFileBytes(settingsFile(), sound));
            QVERIFY(QDir().mkpath(settingsFile() + ".lock"));
        }
        // Taken after the breakage is in place. Both runs of the command must leave exactly this
        // behind.
        const QString brokenSettings = settingsState();

        Palette palette;
        palette.PutColor({12, 34, 56});
        palette.SelectSlot(9);
        palette.PutColor({200, 100, 0});
        const QString opened = pathOf("despite/prismoda.txt");
        QVERIFY(writeFileBytes(opened, QByteArray::fromStdString(formatPaletteFile(palette))));
        mixColor(w(), 7, 8, 9);
        // Gives the window a change that is not saved, which is why an Open in this test is asked
        // about it and answers with Discard.
        clickOn(findButton(w(), "PutButton"));

        // Static because the rows share one temporary directory: a count that began again would
        // reuse a folder and bring up the question about replacing. The first saving row writes to
        // saved1 and saved2, the next one goes on from there.
        static int saves = 0;
        const auto target = [&] {
            if (!saving)
                return opened;
            const QString folder = pathOf(QString("despite/saved%1").arg(++saves));
            QDir().mkpath(folder);
            return folder + "/prismoda.txt";
        };
        // After a Save the file must hold the window's palette. After an Open the window must hold
        // the file's colours.
        const auto checkDone = [&](const QString &fileName) {
            if (saving)
                QCOMPARE(fileBytes(fileName),
                         QByteArray::fromStdString(formatPaletteFile(paletteOf(w()))));
            else
                QCOMPARE(paletteOf(w()).colors(), palette.colors());
        };
        const char *button = saving ? "SaveButton" : "OpenButton";

        Seen seen;
        // Called once and kept, because each call in a saving row makes another folder.
        const QString first = target();
        std::vector<DialogScript::Step> plan{
            lookAt(seen, [first](QFileDialog *dialog) { DialogScript::choose(dialog, first); })};
        if (!saving)
            plan.push_back(DialogScript::answerUnsavedChanges(QMessageBox::Discard));
        // An Open whose settings cannot be read gives report, file dialog, unsaved changes. If
        // only storing fails, the report moves to the end: file dialog, unsaved changes, report.
        plan.insert(readFails ? plan.begin() : plan.end(), expectSettingsReport(reason));
        runExactly(button, plan);
        // A failed check inside runExactly returns from there and not from this test, so the rest
        // is stopped here.
        if (QTest::currentTestFailed())
            return;
        checkDone(first);
        // Without a readable folder the dialog starts where it would with none stored.
        if (breakage == "read-only")
            QCOMPARE(seen.directory, stored);
        else
            QVERIFY2(seen.directory != stored && QFileInfo(seen.directory).isDir(),
                     qPrintable(seen.directory));
        QVERIFY(!findButton(w(), button)->isChecked());

        // The next failure of the settings is not shown again.
        clickSlot(w(), 15);
        // One click can leave slot 15 in a state that takes no Put, so the button is asked instead
        // of assumed. Without the second click the Put below could do nothing.
        if (!findButton(w(), "PutButton")->isEnabled())
            clickSlot(w(), 15); // a key again
        mixColor(w(), 90, 80, 70);
        clickOn(findButton(w(), "PutButton"));
        // The window must differ from the file before the second run. Otherwise an Open that
        // loaded nothing would still pass checkDone.
        QVERIFY(paletteOf(w()).colors() != palette.colors());
        const QString second = target();
        // The settings report is left out on purpose: if it came up a second time, the dialogs
        // would not match the plan.
        std::vector<DialogScript::Step> again{DialogScript::chooseFile(second)};
        if (!saving)
            again.push_back(DialogScript::answerUnsavedChanges(QMessageBox::Discard));
        runExactly(button, again);
        if (QTest::currentTestFailed())
            return;
        checkDone(second);

        QCOMPARE(settingsState(), brokenSettings);
    }

    void shouldAnswerAtOnceWithASettingsFileThatIsNotARegularFile_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("reason");

        for (const bool saving : {false, true}) {
            const char *command = saving ? "Save" : "Open";
            QTest::addRow("%s, FIFO", command) << saving << "fifo"
                                               << "it is not a regular file but a FIFO";
            // The link is followed, so the reason names the FIFO behind it and not the link.
            QTest::addRow("%s, link to a FIFO", command) << saving << "link"
                                                         << "it is not a regular file but a FIFO";
            QTest::addRow("%s, socket", command) << saving << "socket"
                                                 << "it is not a regular file but a socket";
        }
    }

    // Before the check the window waited in the open of a FIFO for ever; the watch answers it
    // after a delay, so that it shows as a window that did not answer for that long.
    void shouldAnswerAtOnceWithASettingsFileThatIsNotARegularFile()
    {
        QFETCH(bool, saving);
        QFETCH(QString, node);
        QFETCH(QString, reason);
        const char *button = saving ? "SaveButton" : "OpenButton";
        // The dialog is built at its first use, which is not what is measured here.
        runExactly(button, {[](QWidget *modal) {
                       auto *dialog = qobject_cast<QFileDialog *>(modal);
                       QVERIFY2(dialog, "expected a file dialog");
                       DialogScript::reject(dialog);
                   }});

        // The node is made only now. The run above found no settings, so its plan needs no report.
        QVERIFY(QDir().mkpath(configHome() + "/Kelvado"));
        // Stays empty in the socket row, where there is no FIFO to watch.
        std::optional<FifoWatch> fifo;
        if (node == "socket") {
            QVERIFY(makeSocketAt(settingsFile()));
        } else {
            const QString made = node == "link" ? pathOf("aside/fifo") : settingsFile();
            QVERIFY(QDir().mkpath(QFileInfo(made).absolutePath()));
            // The directory outlives a data row, so the FIFO of an earlier link row may still be
            // here. The result is not checked, since usually there is nothing to remove.
            QFile::remove(made);
            fifo.emplace(made, "[General]\nPath=" + pathOf("aside").toUtf8() + "\n",
                         FifoWatch::Readers::Every, FifoAnswerDelay);
            QVERIFY(fifo->isMade());
            if (node == "link")
                QVERIFY(QFile::link(made, settingsFile()));
        }
        const mode_t type = nodeType(settingsFile());
        // QDir lists FIFOs and sockets only with the System filter. Without it the node would be
        // missing from both lists and the comparison at the end would say less.
        const QStringList entries = QDir(configHome() + "/Kelvado")
                                        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

        Palette palette;
        palette.PutColor({12, 34, 56});
        const QString opened = pathOf("despite/prismoda.txt");
        QVERIFY(writeFileBytes(opened, QByteArray::fromStdString(formatPaletteFile(palette))));
        mixColor(w(), 7, 8, 9);
        clickOn(findButton(w(), "PutButton"));
        // Counts on through the rows as they share the directory. The folders are called kept1,
        // kept2 and so on, so they do not meet the saved ones that another test makes in the same
        // place.
        static int saves = 0;
        const auto target = [&] {
            if (!saving)
                return opened;
            const QString folder = pathOf(QString("despite/kept%1").arg(++saves));
            QDir().mkpath(folder);
            return folder + "/prismoda.txt";
        };
        const auto checkDone = [&](const QString &fileName) {
            if (saving)
                QCOMPARE(fileBytes(fileName),
                         QByteArray::fromStdString(formatPaletteFile(paletteOf(w()))));
            else
                QCOMPARE(paletteOf(w()).colors(), palette.colors());
        };

        // The stored folder cannot be read, so the report comes before the dialog; the folder
        // of the file is not stored either, which is not reported again.
        for (const bool first : {true, false}) {
            const QString fileName = target();
            std::vector<DialogScript::Step> plan{DialogScript::chooseFile(fileName)};
            // After the first Open slot 15 is a key that the click below makes derived, so the
            // Put there does nothing: only the first Open replaces unsaved changes.
            if (!saving && first)
                plan.push_back(DialogScript::answerUnsavedChanges(QMessageBox::Discard));
            // Put in front of the steps already planned, so a first Open runs as report, file
            // dialog, unsaved changes and a second one as file dialog alone.
            if (first)
                plan.insert(plan.begin(), expectSettingsReport(reason));
            QElapsedTimer timer;
            timer.start();
            // A new watch for each round, started just before the click, so that the setup above
            // does not count as a stall.
            StallWatch stall;
            runExactly(button, plan);
            const std::chrono::nanoseconds longest = stall.longest();
            // The total time includes the handling of the dialogs and is only printed. The bound
            // below applies to the longest time without an answer.
            qInfo("%s %s took %.1f ms; the window answered within %.1f ms.",
                  saving ? "Save" : "Open", first ? "with the report" : "again",
                  milliseconds(std::chrono::nanoseconds(timer.nsecsElapsed())),
                  milliseconds(longest));
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(longest < AnswerBound, "the window did not answer");
            // A quick answer alone would not show that the FIFO was left unopened, so the watch is
            // asked as well.
            if (fifo)
                QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
            checkDone(fileName);
            QVERIFY(!findButton(w(), button)->isChecked());
            clickSlot(w(), 15);
            mixColor(w(), 90, 80, 70);
            clickOn(findButton(w(), "PutButton"));
        }

        // The node must keep its type and have no new neighbours: settings written over it or a
        // lock left beside it would show here.
        QCOMPARE(nodeType(settingsFile()), type);
        QCOMPARE(QDir(configHome() + "/Kelvado")
                     .entryList(QDir::AllEntries | QDir::System | QDir::Hidden),
                 entries);
    }

    void shouldOpenAndNameACopyThatAnInterruptedSaveLeft_data()
    {
        QTest::addColumn<QString>("beside");
        QTest::addColumn<bool>("named");
        QTest::newRow("a copy") << "copy" << true;
        QTest::newRow("a link of the copy's name") << "link" << false;
        QTest::newRow("a folder of the copy's name") << "folder" << false;
    }

    void shouldOpenAndNameACopyThatAnInterruptedSaveLeft()
    {
        QFETCH(QString, beside);
        QFETCH(bool, named);
        // Each row has its own folder, so the copy, link or folder of one row is not beside the
        // file of another.
        const QString fileName = pathOf(QStringLiteral("left-%1/prismoda.txt").arg(beside));
        const QString copy =
            pathOf(QStringLiteral("left-%1/.prismoda.txt.prismoda-backup").arg(beside));
        // The file and the copy hold different palettes, so the result shows which of the two was
        // loaded.
        const Palette opened = distinctPalette();
        QVERIFY(writeFileBytes(fileName, QByteArray::fromStdString(formatPaletteFile(opened))));
        const QByteArray copyBytes = QByteArray::fromStdString(formatPaletteFile(Palette{}));
        if (beside == "copy") {
            QVERIFY(writeFileBytes(copy, copyBytes));
        } else if (beside == "link") {
            // The link leads to the same bytes that a real copy would hold. Being a link is then
            // all that sets this row apart.
            QVERIFY(writeFileBytes(pathOf("elsewhere.txt"), copyBytes));
            QVERIFY(QFile::link(pathOf("elsewhere.txt"), copy));
        } else {
            QVERIFY(QDir().mkpath(copy));
        }

        QString text;
        // Starts as NoRole, so a box without an accessible interface fails the check on the role
        // below.
        QAccessible::Role role = QAccessible::NoRole;
        std::vector<DialogScript::Step> plan = {DialogScript::chooseFile(fileName)};
        // In the other rows the plan stays at one dialog, and a box about the copy would be one
        // too many.
        if (named)
            plan.push_back([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY2(box && box->objectName() == "InterruptedSaveCopy",
                         qPrintable(modal->objectName()));
                text = box->text();
                // Asked while the box is still open, since its interface belongs to the widget.
                if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box))
                    role = face->role();
                DialogScript::accept(box);
            });
        runExactly("OpenButton", plan);

        QCOMPARE(paletteOf(w()), opened);
        QVERIFY(!w()->isWindowModified());
        if (named) {
            QCOMPARE(text, "A copy of \"" + fileName + "\" from an interrupted save is at \"" +
                               copy + "\". Compare the two and delete the one you do not want.");
            QVERIFY(role == QAccessible::Dialog || role == QAccessible::AlertMessage);
            // The copy is only reported. Choosing between the two files is left to the user, so
            // its bytes must be unchanged.
            QCOMPARE(fileBytes(copy), copyBytes);
        }
    }

    void shouldPutBackWhatItsOwnInterruptedSaveLeft_data()
    {
        QTest::addColumn<bool>("changedSince");
        QTest::addColumn<bool>("keepChanges");
        QTest::newRow("as the save left it") << false << false;
        QTest::newRow("changed by somebody else since") << true << false;
        QTest::newRow("as the save left it, the palette's changes kept") << false << true;
    }

    // The file half written and the copy and note beside it, as a save killed in place leaves
    // them.
    void shouldPutBackWhatItsOwnInterruptedSaveLeft()
    {
        QFETCH(bool, changedSince);
        QFETCH(bool, keepChanges);
        const QString fileName = pathOf(QStringLiteral("half-saved/prismoda.txt"));
        const QString copy = pathOf(QStringLiteral("half-saved/.prismoda.txt.prismoda-backup"));
        const QString note = pathOf(QStringLiteral("half-saved/.prismoda.txt.prismoda-note"));
        const Palette before = distinctPalette();
        const QByteArray oldBytes = QByteArray::fromStdString(formatPaletteFile(before));
        const QByteArray newBytes = QByteArray::fromStdString(formatPaletteFile(Palette{}));
        // The rows share this folder, so the file, the copy and the note are written again for
        // each of them.
        QVERIFY(writeFileBytes(fileName, oldBytes));
        QVERIFY(writeFileBytes(copy, oldBytes));
        struct stat status;
        // The status is taken while the old bytes are in the file, because the note describes the
        // file as it was before the save wrote to it.
        QCOMPARE(::stat(QFile::encodeName(fileName).constData(), &status), 0);
        // The note is built from that status and from the bytes the save was about to write. This
        // lets the file be compared with what the save itself would have left.
        QVERIFY(writeFileBytes(note, interruptedSaveNote(status, newBytes.toStdString())));
        // Written in place and cut, but not yet cleared up; or another palette since.
        PaletteColors grey{};
        // One colour in every slot gives a file that matches neither the old palette nor the one
        // being saved, which is what a change by somebody else looks like.
        grey.fill(Rgb{1, 2, 3});
        Palette other;
        other.LoadAll(grey);
        const QByteArray now =
            changedSince ? QByteArray::fromStdString(formatPaletteFile(other)) : newBytes;
        {
            // ReadWrite does not truncate or replace the file, so it stays the one whose status is
            // in the note. The block closes it, which puts the bytes on disk before they are read
            // back.
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(now), now.size());
            // Cuts what is left of the old text when the new one is shorter. Otherwise the old
            // tail would follow the new bytes.
            QVERIFY(file.resize(now.size()));
        }
        const QByteArray left = fileBytes(fileName);

        if (keepChanges) {
            mixColor(w(), 7, 8, 9);
            clickOn(findButton(w(), "PutButton"));
        }
        // Taken after the Put, so it includes the change that Cancel must preserve.
        const Palette edited = paletteOf(w());

        QString name, text;
        std::vector<DialogScript::Step> plan{DialogScript::chooseFile(fileName)};
        // Cancel refuses to load the file into the window, but the file on disk is still put back
        // and reported, so one more step follows.
        if (keepChanges)
            plan.push_back(DialogScript::answerUnsavedChanges(QMessageBox::Cancel));
        plan.push_back([&](QWidget *modal) {
            // The name is recorded and compared after the run, because the row decides which of
            // two boxes is the right one.
            name = modal->objectName();
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            text = box->text();
            DialogScript::accept(box);
        });
        runExactly("OpenButton", plan);

        if (changedSince) {
            QCOMPARE(name, QString("InterruptedSaveCopy"));
            // A file that no longer holds what the save wrote is left as it is, and so is the
            // copy, the only place where the old content still exists.
            QCOMPARE(fileBytes(fileName), left);
            QCOMPARE(fileBytes(copy), oldBytes);
            return;
        }
        QCOMPARE(name, QString("InterruptedSaveRestored"));
        QCOMPARE(text, "A save of \"" + fileName +
                           "\" was interrupted, so its content from before that save was put "
                           "back.");
        if (keepChanges) {
            QCOMPARE(paletteOf(w()), edited);
            QVERIFY(w()->isWindowModified());
        } else {
            QCOMPARE(paletteOf(w()), before);
            QVERIFY(!w()->isWindowModified());
        }
        // Holds whether or not the window took the palette: the file is restored, and the copy and
        // the note are cleared away because they have served their purpose.
        QCOMPARE(fileBytes(fileName), oldBytes);
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(note));
    }

    void shouldKeepTheOldFileWhenSavingFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file system") << "read-only"
                                               << "not writable";
        QTest::newRow("full file system") << "full"
                                          << "";
    }

    void shouldKeepTheOldFileWhenSavingFails()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);

        const QString folder = pathOf("faulty");
        if (!privateMountsAvailable())
            QSKIP(qPrintable(privateMountsRefusal()));
        auto scratch = std::make_unique<ScratchFileSystem>(folder, 64);
        QVERIFY(scratch->isMounted());
        const QString fileName = folder + "/prismoda.txt";
        const QByteArray old = QByteArray::fromStdString(formatPaletteFile(Palette{}));
        // The old file has to be in place before the fault is set up, since a full or read-only
        // file system would refuse it.
        QVERIFY(writeFileBytes(fileName, old));

        if (fault == "read-only")
            QVERIFY(scratch->makeReadOnly());
        if (fault == "full")
            QVERIFY(scratch->fillUp());
        // Listed after the fault is set up, so anything that filling the file system adds is
        // already counted.
        const QStringList entriesBefore =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        // Makes the palette differ from the saved one, so a save that went through would change
        // the bytes compared below.
        mixColor(w(), 9, 9, 9);
        clickOn(findButton(w(), "PutButton"));
        ErrorShown shown;
        DialogScript script;
        // The file exists, so the question about replacing comes second and must be answered with
        // Yes to reach the save. The error report is the third dialog.
        script.then(DialogScript::chooseFile(fileName))
            .then([](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                // If the error came up too early, this step would press Yes on the wrong box, so
                // the report is ruled out by its name.
                QVERIFY2(box && box->objectName() != "ErrorReport", "expected the question");
                DialogScript::press(box, QMessageBox::Yes);
            })
            .then(catchError(shown));
        runWith("SaveButton", script);

        QCOMPARE(fileBytes(fileName), old);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
        QVERIFY2(shown.text.contains(fileName), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
        QVERIFY(!findButton(w(), "SaveButton")->isChecked());
    }
};

int main(int argc, char *argv[])
{
    // Private mounts are asked for because two of the tests mount a file system of their own to
    // make it full or read-only. Where that is refused, those cases are skipped.
    return runWithTemporaryHome<OpenAndSaveTest>(argc, argv, Mounts::Private);
}

#include "tst_openandsave.moc"
