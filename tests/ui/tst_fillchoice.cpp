/*
 * Drives a real window through its own controls to check which of two gradient fills, bytes or
 * OkLab, colours the derived slots. The choice lives in the settings file, so the tests write that
 * file or switch the menu item, put keys, and compare the window's slots with what filled()
 * computes from the same palette. Every test starts with no settings file and a new window. A test
 * that needs a stored choice writes it after the window is up, so the window has to read the file
 * later than its construction.
 */
#include "FileBytes.h"
#include "GradientFill.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PerceptualFill.h"
#include "PopupMenus.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace prismoda;

namespace {

// Serves both as the menu text to choose and as the accessible name expected by the screen reader
// test.
const QString FillItem = QStringLiteral("Even gradients in perceived colour");

// Orange to green through a key at 10, dark blue to white on the oscilloscope, put with the
// window's own controls: the two fills differ on both sides.
void putKeys(QWidget *window)
{
    // Slot 10 splits the spectrum into the gradients 3 to 10 and 10 to 18. Slot 23 is not put, so
    // the gradient from 19 ends in the start palette's white.
    const QList<QPair<int, Rgb>> keys{
        {3, {255, 128, 0}}, {10, {200, 200, 40}}, {18, {0, 160, 0}}, {19, {0, 0, 90}}};
    // Put writes the mixer's colour to the current slot, so the slot is clicked before the colour
    // is mixed and put.
    for (const auto &[slot, color] : keys) {
        clickSlot(window, slot);
        mixColor(window, color.red, color.green, color.blue);
        clickOn(findButton(window, "PutButton"));
    }
}

// Finds the action by object name and gives null when there is none, which is why several tests
// verify it before they use it.
QAction *fillAction(QWidget *window)
{
    return window->findChild<QAction *>(QStringLiteral("PerceptualFillAction"));
}

// Chooses the item with this text from the open menu, as Return on the highlighted item does,
// and tells whether it was shown checked.
bool chooseFromMenu(QMenu *menu, const QString &text)
{
    // A missing item gives false, the same answer as an unchecked one; the warning in the log
    // tells the two apart.
    QAction *action = menuItem(menu, text);
    if (!action) {
        qWarning("no menu item %s", qPrintable(text));
        return false;
    }
    // Read before the choice, because choosing a checkable item toggles it.
    const bool checked = action->isChecked();
    chooseItem(menu, action);
    return checked;
}

// Switches the fill from the menu; returns whether the item was shown checked before.
bool switchFill(QWidget *window)
{
    bool shownChecked = false;
    withContextMenu(window, [&](QMenu *menu) { shownChecked = chooseFromMenu(menu, FillItem); });
    return shownChecked;
}

} // namespace

// QTest::addColumn and QFETCH need FillKind as a metatype, and the macro has to stand at global
// scope.
Q_DECLARE_METATYPE(prismoda::FillKind)

class FillChoiceTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

    // Replaces the window but leaves the settings file alone, so a call in the middle of a test
    // acts like the next start of the program. The window is made active because Qt delivers
    // window shortcuts such as Ctrl+Z to the active window.
    void newWindow()
    {
        QVERIFY(showNewWindow(m_window));
        QApplication::setActiveWindow(w());
    }

private slots:
    void init()
    {
        // Comes before the new window, so that a choice stored by the preceding test cannot reach
        // this one.
        QFile::remove(settingsFile());
        newWindow();
    }

    void cleanup() { m_window.reset(); }

    void shouldPutWithTheStoredFill_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<FillKind>("fill");
        QTest::newRow("nothing stored") << QByteArray() << FillKind::Bytes;
        QTest::newRow("bytes") << QByteArray("[General]\nFill=bytes\n") << FillKind::Bytes;
        QTest::newRow("oklab") << QByteArray("[General]\nFill=oklab\n") << FillKind::OkLab;
        QTest::newRow("unknown") << QByteArray("[General]\nFill=lab\n") << FillKind::Bytes;
        // The header lacks its closing bracket while the Fill line below it is well formed: a
        // value under a broken header must not count, and the fill falls back to bytes.
        QTest::newRow("damaged file") << QByteArray("[General\nFill=oklab\n") << FillKind::Bytes;
    }

    void shouldPutWithTheStoredFill()
    {
        QFETCH(QByteArray, settings);
        QFETCH(FillKind, fill);
        // An empty value means that no file is written at all, not that an empty one is.
        if (!settings.isEmpty())
            QVERIFY(writeFileBytes(settingsFile(), settings));

        putKeys(w());
        const Palette &put = paletteOf(w());
        QCOMPARE(put.SlotColor(10), (Rgb{200, 200, 40}));
        // Guards the comparison below: if both fills gave the same colours for these keys, it
        // would pass whichever fill was used.
        QVERIFY(filled(put, FillKind::Bytes) != filled(put, FillKind::OkLab));
        QVERIFY(slotsOf(put) == filled(put, fill));
    }

    void shouldShowTheStoredChoiceInTheMenu_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("checked");
        QTest::newRow("nothing stored") << QByteArray() << false;
        QTest::newRow("bytes") << QByteArray("[General]\nFill=bytes\n") << false;
        QTest::newRow("oklab") << QByteArray("[General]\nFill=oklab\n") << true;
        // The right word in capitals counts as unknown, so the stored value is matched with its
        // case.
        QTest::newRow("unknown") << QByteArray("[General]\nFill=OKLAB\n") << false;
    }

    void shouldShowTheStoredChoiceInTheMenu()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, checked);
        QVERIFY(fillAction(w()));
        if (!settings.isEmpty())
            QVERIFY(writeFileBytes(settingsFile(), settings));
        // Starts as the opposite of the expected value, so the comparison fails if the menu never
        // opens.
        bool shownChecked = !checked;
        withContextMenu(w(), [&](QMenu *) { shownChecked = fillAction(w())->isChecked(); });
        QCOMPARE(shownChecked, checked);
    }

    void shouldSwitchTheFillAsOneUndoStepThatRestoresTheColours()
    {
        QVERIFY(fillAction(w()));
        putKeys(w());
        // A copy, since the window's own palette changes below and is compared with this state.
        const Palette designed = paletteOf(w());
        QVERIFY(slotsOf(designed) == filled(designed, FillKind::Bytes));
        // The puts above have already made undo steps, so later counts are taken relative to this
        // one.
        const int steps = undoStackOf(w())->count();
        const QString shown = captionsOf(w());

        QVERIFY(!switchFill(w()));
        QVERIFY(slotsOf(paletteOf(w())) == filled(designed, FillKind::OkLab));
        QCOMPARE(paletteOf(w()).CurrentSlot(), designed.CurrentSlot());
        QCOMPARE(captionsOf(w()), shown);
        QCOMPARE(undoStackOf(w())->count(), steps + 1);
        QCOMPARE(undoStackOf(w())->undoText(), QString("Change the gradient fill"));
        QVERIFY2(fileBytes(settingsFile()).contains("Fill=oklab\n"),
                 fileBytes(settingsFile()).constData());

        // Undo restores the colours; the choice is a setting and stays.
        pressKey(w(), Qt::Key_Z, Qt::ControlModifier);
        // The colours are back in bytes while the item stays checked for OkLab: the undo step
        // covers the palette and not the setting.
        QCOMPARE(paletteOf(w()), designed);
        QVERIFY(fillAction(w())->isChecked());
        pressKey(w(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(slotsOf(paletteOf(w())) == filled(designed, FillKind::OkLab));

        // Switching back fills in bytes again.
        QVERIFY(switchFill(w()));
        // The whole palette equals the first one, as its keys never changed. The step count is two
        // above the start because redo brought back the first switch and this one adds another.
        QCOMPARE(paletteOf(w()), designed);
        QCOMPARE(undoStackOf(w())->count(), steps + 2);
        QVERIFY2(fileBytes(settingsFile()).contains("Fill=bytes\n"),
                 fileBytes(settingsFile()).constData());
    }

    void shouldKeepTheChoiceForTheNextWindow()
    {
        QVERIFY(!switchFill(w()));
        newWindow();
        putKeys(w());
        const Palette &put = paletteOf(w());
        QVERIFY(slotsOf(put) == filled(put, FillKind::OkLab));
        QVERIFY(switchFill(w()));
        // put refers to the window's own palette, so it shows the refilled colours without being
        // fetched again.
        QVERIFY(slotsOf(put) == filled(put, FillKind::Bytes));
        newWindow();
        putKeys(w());
        QVERIFY(slotsOf(paletteOf(w())) == filled(paletteOf(w()), FillKind::Bytes));
    }

    void shouldKeepTheChoiceWithoutAnUndoStepWhenNoColourChanges()
    {
        // The start palette is white all over.
        QVERIFY(fillAction(w()));
        // Between white keys both fills give white, so the switch changes no slot. It must then
        // store the setting without an undo step and without marking the palette as modified.
        QVERIFY(!switchFill(w()));
        QVERIFY(fillAction(w())->isChecked());
        QCOMPARE(undoStackOf(w())->count(), 0);
        QVERIFY(!w()->isWindowModified());
        QVERIFY2(fileBytes(settingsFile()).contains("Fill=oklab\n"),
                 fileBytes(settingsFile()).constData());
    }

    void shouldNameTheItemAndItsStateForAScreenReader()
    {
        QVERIFY(!switchFill(w()));
        QString name;
        QAccessible::Role role = QAccessible::NoRole;
        QAccessible::State state;
        QString description;
        withContextMenu(w(), [&](QMenu *menu) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
            // A failure here leaves just the lambda; name then stays empty and the comparison
            // after the menu fails too.
            QVERIFY(accessible);
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface *item = accessible->child(i);
                if (item->text(QAccessible::Name) == FillItem) {
                    name = item->text(QAccessible::Name);
                    role = item->role();
                    state = item->state();
                }
            }
        });
        QCOMPARE(name, FillItem);
        QCOMPARE(role, QAccessible::MenuItem);
        QVERIFY(state.checkable);
        QVERIFY(state.checked);
    }

    void shouldFindTheGradientsOfTheChosenFill_data()
    {
        QTest::addColumn<FillKind>("fill");
        QTest::newRow("bytes") << FillKind::Bytes;
        QTest::newRow("oklab") << FillKind::OkLab;
    }

    void shouldFindTheGradientsOfTheChosenFill()
    {
        QFETCH(FillKind, fill);
        QVERIFY(fillAction(w()));
        // Bytes is the fill without a settings file, so just the OkLab row switches, and it does
        // so before the keys are put.
        if (fill == FillKind::OkLab)
            QVERIFY(!switchFill(w()));
        putKeys(w());
        const Palette designed = paletteOf(w());
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString fileName = files.filePath("prismoda.txt");
        QVERIFY(writeFileBytes(fileName, QByteArray::fromStdString(formatPaletteFile(designed))));
        QVERIFY(w()->openFileAtStart(fileName));
        // Opening makes every slot a key slot, so the markers of the design are lost and Ctrl+G
        // has to work them out from the colours.
        QCOMPARE(captionsOf(w()), QString(SlotCount, QLatin1Char(KeyMarker)));

        pressKey(w(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(markersOf(paletteOf(w())), markersOf(designed));
        QCOMPARE(paletteOf(w()).colors(), designed.colors());
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<FillChoiceTest>(argc, argv, Mounts::None);
}

#include "tst_fillchoice.moc"
