#include "DialogScript.h"
#include "FileBytes.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace prismoda;

namespace {

// The popup windows on the screen, such as a completion list, by class.
QString visiblePopups()
{
    QStringList popups;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Popup)
            popups << QString::fromLatin1(widget->metaObject()->className());
    }
    return popups.join(QStringLiteral(", "));
}

QAbstractItemView *shownCompletionList(QFileDialog *dialog)
{
    for (QCompleter *completer : dialog->findChildren<QCompleter *>()) {
        if (completer->popup()->isVisible())
            return completer->popup();
    }
    return nullptr;
}

// Presses a key as the keyboard does: on the window, which passes it to an open popup first.
void press(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window, key, modifiers);
}

} // namespace

class PaletteFileDialogTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;
    int m_folders = 0;

    TAnalyzer *w() { return m_window.get(); }

    // Types the path into the dialog's file name field key by key and waits for its completion
    // list.
    static void typeUntilTheListShows(QFileDialog *dialog, const QString &path)
    {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY2(field, "the dialog has no file name field");
        QTRY_VERIFY(field->hasFocus());
        QWindow *window = dialog->windowHandle();
        press(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : path)
            QTest::keyClick(window, c.toLatin1());
        QCOMPARE(field->text(), path);
        // The folder's entries come in the background; the list shows once they are there.
        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY2_WITH_TIMEOUT(shownCompletionList(dialog), "no completion list", 20000);
        qInfo("The completion list showed %lld ms after the last key.", waited.elapsed());
        QCOMPARE(QApplication::activePopupWidget(), shownCompletionList(dialog));
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        QDir(configHome()).removeRecursively();
        QVERIFY(showNewWindow(m_window));
    }

    void cleanup() { m_window.reset(); }

    void shouldLeaveNoCompletionListBehind_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("accepting");
        QTest::newRow("Open, Return with the list showing") << false << true;
        QTest::newRow("Open, Escape with the list showing, Escape again") << false << false;
        QTest::newRow("Save, Return with the list showing") << true << true;
        QTest::newRow("Save, Escape with the list showing, Escape again") << true << false;
    }

    void shouldLeaveNoCompletionListBehind()
    {
        QFETCH(bool, saving);
        QFETCH(bool, accepting);

        // Folders named like the file, so the list still shows with the whole name typed.
        const QString folder = m_files.filePath(QString("pick%1").arg(++m_folders));
        for (const char *name : {"prismoda.txt.old", "prismoda.txt.older", "prismoda.txt.d"})
            QVERIFY(QDir().mkpath(folder + "/" + name));
        const QString fileName = folder + "/prismoda.txt";
        Palette onDisk;
        onDisk.PutColor({12, 34, 56});
        if (!saving)
            QVERIFY(writeFileBytes(fileName, QByteArray::fromStdString(formatPaletteFile(onDisk))));

        const Palette start = paletteOf(w());
        mixColor(w(), 200, 100, 0);
        clickOn(findButton(w(), "PutButton"));
        const Palette put = paletteOf(w());
        QVERIFY(put != start);

        bool listShown = false;
        DialogScript script;
        script.then([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog, "expected a file dialog");
            typeUntilTheListShows(dialog, fileName);
            if (QTest::currentTestFailed())
                return;
            listShown = true;
            QWindow *window = dialog->windowHandle();
            if (accepting) {
                // Queued, so that a dialog it brings up does not wait inside this step.
                QMetaObject::invokeMethod(
                    window, [window] { press(window, Qt::Key_Return); }, Qt::QueuedConnection);
                return;
            }
            press(window, Qt::Key_Escape);
            QVERIFY(!shownCompletionList(dialog));
            QVERIFY(dialog->isVisible());
            press(window, Qt::Key_Escape);
        });
        // The Put is not saved, so the file replaces it only when the user discards it.
        if (!saving && accepting)
            script.then(DialogScript::answerUnsavedChanges(QMessageBox::Discard));
        clickOn(findButton(w(), saving ? "SaveButton" : "OpenButton"));
        QVERIFY2(script.isFinished(), "not every expected dialog came up");
        QVERIFY(listShown);
        QVERIFY(!QApplication::activeModalWidget());

        QCOMPARE(visiblePopups(), QString());
        QVERIFY(!QApplication::activePopupWidget());
        if (saving && accepting)
            QCOMPARE(fileBytes(fileName), QByteArray::fromStdString(formatPaletteFile(put)));
        else if (saving)
            QVERIFY(!QFileInfo::exists(fileName));
        else
            QCOMPARE(paletteOf(w()).colors(), accepting ? onDisk.colors() : put.colors());

        // The window manager gives the focus back to the window; offscreen, nothing does.
        if (QGuiApplication::platformName() == "offscreen")
            w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        // Undo takes back the Open, or else the Put.
        press(w()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paletteOf(w()).colors(), !saving && accepting ? put.colors() : start.colors());
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<PaletteFileDialogTest>(argc, argv, Mounts::None);
}

#include "tst_palettefiledialog.moc"
