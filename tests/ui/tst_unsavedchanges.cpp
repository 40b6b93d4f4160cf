#include "DialogScript.h"
#include "FileBytes.h"
#include "PaletteFile.h"
#include "ScratchMount.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWindow>

#include <optional>

using namespace prismoda;

namespace {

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
    if (how == Closing::Bye)
        clickOn(findButton(&window, "ByeButton"));
    else
        window.windowHandle()->close();
    return !window.isVisible();
}

// Presses one of the question's buttons, or Escape when none is given.
DialogScript::Step answerQuestion(std::optional<QMessageBox::StandardButton> which)
{
    return [which](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box && box->objectName() == "UnsavedChanges", "expected the close question");
        QVERIFY(box->button(QMessageBox::Save));
        QVERIFY(box->button(QMessageBox::Discard));
        QVERIFY(box->button(QMessageBox::Cancel));
        if (!which) {
            QMetaObject::invokeMethod(
                box, [box] { QTest::keyClick(box, Qt::Key_Escape); }, Qt::QueuedConnection);
            return;
        }
        DialogScript::press(box, *which);
    };
}

DialogScript::Step chooseFile(const QString &fileName)
{
    return [fileName](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, "expected the save dialog");
        DialogScript::choose(dialog, fileName);
    };
}

DialogScript::Step unexpected()
{
    return [](QWidget *modal) { QFAIL(qPrintable("unexpected dialog " + modal->objectName())); };
}

} // namespace

class UnsavedChangesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;

    TAnalyzer *w() { return m_window.get(); }

    void put(int red, int green, int blue)
    {
        mixColor(w(), red, green, blue);
        clickOn(findButton(w(), "PutButton"));
    }

    void saveAs(const QString &fileName)
    {
        DialogScript script;
        script.then(chooseFile(fileName));
        clickOn(findButton(w(), "SaveButton"));
        QVERIFY(script.isFinished());
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        m_window = std::make_unique<TAnalyzer>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void shouldMarkTheTitleWhileThePaletteDiffersFromItsFile()
    {
        QVERIFY(!w()->isWindowModified());
        QCOMPARE(shownTitle(*w()), QString("Prismoda Utility"));

        put(9, 9, 9);
        QVERIFY(w()->isWindowModified());
        QCOMPARE(shownTitle(*w()), QString("Prismoda Utility*"));

        w()->undoStack()->undo();
        QVERIFY2(!w()->isWindowModified(), "undone back to the start");
        w()->undoStack()->redo();
        QVERIFY(w()->isWindowModified());

        const QString fileName = m_files.filePath("marked/prismoda.txt");
        QDir().mkpath(m_files.filePath("marked"));
        saveAs(fileName);
        QVERIFY2(!w()->isWindowModified(), "saved");
        QCOMPARE(shownTitle(*w()), QString("Prismoda Utility"));

        put(9, 9, 9);
        QVERIFY2(!w()->isWindowModified(), "the same colour put again");
        // Selecting changes markers only, which the file does not hold.
        clickSlot(w(), 10);
        QVERIFY(!w()->isWindowModified());

        put(200, 1, 2);
        QVERIFY(w()->isWindowModified());
        QVERIFY(w()->openFileAtStart(fileName));
        QVERIFY2(!w()->isWindowModified(), "opened");
        w()->undoStack()->undo();
        QVERIFY2(w()->isWindowModified(), "undoing the open brings the unsaved colours back");
    }

    void shouldMarkAPastedPalette()
    {
        QGuiApplication::clipboard()->setText(QString("1,2,3,\n").repeated(23));
        QApplication::setActiveWindow(w());
        QVERIFY(QTest::qWaitForWindowActive(w()));
        QTest::keyClick(w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w()->editedPalette().SlotColor(23), (Rgb{1, 2, 3}));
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
            put(0, 0, 0);
            w()->undoStack()->undo();
        }
        DialogScript script;
        script.then(unexpected());
        QVERIFY(closeBy(*w(), how));
        QCOMPARE(script.answered(), 0);
    }

    void shouldAskBeforeClosingWithChanges_data()
    {
        QTest::addColumn<Closing>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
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
        if (answer == "save, fail") {
            if (!privateMountsAvailable())
                QSKIP(qPrintable(privateMountsRefusal()));
            readOnly = std::make_unique<ScratchFileSystem>(folder, 64);
            QVERIFY(readOnly->isMounted() && readOnly->makeReadOnly());
        }
        const QString fileName = folder + "/prismoda.txt";
        put(12, 200, 99);
        const Palette edited = w()->editedPalette();

        DialogScript script;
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
            script.then(answerQuestion(std::nullopt));
        }

        QCOMPARE(closeBy(*w(), how), closes);
        QVERIFY2(script.isFinished(), "not every expected dialog came up");
        QCOMPARE(w()->editedPalette(), edited);
        QCOMPARE(QFile::exists(fileName), answer == "save");
        if (answer == "save")
            QCOMPARE(fileBytes(fileName), QByteArray::fromStdString(formatPaletteFile(edited)));
        QCOMPARE(w()->isWindowModified(), answer != "save");
    }

    void shouldNameTheQuestionForScreenReaders()
    {
        put(1, 2, 3);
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
        QVERIFY(!closeBy(*w(), Closing::Bye));
        QCOMPARE(name, QString("Prismoda Utility"));
        QVERIFY2(text.contains("Save"), qPrintable(text));
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<UnsavedChangesTest>(argc, argv, Mounts::Private);
}

#include "tst_unsavedchanges.moc"
