/*
 * Checks the command that turns the slots of an opened palette back into keys and gradients, and
 * the setting that runs it after a file is opened. A palette designed in memory is written to a
 * file once; opening that file keeps the colours but makes every slot a key slot. The tests then
 * run the command by shortcut, by menu or through the setting, and compare markers, captions and
 * undo steps with the design. Each test starts with a new window and without a settings file, so
 * the setting is off unless the test stores it.
 */
#include "DialogScript.h"
#include "FileBytes.h"
#include "FileDrops.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PopupMenus.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

using namespace prismoda;

namespace {

// Green at the bottom of the spectrum, yellow in the middle, red at the top, a dark blue
// background, traces in cyan fading to dark: a palette designed with Put.
Palette designedPalette()
{
    // Slots 1 and 2 stand alone. The keys 3, 10 and 18 bound two gradients of the spectrum, and 19
    // and 23 bound the one of the traces; the slots between them are derived, and those are what
    // the command has to recognise.
    const QList<QPair<int, Rgb>> keys{{1, {0, 0, 64}},     {2, {40, 40, 96}}, {3, {255, 0, 0}},
                                      {10, {255, 255, 0}}, {18, {0, 160, 0}}, {19, {0, 255, 255}},
                                      {23, {0, 40, 40}}};
    Palette palette;
    for (const auto &[slot, color] : keys) {
        // PutColor colours the current slot, so the slot has to be selected first; when SelectSlot
        // answers false it is called once more.
        if (!palette.SelectSlot(slot))
            palette.SelectSlot(slot);
        palette.PutColor(color);
    }
    return palette;
}

// The captions of a freshly opened file: one key marker for each slot.
const QString AllKeys(SlotCount, QLatin1Char(KeyMarker));

// Gives null when the window has no action of that name; the tests verify the action before they
// use it.
QAction *actionNamed(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

// Chooses the item with this text from the menu, as Return on the highlighted item does.
void chooseFromMenu(QMenu *menu, const QString &text)
{
    QAction *action = menuItem(menu, text);
    // Keeps a null action from chooseItem. It returns from this helper alone, so the caller goes
    // on after the failure has been recorded.
    QVERIFY2(action, qPrintable("no menu item " + text));
    chooseItem(menu, action);
}

} // namespace

class FindGradientsCommandTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TAnalyzer> m_window;
    // Lives as long as the test object, so the palette file stays there for all the tests and is
    // removed at the end.
    QTemporaryDir m_files;
    QString m_fileName;
    TAnalyzer *w() { return m_window.get(); }

    // init calls this for each test, and one test calls it again to imitate the next start, with
    // the settings file left as it is.
    void newWindow()
    {
        QVERIFY(showNewWindow(m_window));
        QApplication::setActiveWindow(w());
    }

    // The designed palette as Open leaves it: every slot a key slot.
    void openDesigned()
    {
        // Loads the file without a file dialog and adds one undo step, which the step counts in
        // the tests include.
        QVERIFY(w()->openFileAtStart(m_fileName));
        QCOMPARE(captionsOf(w()), AllKeys);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_fileName = m_files.filePath("prismoda.txt");
        // Written once, because the tests just read it. The file brings back the colours but not
        // which slots were keys, and that gives the command its work.
        QVERIFY(writeFileBytes(m_fileName,
                               QByteArray::fromStdString(formatPaletteFile(designedPalette()))));
    }

    void init()
    {
        // Needed for each test, since a stored setting would make a plain open find the gradients
        // at once.
        QFile::remove(settingsFile());
        newWindow();
    }

    void cleanup() { m_window.reset(); }

    void shouldFindTheGradientsInOneUndoStep_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("shortcut") << false;
        QTest::newRow("context menu") << true;
    }

    void shouldFindTheGradientsInOneUndoStep()
    {
        QFETCH(bool, fromMenu);
        openDesigned();
        // A copy of the state with every slot a key slot, to compare with after undo.
        const Palette opened = paletteOf(w());
        const int steps = undoStackOf(w())->count();

        if (fromMenu)
            withContextMenu(w(), [](QMenu *menu) { chooseFromMenu(menu, "Find gradients"); });
        else
            pressKey(w(), Qt::Key_G, Qt::ControlModifier);

        // The expected result is built anew from the keys, without the window or the file.
        const Palette designed = designedPalette();
        QCOMPARE(paletteOf(w()).colors(), designed.colors());
        QCOMPARE(markersOf(paletteOf(w())), markersOf(designed));
        QCOMPARE(captionsOf(w()), markersOf(designed));
        // The command changes markers and no colours, so the palette still counts as saved
        // although an undo step was added.
        QVERIFY(!w()->isWindowModified());
        QCOMPARE(undoStackOf(w())->count(), steps + 1);
        QCOMPARE(undoStackOf(w())->undoText(), QString("Find gradients"));

        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paletteOf(w()), opened);
        QCOMPARE(captionsOf(w()), AllKeys);
        pressKey(w(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(captionsOf(w()), markersOf(designed));
    }

    void shouldMakeNoUndoStepWhenNothingChanges()
    {
        // The start palette has only its fixed key slots.
        const QString start = captionsOf(w());
        pressKey(w(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(captionsOf(w()), start);
        // The start palette gives the command nothing to change, so the undo stack stays empty.
        QCOMPARE(undoStackOf(w())->count(), 0);

        openDesigned();
        pressKey(w(), Qt::Key_G, Qt::ControlModifier);
        // One step for opening the file and one for the first run of the command.
        QCOMPARE(undoStackOf(w())->count(), 2);
        const QString found = captionsOf(w());
        pressKey(w(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(captionsOf(w()), found);
        // The second run finds the same markers, so the count stays at 2: the command must not add
        // a step without effect.
        QCOMPARE(undoStackOf(w())->count(), 2);
    }

    void shouldDisablePutWhenTheCurrentSlotBecomesDerived()
    {
        openDesigned();
        // After opening, slot 14 is a key. The first click makes it derived and the second a key
        // again, which leaves it current with its colour unchanged.
        clickSlot(w(), 14); // derived
        clickSlot(w(), 14); // key again, and current
        QVERIFY(findButton(w(), "PutButton")->isEnabled());

        pressKey(w(), Qt::Key_G, Qt::ControlModifier);
        // Slot 14 lies between the keys 10 and 18, on the gradient from yellow to green, so the
        // command makes it derived.
        QCOMPARE(paletteOf(w()).MarkerOf(14), DerivedMarker);
        // The slot stays current although it is no longer a key, so the button has to be disabled
        // by the change of marker and not by a change of slot.
        QCOMPARE(pressedSlot(w()), 14);
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());

        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(findButton(w(), "PutButton")->isEnabled());
    }

    void shouldHaveAShortcutOfItsOwn()
    {
        QAction *find = actionNamed(w(), "FindGradientsAction");
        QVERIFY(find);
        QCOMPARE(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        // Collects the shortcuts of all the window's actions. Qt triggers neither action when two
        // enabled ones share a shortcut in the same window, so a duplicate would silence both
        // commands.
        QSet<QKeySequence> taken;
        for (QAction *action : w()->actions()) {
            for (const QKeySequence &shortcut : action->shortcuts()) {
                QVERIFY2(!taken.contains(shortcut), qPrintable(shortcut.toString()));
                taken.insert(shortcut);
            }
        }
    }

    void shouldNameBothItemsInTheMenuForAScreenReader()
    {
        QString findName;
        QAccessible::Role findRole = QAccessible::NoRole;
        QString settingName;
        QAccessible::State settingState;
        withContextMenu(w(), [&](QMenu *menu) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(accessible);
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface *item = accessible->child(i);
                const QString name = item->text(QAccessible::Name);
                // Compared as a whole, because this name is also the beginning of the other item's
                // name.
                if (name == "Find gradients") {
                    findName = name;
                    findRole = item->role();
                } else if (name == "Find gradients after Open") {
                    settingName = name;
                    settingState = item->state();
                }
            }
        });
        QCOMPARE(findName, QString("Find gradients"));
        QCOMPARE(findRole, QAccessible::MenuItem);
        QCOMPARE(settingName, QString("Find gradients after Open"));
        QVERIFY(settingState.checkable);
        QVERIFY(!settingState.checked); // off by default
    }

    // The setting as stored, and each way a file is opened.
    void shouldFindTheGradientsAfterOpenOnlyWhenSet_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("finds");
        const QList<QPair<const char *, QByteArray>> stored{
            {"nothing stored", QByteArray()},
            {"off", "[General]\nFindGradientsAfterOpen=false\n"},
            {"on", "[General]\nFindGradientsAfterOpen=true\n"}};
        // Three stored states times three ways of opening make nine rows, and the gradients are
        // found in the three rows named "on".
        for (const auto &[name, text] : stored) {
            for (const QString way : {"Open", "drop", "command line"})
                QTest::addRow("%s, %s", name, qPrintable(way))
                    << text << way << (QByteArray(name) == "on");
        }
    }

    void shouldFindTheGradientsAfterOpenOnlyWhenSet()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, way);
        QFETCH(bool, finds);
        // Written while the window is already up, so the setting has to be read when the file is
        // opened.
        if (!settings.isEmpty())
            QVERIFY(writeFileBytes(settingsFile(), settings));
        const Palette start = paletteOf(w());

        if (way == "Open") {
            // The answer is prepared before the click, because the click does not return until the
            // modal dialog is closed. isFinished then shows that the dialog really came up.
            DialogScript script;
            script.then([&](QWidget *modal) {
                DialogScript::choose(qobject_cast<QFileDialog *>(modal), m_fileName);
            });
            clickOn(findButton(w(), "OpenButton"));
            QVERIFY(script.isFinished());
        } else if (way == "drop") {
            QVERIFY(dropFile(w(), m_fileName));
        } else {
            QVERIFY(w()->openFileAtStart(m_fileName));
        }

        const Palette designed = designedPalette();
        QCOMPARE(paletteOf(w()).colors(), designed.colors());
        QCOMPARE(captionsOf(w()), finds ? markersOf(designed) : AllKeys);
        QVERIFY(!w()->isWindowModified());
        // Opening and finding make a single step even when the setting is on, so one Ctrl+Z leads
        // straight back to the start palette.
        QCOMPARE(undoStackOf(w())->count(), 1);
        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paletteOf(w()), start);
    }

    void shouldKeepTheSettingChosenInTheMenu()
    {
        QVERIFY(actionNamed(w(), "FindGradientsAfterOpenAction"));
        // Set against the expected answer, so a menu that never opened would fail the check below.
        bool shownChecked = true;
        withContextMenu(w(), [&](QMenu *menu) {
            // Read before the item is chosen, since choosing it toggles the state.
            shownChecked = actionNamed(w(), "FindGradientsAfterOpenAction")->isChecked();
            chooseFromMenu(menu, "Find gradients after Open");
        });
        QVERIFY(!shownChecked);
        QVERIFY2(fileBytes(settingsFile()).contains("FindGradientsAfterOpen=true\n"),
                 fileBytes(settingsFile()).constData());
        QVERIFY(w()->openFileAtStart(m_fileName));
        QCOMPARE(captionsOf(w()), markersOf(designedPalette()));

        // A new window takes the setting from the settings file.
        newWindow();
        withContextMenu(w(), [&](QMenu *menu) {
            shownChecked = actionNamed(w(), "FindGradientsAfterOpenAction")->isChecked();
            chooseFromMenu(menu, "Find gradients after Open");
        });
        // The variable was false after the first menu, so true can come just from the second
        // window, which read it from the file.
        QVERIFY(shownChecked);
        QVERIFY2(fileBytes(settingsFile()).contains("FindGradientsAfterOpen=false\n"),
                 fileBytes(settingsFile()).constData());
        QVERIFY(w()->openFileAtStart(m_fileName));
        // With the setting off again, opening leaves every slot a key slot.
        QCOMPARE(captionsOf(w()), AllKeys);
    }
};

// The tests delete and write the settings file, so they run in a temporary home instead of the
// user's own.
int main(int argc, char *argv[])
{
    return runWithTemporaryHome<FindGradientsCommandTest>(argc, argv, Mounts::None);
}

#include "tst_findgradientscommand.moc"
