/*
 * Checks that the window shows when its palette differs from the file, and that closing it or
 * opening another file asks before such changes are lost. The tests change the palette, then close
 * or open as a user would, while a script of steps answers the modal dialogs in order. The script
 * has to be ready before the action starts, because a modal dialog holds the action up until it is
 * answered. Afterwards the palette, the files on disk, the modified state and the undo count are
 * compared with what they were before.
 */
#include "DialogScript.h"
#include "FileBytes.h"
#include "FileDrops.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "ScratchMount.h"
#include "SpecialFiles.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWindow>

#include <optional>
#include <vector>

using namespace prismoda;

namespace {

// winId() makes sure the native window exists, as windowHandle() may be null without it. The title
// is read from there because windowTitle() keeps Qt's [*] placeholder, while the native window
// gets the text with the star put in or left out.
QString shownTitle(TAnalyzer &window)
{
    window.winId();
    return window.windowHandle()->title();
}

enum class Closing
{
    Bye,
    CloseBox
};

// Closes the window as a user does; true when it closed.
bool closeBy(TAnalyzer &window, Closing how)
{
    // The Bye button goes through the program's own control, the other way through the native
    // window, as the title bar's close box does. A refused close leaves the window visible, which
    // gives the result.
    if (how == Closing::Bye)
        clickOn(findButton(&window, "ByeButton"));
    else
        window.windowHandle()->close();
    return !window.isVisible();
}

// Presses one of the question's buttons, or Escape when none is given.
DialogScript::Step answerQuestion(std::optional<QMessageBox::StandardButton> which)
{
    // The choice is captured by value, because the step runs after this function has returned. All
    // three buttons are checked whichever answer is given.
    return [which](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box && box->objectName() == "UnsavedChanges", "expected the close question");
        QVERIFY(box->button(QMessageBox::Save));
        QVERIFY(box->button(QMessageBox::Discard));
        QVERIFY(box->button(QMessageBox::Cancel));
        if (!which) {
            // The key is queued, so it reaches the box from its own event loop after the step has
            // returned. With the box as context, the call is dropped if the box is gone by then.
            QMetaObject::invokeMethod(
                box, [box] { QTest::keyClick(box, Qt::Key_Escape); }, Qt::QueuedConnection);
            return;
        }
        DialogScript::press(box, *which);
    };
}

// For the save dialog: a modal of another kind fails here by name before the file is chosen.
// openBy takes the chooseFile of DialogScript for the open dialog.
DialogScript::Step chooseFile(const QString &fileName)
{
    return [fileName](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, "expected the save dialog");
        DialogScript::choose(dialog, fileName);
    };
}

// The ways a file comes to replace the palette.
enum class Opening
{
    OpenButton,
    CtrlO,
    Drop
};

// The texts begin the data tags, and the tests use the tags as folder names, so they must differ
// from each other and be valid in a path.
const char *nameOf(Opening way)
{
    switch (way) {
    case Opening::OpenButton:
        return "Open button";
    case Opening::CtrlO:
        return "Ctrl+O";
    case Opening::Drop:
        return "drop";
    }
    return "";
}

// Opens the file the given way, its dialogs answered exactly as planned after the file dialog.
void openBy(TAnalyzer &window, Opening way, const QString &fileName,
            std::vector<DialogScript::Step> plan)
{
    // A drop brings no file dialog, so the plan runs as given. The two other ways get the choice
    // of the file put in front.
    if (way == Opening::Drop) {
        DialogScript::runExactly([&] { QVERIFY(dropFile(&window, fileName)); }, plan);
        return;
    }
    // The plan was passed by value, so the inserted step does not reach the caller's.
    plan.insert(plan.begin(), DialogScript::chooseFile(fileName));
    DialogScript::runExactly(
        [&] {
            if (way == Opening::OpenButton) {
                clickOn(findButton(&window, "OpenButton"));
                return;
            }
            // The offscreen platform does not hand activation back after a modal dialog.
            QApplication::setActiveWindow(&window);
            QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        },
        plan);
}

// The names a screen reader finds below the interface, the buttons' in their box included.
QStringList spokenNames(QAccessibleInterface *face)
{
    // Goes depth first: each child's name is followed by the names below it. The list is flat, so
    // a test can look for a text wherever in the box it sits.
    QStringList names;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        names << child->text(QAccessible::Name) << spokenNames(child);
    }
    return names;
}

// Opens the settings afresh for each call, so it gives what has been stored by then. Without a
// stored folder the string is empty.
QString rememberedFolder()
{
    return QSettings(settingsFile(), QSettings::IniFormat).value("Path").toString();
}

// For a script that should never be used: if a dialog does come up, the test fails with that
// dialog's object name.
DialogScript::Step unexpected()
{
    return [](QWidget *modal) { QFAIL(qPrintable("unexpected dialog " + modal->objectName())); };
}

} // namespace

class UnsavedChangesTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and rows, so those that write files use subfolders, mostly named after
    // the row's tag, to keep them apart.
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;

    TAnalyzer *w() { return m_window.get(); }

    // Mixes the colour first and then clicks Put, which puts it in the current slot. A colour the
    // slot already has leaves the palette unmodified.
    void put(int red, int green, int blue)
    {
        mixColor(w(), red, green, blue);
        clickOn(findButton(w(), "PutButton"));
    }

    void saveAs(const QString &fileName)
    {
        // Set up before the click, as the click does not return until the save dialog has been
        // answered. The folder of the file must already exist.
        DialogScript script;
        script.then(chooseFile(fileName));
        clickOn(findButton(w(), "SaveButton"));
        QVERIFY(script.isFinished());
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        // The settings are not cleared here, so a folder remembered from an earlier row may still
        // be stored. Tests that care read it first and compare with that.
        QVERIFY(showNewWindow(m_window));
    }

    void cleanup() { m_window.reset(); }

    void shouldMarkTheTitleWhileThePaletteDiffersFromItsFile()
    {
        QVERIFY(!w()->isWindowModified());
        QCOMPARE(shownTitle(*w()), QString("Prismoda Utility"));

        put(9, 9, 9);
        QVERIFY(w()->isWindowModified());
        QCOMPARE(shownTitle(*w()), QString("Prismoda Utility*"));

        // The mark follows the undo stack both ways: back at the start it goes, and with redo it
        // returns.
        undoStackOf(w())->undo();
        QVERIFY2(!w()->isWindowModified(), "undone back to the start");
        undoStackOf(w())->redo();
        QVERIFY(w()->isWindowModified());

        const QString fileName = m_files.filePath("marked/prismoda.txt");
        QDir().mkpath(m_files.filePath("marked"));
        saveAs(fileName);
        QVERIFY2(!w()->isWindowModified(), "saved");
        QCOMPARE(shownTitle(*w()), QString("Prismoda Utility"));

        // The file just saved holds this very colour, so putting it again makes no difference to
        // the file.
        put(9, 9, 9);
        QVERIFY2(!w()->isWindowModified(), "the same colour put again");
        // Selecting changes markers only, which the file does not hold.
        clickSlot(w(), 10);
        QVERIFY(!w()->isWindowModified());

        put(200, 1, 2);
        QVERIFY(w()->isWindowModified());
        // Replaces the unsaved 200, 1, 2 without a question, as no script is there to answer one.
        // The open itself can be undone, which the last lines rely on.
        QVERIFY(w()->openFileAtStart(fileName));
        QVERIFY2(!w()->isWindowModified(), "opened");
        undoStackOf(w())->undo();
        QVERIFY2(w()->isWindowModified(), "undoing the open brings the unsaved colours back");
    }

    void shouldMarkAPastedPalette()
    {
        // One line for each of the 23 slots. Slot 23 is the one compared, so a paste that stopped
        // early would show.
        QGuiApplication::clipboard()->setText(QString("1,2,3,\n").repeated(23));
        QApplication::setActiveWindow(w());
        // The paste is a key shortcut, which needs the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(w()));
        QTest::keyClick(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(paletteOf(w()).SlotColor(23), (Rgb{1, 2, 3}));
        QVERIFY(w()->isWindowModified());
    }

    void shouldCloseAtOnceWhileNothingDiffers_data()
    {
        QTest::addColumn<Closing>("how");
        QTest::addColumn<bool>("changedAndUndone");
        QTest::newRow("Bye, untouched") << Closing::Bye << false;
        QTest::newRow("close box, untouched") << Closing::CloseBox << false;
        QTest::newRow("Bye, change undone") << Closing::Bye << true;
        QTest::newRow("close box, change undone") << Closing::CloseBox << true;
    }

    void shouldCloseAtOnceWhileNothingDiffers()
    {
        QFETCH(Closing, how);
        QFETCH(bool, changedAndUndone);
        if (changedAndUndone) {
            // The change and its undo leave an undo stack with a step in it but a palette equal to
            // the start, so asking must depend on the difference and not on the stack being empty.
            put(0, 0, 0);
            undoStackOf(w())->undo();
        }
        DialogScript script;
        script.then(unexpected());
        QVERIFY(closeBy(*w(), how));
        // The step fails the test if it runs, and the count shows that no dialog was answered at
        // all.
        QCOMPARE(script.answered(), 0);
    }

    void shouldAskBeforeClosingWithChanges_data()
    {
        QTest::addColumn<Closing>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        // Two ways of closing times six answers give twelve rows. Only Save and Discard let the
        // window close.
        for (const auto &[how, name] :
             {std::pair{Closing::Bye, "Bye"}, std::pair{Closing::CloseBox, "close box"}}) {
            QTest::addRow("%s, Save", name) << how << "save" << true;
            QTest::addRow("%s, Save then cancel", name) << how << "save, cancel" << false;
            QTest::addRow("%s, Save that fails", name) << how << "save, fail" << false;
            QTest::addRow("%s, Discard", name) << how << "discard" << true;
            QTest::addRow("%s, Cancel", name) << how << "cancel" << false;
            QTest::addRow("%s, Escape", name) << how << "escape" << false;
        }
    }

    void shouldAskBeforeClosingWithChanges()
    {
        QFETCH(Closing, how);
        QFETCH(QString, answer);
        QFETCH(bool, closes);

        QString folder = m_files.filePath(QTest::currentDataTag());
        QDir().mkpath(folder);
        std::unique_ptr<ScratchFileSystem> readOnly;
        // The save is made to fail by mounting a file system on the row's folder and making it
        // read-only. Where private mounts are not available the row is skipped.
        if (answer == "save, fail") {
            if (!privateMountsAvailable())
                QSKIP(qPrintable(privateMountsRefusal()));
            readOnly = std::make_unique<ScratchFileSystem>(folder, 64);
            QVERIFY(readOnly->isMounted() && readOnly->makeReadOnly());
        }
        const QString fileName = folder + "/prismoda.txt";
        put(12, 200, 99);
        // Kept to compare with afterwards: neither the question nor its answer may change the
        // palette, even when the window closes.
        const Palette edited = paletteOf(w());

        DialogScript script;
        // All three save answers begin with Save and then the file dialog. "save, fail" plans
        // three steps: Save, the file chosen, the error report accepted.
        if (answer.startsWith("save")) {
            script.then(answerQuestion(QMessageBox::Save));
            if (answer == "save, cancel")
                script.then([](QWidget *modal) {
                    auto *dialog = qobject_cast<QFileDialog *>(modal);
                    QVERIFY2(dialog, "expected the save dialog");
                    DialogScript::reject(dialog);
                });
            else
                script.then(chooseFile(fileName));
            if (answer == "save, fail")
                script.then([](QWidget *modal) {
                    QVERIFY2(modal->objectName() == "ErrorReport", "expected the error report");
                    DialogScript::accept(qobject_cast<QMessageBox *>(modal));
                });
        } else if (answer == "discard") {
            script.then(answerQuestion(QMessageBox::Discard));
        } else if (answer == "cancel") {
            script.then(answerQuestion(QMessageBox::Cancel));
        } else {
            // The remaining answer is Escape, passed as no button.
            script.then(answerQuestion(std::nullopt));
        }

        QCOMPARE(closeBy(*w(), how), closes);
        // A window that closed without asking would leave steps in the script, and this shows it.
        QVERIFY2(script.isFinished(), "not every expected dialog came up");
        QCOMPARE(paletteOf(w()), edited);
        // The file is there only after a save that worked. Cancelling the dialog or failing to
        // write must leave nothing behind.
        QCOMPARE(QFile::exists(fileName), answer == "save");
        if (answer == "save")
            QCOMPARE(fileBytes(fileName), QByteArray::fromStdString(formatPaletteFile(edited)));
        // Only a finished save clears the mark: a discard closes the window but does not count as
        // saved.
        QCOMPARE(w()->isWindowModified(), answer != "save");
    }

    void shouldNameTheQuestionForScreenReaders()
    {
        put(1, 2, 3);
        // Filled by the step while the box is open and compared after it has closed.
        QString name;
        QString text;
        DialogScript script;
        script.then([&](QWidget *modal) {
            QAccessibleInterface *box = QAccessible::queryAccessibleInterface(modal);
            QVERIFY(box);
            name = box->text(QAccessible::Name);
            QVERIFY(box->role() == QAccessible::Dialog || box->role() == QAccessible::AlertMessage);
            text = qobject_cast<QMessageBox *>(modal)->text();
            DialogScript::press(qobject_cast<QMessageBox *>(modal), QMessageBox::Cancel);
        });
        // The step answers Cancel, so the window must stay open.
        QVERIFY(!closeBy(*w(), Closing::Bye));
        QCOMPARE(name, QString("Prismoda Utility"));
        QVERIFY2(text.contains("Save"), qPrintable(text));
    }

    void shouldAskBeforeAFileReplacesChanges_data()
    {
        QTest::addColumn<Opening>("way");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        // Three ways of opening times six answers give eighteen rows. The file replaces the
        // palette only after a finished save or a discard.
        for (const Opening way : {Opening::OpenButton, Opening::CtrlO, Opening::Drop}) {
            const char *name = nameOf(way);
            QTest::addRow("%s, Save", name) << way << "save" << true;
            QTest::addRow("%s, Save then cancel", name) << way << "save, cancel" << false;
            QTest::addRow("%s, Save that fails", name) << way << "save, fail" << false;
            QTest::addRow("%s, Discard", name) << way << "discard" << true;
            QTest::addRow("%s, Cancel", name) << way << "cancel" << false;
            QTest::addRow("%s, Escape", name) << way << "escape" << false;
        }
    }

    void shouldAskBeforeAFileReplacesChanges()
    {
        QFETCH(Opening, way);
        QFETCH(QString, answer);
        QFETCH(bool, replaced);

        const QString folder = m_files.filePath(QTest::currentDataTag());
        // The save goes to a subfolder of its own, so that the read-only mount covers the target
        // of the save and the file to open stays readable.
        QVERIFY(QDir().mkpath(folder + "/saved"));
        const QString opened = folder + "/prismoda.txt";
        const Palette onDisk = distinctPalette();
        // Kept to show at the end that the save inside the open did not write over the file being
        // opened.
        const QByteArray openedBytes = QByteArray::fromStdString(formatPaletteFile(onDisk));
        QVERIFY(writeFileBytes(opened, openedBytes));
        std::unique_ptr<ScratchFileSystem> readOnly;
        if (answer == "save, fail") {
            if (!privateMountsAvailable())
                QSKIP(qPrintable(privateMountsRefusal()));
            readOnly = std::make_unique<ScratchFileSystem>(folder + "/saved", 64);
            QVERIFY(readOnly->isMounted() && readOnly->makeReadOnly());
        }
        const QString saved = folder + "/saved/prismoda.txt";
        const QString folderBefore = rememberedFolder();

        put(12, 200, 99);
        // A derived slot current, with Put disabled: undoing the Open restores both.
        clickSlot(w(), 5);
        clickSlot(w(), 5);
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());
        const Palette edited = paletteOf(w());
        // Counted after the clicks on slot 5, so whatever steps those added are already in it.
        const int steps = undoStackOf(w())->count();

        QString question;
        // The two flags start as the opposite of what is expected, so a save step that did not run
        // cannot pass for one that did.
        bool openDown = true;
        bool saveDown = false;
        std::vector<DialogScript::Step> plan{[&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box && box->objectName() == "UnsavedChanges",
                     qPrintable("expected the question, not " + modal->objectName()));
            question = box->text();
            // Return must save and Escape must cancel, so neither key loses the changes.
            QCOMPARE(box->standardButton(box->defaultButton()), QMessageBox::Save);
            QCOMPARE(box->standardButton(box->escapeButton()), QMessageBox::Cancel);
            // Builds the shared step for the row's answer and runs it at once on this box. Escape
            // is the case with no button.
            answerQuestion(answer.startsWith("save") ? std::optional(QMessageBox::Save)
                           : answer == "discard"     ? std::optional(QMessageBox::Discard)
                           : answer == "cancel"      ? std::optional(QMessageBox::Cancel)
                                                     : std::nullopt)(modal);
        }};
        if (answer.startsWith("save"))
            // Save runs inside the Open: its button alone is down.
            plan.push_back([&](QWidget *modal) {
                openDown = findButton(w(), "OpenButton")->isChecked();
                saveDown = findButton(w(), "SaveButton")->isChecked();
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY2(dialog && dialog->acceptMode() == QFileDialog::AcceptSave,
                         "expected the save dialog");
                if (answer == "save, cancel")
                    DialogScript::reject(dialog);
                else
                    DialogScript::choose(dialog, saved);
            });
        if (answer == "save, fail")
            plan.push_back([](QWidget *modal) {
                QVERIFY2(modal->objectName() == "ErrorReport", "expected the error report");
                DialogScript::accept(qobject_cast<QMessageBox *>(modal));
            });
        openBy(*w(), way, opened, plan);
        // Failures inside the steps leave only their lambdas, so the test stops here itself before
        // it compares results that would mean nothing.
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(question, "Save the changes to the palette before opening \"" + opened + "\"?");
        if (answer.startsWith("save")) {
            QVERIFY(!openDown);
            QVERIFY(saveDown);
        }
        QVERIFY(!findButton(w(), "OpenButton")->isChecked());
        QVERIFY(!findButton(w(), "SaveButton")->isChecked());
        QCOMPARE(fileBytes(opened), openedBytes);
        QCOMPARE(QFile::exists(saved), answer == "save");
        if (answer == "save")
            QCOMPARE(fileBytes(saved), QByteArray::fromStdString(formatPaletteFile(edited)));
        QCOMPARE(w()->isWindowModified(), !replaced);
        // An open that was given up must leave no trace: palette, disabled Put button, undo count
        // and remembered folder are all as before, even after Save was chosen and then failed.
        if (!replaced) {
            QCOMPARE(paletteOf(w()), edited);
            QVERIFY(!findButton(w(), "PutButton")->isEnabled());
            QCOMPARE(undoStackOf(w())->count(), steps);
            QCOMPARE(rememberedFolder(), folderBefore);
            return;
        }
        // colors() leaves the markers out, and the captions are compared on their own in the next
        // line.
        QCOMPARE(paletteOf(w()).colors(), onDisk.colors());
        QCOMPARE(captionsOf(w()), QString(SlotCount, QChar('l')));
        // In the Save rows a file was also saved to the subfolder in between. The folder of the
        // opened file must be the one that is kept.
        QCOMPARE(rememberedFolder(), folder);
        // One undo step takes the Open back to the changes, still unsaved.
        QCOMPARE(undoStackOf(w())->count(), steps + 1);
        undoStackOf(w())->undo();
        QCOMPARE(paletteOf(w()), edited);
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());
        QVERIFY(w()->isWindowModified());
    }

    void shouldOpenWithoutAskingWhileNothingDiffers_data()
    {
        QTest::addColumn<Opening>("way");
        QTest::addColumn<QString>("before");
        for (const Opening way : {Opening::OpenButton, Opening::CtrlO, Opening::Drop}) {
            const char *name = nameOf(way);
            QTest::addRow("%s, untouched", name) << way << "untouched";
            QTest::addRow("%s, a slot selected", name) << way << "selected";
            QTest::addRow("%s, a change undone", name) << way << "undone";
            QTest::addRow("%s, changes saved", name) << way << "saved";
        }
    }

    void shouldOpenWithoutAskingWhileNothingDiffers()
    {
        QFETCH(Opening, way);
        QFETCH(QString, before);
        const QString folder = m_files.filePath(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        const QString opened = folder + "/prismoda.txt";
        const Palette onDisk = distinctPalette();
        QVERIFY(writeFileBytes(opened, QByteArray::fromStdString(formatPaletteFile(onDisk))));
        // The state before each open differs, but in none of them does the palette differ from its
        // file. Selecting changes markers only.
        if (before == "selected") {
            clickSlot(w(), 10);
        } else if (before == "undone") {
            put(1, 2, 3);
            undoStackOf(w())->undo();
        } else if (before == "saved") {
            put(1, 2, 3);
            // Saved under another name, so the file to be opened keeps its own colours and the
            // comparison after the open can tell them apart.
            saveAs(folder + "/kept.txt");
        }
        QVERIFY(!w()->isWindowModified());

        // With an empty plan only the file dialog is answered, and for a drop nothing is, so a
        // question would be one dialog too many.
        openBy(*w(), way, opened, {});
        QCOMPARE(paletteOf(w()).colors(), onDisk.colors());
        QVERIFY(!w()->isWindowModified());
    }

    // A file that cannot be read replaces nothing, so there is nothing to ask about.
    // A file that cannot be read is reported, and asks nothing: nothing would be replaced.
    void shouldReportARefusedFileAndAskNothing_data()
    {
        QTest::addColumn<Opening>("way");
        for (const Opening way : {Opening::OpenButton, Opening::CtrlO, Opening::Drop})
            QTest::newRow(nameOf(way)) << way;
    }

    void shouldReportARefusedFileAndAskNothing()
    {
        QFETCH(Opening, way);
        const QString folder = m_files.filePath(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        const QString opened = folder + "/prismoda.txt";
        // A proper palette file at first, so that it can be chosen or dropped like any other
        // before the socket takes its place.
        QVERIFY(writeFileBytes(opened, QByteArray::fromStdString(formatPaletteFile(Palette{}))));
        // A socket in the file's place once it was chosen or dropped.
        const auto replaceBySocket = [&] {
            QVERIFY(QFile::remove(opened) && makeSocketAt(opened));
        };
        put(12, 200, 99);
        const Palette edited = paletteOf(w());
        const int steps = undoStackOf(w())->count();

        QString shown;
        // The only dialog planned after the file has been chosen. The palette has unsaved changes,
        // so a question about them would come up here and fail on the object name.
        const DialogScript::Step refusal = [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->objectName(), QString("OpenRefused"));
            shown = box->text();
            DialogScript::press(box, QMessageBox::Ok);
        };
        if (way == Opening::Drop) {
            // dropFile is handed the swap to make during the drop. For the other two ways it is
            // made before the file dialog opens.
            DialogScript::runExactly([&] { QVERIFY(dropFile(w(), opened, replaceBySocket)); },
                                     {refusal});
        } else {
            replaceBySocket();
            openBy(*w(), way, opened, {refusal});
        }
        // The message must name the path as the platform writes it and say what was found there.
        QVERIFY2(shown.contains(QDir::toNativeSeparators(opened)) && shown.contains("socket"),
                 qPrintable(shown));
        // The socket is still in its place: the refused open neither removed nor replaced it.
        QCOMPARE(nodeType(opened), mode_t(S_IFSOCK));
        QCOMPARE(paletteOf(w()), edited);
        QVERIFY(w()->isWindowModified());
        QCOMPARE(undoStackOf(w())->count(), steps);
    }

    void shouldNameTheOpenQuestionForScreenReadersAndTakeNoDropMeanwhile()
    {
        const QString opened = m_files.filePath("spoken/prismoda.txt");
        QVERIFY(writeFileBytes(opened, QByteArray::fromStdString(formatPaletteFile(Palette{}))));
        put(1, 2, 3);
        const Palette edited = paletteOf(w());
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QStringList spoken;
        // Starts true, so the check fails if the step did not get as far as sending the drag.
        bool dropTaken = true;
        openBy(*w(), Opening::OpenButton, opened, {[&](QWidget *modal) {
            QAccessibleInterface *box = QAccessible::queryAccessibleInterface(modal);
            QVERIFY(box);
            role = box->role();
            name = box->text(QAccessible::Name);
            spoken = spokenNames(box);
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(opened)});
            // The drag carries the same file that the question is about and goes straight to the
            // window while the box is open. sendEvent returns once it has been handled, so the
            // acceptance can be read at once.
            QDragEnterEvent enter(w()->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(w(), &enter);
            dropTaken = enter.isAccepted();
            DialogScript::press(qobject_cast<QMessageBox *>(modal), QMessageBox::Cancel);
        }});
        QVERIFY(role == QAccessible::Dialog || role == QAccessible::AlertMessage);
        QCOMPARE(name, QString("Prismoda Utility"));
        const QString question =
            "Save the changes to the palette before opening \"" + opened + "\"?";
        // The question and the buttons may lie at different depths below the box, so the flat list
        // is searched.
        QVERIFY2(spoken.contains(question), qPrintable(spoken.join(" | ")));
        QVERIFY2(spoken.contains("Save") && spoken.contains("Discard") && spoken.contains("Cancel"),
                 qPrintable(spoken.join(" | ")));
        QVERIFY2(!dropTaken, "a drop was taken while the question was open");
        QCOMPARE(paletteOf(w()), edited);
    }
};

int main(int argc, char *argv[])
{
    // Private mounts are asked for because the rows with a failing save mount a file system of
    // their own.
    return runWithTemporaryHome<UnsavedChangesTest>(argc, argv, Mounts::Private);
}

#include "tst_unsavedchanges.moc"
