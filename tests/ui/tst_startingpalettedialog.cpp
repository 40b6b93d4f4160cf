/*
 * Opens the list of starting palettes from the main window, applies or dismisses it, and checks
 * what becomes of the palette, the undo stack, the modified flag and the saved file. The dialogs
 * are modal, so each test hands DialogScript its steps beforehand and then triggers the opening by
 * Ctrl+N or the context menu. Expected palettes are built separately from the same starting data
 * by loaded(). Every test function and data row gets a new window, while the temporary directory
 * is shared. The last tests build the dialog directly to inspect its accessible texts and colour
 * strips.
 */
#include "DialogScript.h"
#include "FileBytes.h"
#include "FlatButtonAccessible.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PopupMenus.h"
#include "StartingPaletteDialog.h"
#include "StartingPalettes.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace prismoda;

namespace {

// The ways a palette of the list is applied.
enum class Applying
{
    UseButton,
    DoubleClick,
    Enter
};

const char *nameOf(Applying way)
{
    switch (way) {
    case Applying::UseButton:
        return "Use button";
    case Applying::DoubleClick:
        return "double click";
    case Applying::Enter:
        return "Enter";
    }
    return "";
}

// Ends the test program when the id is unknown, so callers get a reference and need no null check.
// The id must be null-terminated, because the message prints it through data() without a length.
const StartingPalette &paletteWithId(std::string_view id)
{
    for (const StartingPalette &palette : startingPalettes()) {
        if (palette.id == id)
            return palette;
    }
    qFatal("no starting palette %s", id.data());
}

// Builds the palette the window should end up with. The current slot is set before the colours are
// loaded, the same order as in the window, where a slot is already selected when the starting
// palette arrives.
Palette loaded(const StartingPalette &starting, int currentSlot)
{
    Palette palette;
    palette.EditSlot(currentSlot);
    palette.LoadSlots(starting.colorSlots);
    return palette;
}

// Looks the item up by the id kept in its user data, not by its visible text. Returns null when no
// row has that id, so callers verify the result.
QListWidgetItem *itemOf(QListWidget *list, std::string_view id)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == QString::fromUtf8(id.data()))
            return list->item(row);
    }
    return nullptr;
}

// Press, release, double click and release, as a window system delivers a double click.
void doubleClick(QWidget *target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The button state is the one after the event: the left button is held on press and double
        // click, and no button on either release.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, local, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// Picks the palette in the open dialog and applies it the given way.
DialogScript::Step apply(std::string_view id, Applying way)
{
    // The step runs later, when the dialog is open, so it captures by value. The id is only a
    // view, and its characters have to outlive the step.
    return [id, way](QWidget *modal) {
        auto *dialog = qobject_cast<StartingPaletteDialog *>(modal);
        QVERIFY2(dialog, qPrintable("expected the starting palettes, not " + modal->objectName()));
        QListWidget *list = dialog->list();
        QListWidgetItem *item = itemOf(list, id);
        QVERIFY(item);
        list->setCurrentItem(item);
        list->scrollToItem(item);
        switch (way) {
        case Applying::UseButton:
            // Queued, so this step returns before the palette is applied. With a direct click, a
            // question about unsaved work would open while this step was still running.
            QMetaObject::invokeMethod(dialog->findChild<QPushButton *>("UsePaletteButton"),
                                      &QAbstractButton::click, Qt::QueuedConnection);
            return;
        case Applying::DoubleClick:
            // The item's rectangle is worked out when the queued call runs, after the scrolling
            // above. With the list as context, the call is dropped if the list is destroyed first.
            QMetaObject::invokeMethod(
                list,
                [list, item] {
                    doubleClick(list->viewport(), list->visualItemRect(item).center());
                },
                Qt::QueuedConnection);
            return;
        case Applying::Enter:
            // The key goes to the list itself, so this covers Enter pressed while choosing and not
            // a press of the button.
            QMetaObject::invokeMethod(
                list, [list] { QTest::keyClick(list, Qt::Key_Return); }, Qt::QueuedConnection);
            return;
        }
    };
}

} // namespace

class StartingPaletteDialogTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and rows, so a file written here needs a name of its own for each row.
    QTemporaryDir m_files;
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

    // Put needs a key slot. If the slot was already current, the first click may have turned it
    // derived and disabled the button; a second click turns it back.
    void put(int slot, int red, int green, int blue)
    {
        clickSlot(w(), slot);
        if (!findButton(w(), "PutButton")->isEnabled())
            clickSlot(w(), slot);
        mixColor(w(), red, green, blue);
        clickOn(findButton(w(), "PutButton"));
    }

private slots:
    void initTestCase() { installWidgetAccessibility(); }

    // A palette added without its name marked for the translators would stay in English.
    void everyPaletteNameShouldBeMarkedForTranslation()
    {
        QStringList names;
        for (const StartingPalette &palette : startingPalettes())
            names << QString::fromUtf8(palette.name.data(), qsizetype(palette.name.size()));
        QCOMPARE(translatablePaletteNames(), names);
    }

    void init()
    {
        QVERIFY(m_files.isValid());
        QVERIFY(showNewWindow(m_window));
        // Ctrl+N is a shortcut, and Qt matches shortcuts against the active window.
        QApplication::setActiveWindow(w());
    }

    void cleanup() { m_window.reset(); }

    // Three ways of applying times five answers make 15 rows. "none" means nothing is unsaved and
    // no question is expected; "save, cancel" chooses Save and then backs out of the file dialog,
    // which must count as cancelling everything.
    void shouldApplyThePickedPaletteAskingFirstAboutUnsavedWork_data()
    {
        QTest::addColumn<Applying>("way");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        for (const Applying way : {Applying::UseButton, Applying::DoubleClick, Applying::Enter}) {
            const char *name = nameOf(way);
            QTest::addRow("%s, nothing unsaved", name) << way << "none" << true;
            QTest::addRow("%s, Save", name) << way << "save" << true;
            QTest::addRow("%s, Save then cancel", name) << way << "save, cancel" << false;
            QTest::addRow("%s, Discard", name) << way << "discard" << true;
            QTest::addRow("%s, Cancel", name) << way << "cancel" << false;
        }
    }

    void shouldApplyThePickedPaletteAskingFirstAboutUnsavedWork()
    {
        QFETCH(Applying, way);
        QFETCH(QString, answer);
        QFETCH(bool, replaced);

        // The row's tag makes the path unique, so the check for the file's existence is not misled
        // by an earlier row.
        const QString saved = m_files.filePath(QString(QTest::currentDataTag()) + ".txt");
        if (answer != "none") {
            put(9, 12, 200, 99);
            QVERIFY(w()->isWindowModified());
        }
        // A derived slot current, with Put disabled: Undo brings both back.
        clickSlot(w(), 5);
        // If the click left slot 5 a key slot, another one makes it derived, which is what
        // disables Put.
        if (findButton(w(), "PutButton")->isEnabled())
            clickSlot(w(), 5);
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());
        // Taken after the slot was selected, because one undo later has to lead back to exactly
        // this state, current slot included.
        const Palette edited = paletteOf(w());
        // Recorded rather than assumed, as the rows without unsaved work are held to it too.
        const bool modifiedBefore = w()->isWindowModified();
        const int steps = undoStackOf(w())->count();
        const StartingPalette &viridis = paletteWithId("viridis");

        QString question;
        // One step for each expected dialog, in order: the list alone for "none", the list and the
        // question for "discard" and "cancel", and a file dialog as the third for both save rows.
        std::vector<DialogScript::Step> plan{apply(viridis.id, way)};
        if (answer != "none")
            plan.push_back([&](QWidget *modal) {
                // The text is copied before the answer is given, since the box need not outlast
                // it.
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    question = box->text();
                DialogScript::answerUnsavedChanges(answer.startsWith("save") ? QMessageBox::Save
                                                   : answer == "discard"
                                                       ? QMessageBox::Discard
                                                       : QMessageBox::Cancel)(modal);
            });
        if (answer.startsWith("save"))
            plan.push_back(DialogScript::chooseFile(answer == "save" ? saved : QString()));
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_N, Qt::ControlModifier); }, plan);
        // A failed check inside a step returns only from that step, so the test has to stop here
        // itself.
        if (QTest::currentTestFailed())
            return;

        if (answer != "none")
            QCOMPARE(question,
                     QString("Save the changes to the palette before starting from \"Viridis\"?"));
        // Only a completed save may leave a file; discarding, cancelling or backing out of the
        // file dialog must not.
        QCOMPARE(QFile::exists(saved), answer == "save");
        // The file has to hold the edited palette, which proves that it was written before Viridis
        // replaced it.
        if (answer == "save")
            QCOMPARE(fileBytes(saved), QByteArray::fromStdString(formatPaletteFile(edited)));
        // A refused replacement leaves no trace: same palette, no added undo step, same modified
        // flag.
        if (!replaced) {
            QCOMPARE(paletteOf(w()), edited);
            QCOMPARE(undoStackOf(w())->count(), steps);
            QCOMPARE(w()->isWindowModified(), modifiedBefore);
            return;
        }
        // Markers and all, the current slot kept.
        QCOMPARE(paletteOf(w()), loaded(viridis, 5));
        QCOMPARE(captionsOf(w()), markersOf(loaded(viridis, 5)));
        QVERIFY2(w()->isWindowModified(), "a starting palette is not a saved file");
        // Slot 5 has index 4. Put follows the marker that Viridis gives this slot, not the derived
        // one it had before.
        QCOMPARE(findButton(w(), "PutButton")->isEnabled(),
                 viridis.colorSlots[4].marker == KeyMarker);
        // The whole palette arrives as a single step, so one undo below restores every slot, the
        // current slot and the disabled Put button.
        QCOMPARE(undoStackOf(w())->count(), steps + 1);
        QCOMPARE(undoStackOf(w())->undoText(), QString("Start from Viridis"));
        undoStackOf(w())->undo();
        QCOMPARE(paletteOf(w()), edited);
        QVERIFY(!findButton(w(), "PutButton")->isEnabled());
        // After a save, undo returns to what the file holds, so the window is unmodified. After
        // Discard the old edits are back but were never saved, so the flag is set again.
        QCOMPARE(w()->isWindowModified(), modifiedBefore && answer != "save");
        undoStackOf(w())->redo();
        QCOMPARE(paletteOf(w()), loaded(viridis, 5));
    }

    // Put on a key slot of a started palette refills the gradients as the designed fill does.
    void shouldRefillAStartedPaletteOnPut()
    {
        DialogScript::runExactly([&] { pressKey(w(), Qt::Key_N, Qt::ControlModifier); },
                                 {apply("classic", Applying::UseButton)});
        put(11, 255, 255, 255);
        const Palette after = paletteOf(w());
        QCOMPARE(after.SlotColor(11), (Rgb{255, 255, 255}));
        // Slots 3 and 18 must keep their colours, because the put concerns slot 11 alone.
        QCOMPARE(after.SlotColor(3), (Rgb{255, 0, 0}));
        QCOMPARE(after.SlotColor(18), (Rgb{0, 255, 0}));
        // Between red and white, no longer between red and yellow.
        QVERIFY2(after.SlotColor(7).blue > 0, "the derived slots were not refilled");
    }

    void shouldChangeNothingWhenTheListIsClosed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
    }

    void shouldChangeNothingWhenTheListIsClosed()
    {
        QFETCH(QString, how);
        // Leaves unsaved work on purpose. The plan below has only the list's step, as closing the
        // list should raise no question about that work.
        put(9, 1, 2, 3);
        const Palette edited = paletteOf(w());
        const int steps = undoStackOf(w())->count();
        DialogScript::runExactly(
            [&] { pressKey(w(), Qt::Key_N, Qt::ControlModifier); }, {[how](QWidget *modal) {
                auto *dialog = qobject_cast<StartingPaletteDialog *>(modal);
                QVERIFY(dialog);
                // Cancel rejects the dialog through the helper, while Escape is a real key press
                // sent to the list, which must let it through to close the dialog.
                if (how == "cancel")
                    DialogScript::reject(dialog);
                else
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { QTest::keyClick(dialog->list(), Qt::Key_Escape); },
                        Qt::QueuedConnection);
            }});
        QCOMPARE(paletteOf(w()), edited);
        QCOMPARE(undoStackOf(w())->count(), steps);
    }

    void shouldOfferTheListInTheContextMenu()
    {
        bool opened = false;
        QKeySequence shortcut;
        DialogScript script;
        // The step is set up before the menu opens. It rejects any dialog, not just the expected
        // one, so that a wrong one cannot block the test.
        script.then([&](QWidget *modal) {
            opened = qobject_cast<StartingPaletteDialog *>(modal) != nullptr;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                DialogScript::reject(dialog);
        });
        withContextMenu(w(), [&](QMenu *menu) {
            if (QAction *action = menuItem(menu, "Starting palettes...")) {
                // Copied before the item is chosen, while the menu and its action still exist.
                shortcut = action->shortcut();
                chooseItem(menu, action);
            }
        });
        // The dialog may appear only after the menu has closed, hence the wait. If the menu item
        // is missing, no dialog comes and this fails after 5 seconds.
        QVERIFY(QTest::qWaitFor([&] { return script.isFinished(); }, 5000));
        QVERIFY(opened);
        QCOMPARE(shortcut, QKeySequence("Ctrl+N"));
    }

    // Each item says its palette's name and whether it passes, in words a screen reader speaks.
    void shouldNameTheDialogTheListAndEachPaletteForScreenReaders()
    {
        // Shown directly instead of through the shortcut, so the test can go on inspecting it
        // without a script.
        StartingPaletteDialog dialog(w());
        QVERIFY(showExposed(dialog));

        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&dialog);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), QString("Starting palettes"));

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(dialog.list());
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QString("Starting palettes"));
        QStringList spoken;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *item = list->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            spoken << item->text(QAccessible::Name);
        }
        // Ensures that no palette is left out of the list, which the checks by name below would
        // not notice for an unnamed one.
        QCOMPARE(spoken.size(), qsizetype(startingPalettes().size()));
        // The separators between the conditions depend on the locale, so the expected text is
        // joined by QLocale too.
        const QString classic =
            "Classic analyser: Hard to see for: " +
            QLocale().createSeparatedList({"protanopia", "deuteranopia", "achromatopsia"});
        QVERIFY2(spoken.contains(classic), qPrintable(spoken.join(" | ")));
        for (const char *name :
             {"Phosphor green", "Amber", "Ice", "Fire", "High contrast", "Viridis", "Cividis"})
            QVERIFY2(spoken.contains(QString("%1: Passes for every viewer").arg(name)),
                     qPrintable(spoken.join(" | ")));
        // Uses the list's row number as the accessible child index, which fits a plain list with
        // one child for each row.
        QAccessibleInterface *current = list->child(dialog.list()->currentRow());
        QVERIFY(current->state().selected);
        // Focus is demanded of the item only when the list has it, since a window system may
        // withhold focus from the dialog.
        QVERIFY(current->state().focused || !dialog.list()->hasFocus());
    }

    void shouldShowEachPaletteWithItsColours()
    {
        StartingPaletteDialog dialog(w());
        QListWidgetItem *item = itemOf(dialog.list(), "classic");
        QVERIFY(item);
        QVERIFY(item->text().startsWith("Classic analyser\n"));
        const QImage strip = item->icon().pixmap(dialog.list()->iconSize()).toImage();
        // Measured on the image, so the width is in its own pixels whatever the screen's scale.
        const int swatch = strip.width() / SlotCount;
        const StartingPalette &classic = paletteWithId("classic");
        for (int slot = 1; slot <= SlotCount; ++slot) {
            const Rgb color = classic.colorSlots[std::size_t(slot - 1)].color;
            // Samples the middle of each swatch, away from its edges. With swatches 8 pixels wide,
            // slot 3 is read at x = 2 * 8 + 4 = 20.
            QCOMPARE(strip.pixelColor((slot - 1) * swatch + swatch / 2, strip.height() / 2),
                     QColor(color.red, color.green, color.blue));
        }
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<StartingPaletteDialogTest>(argc, argv, Mounts::None);
}

#include "tst_startingpalettedialog.moc"
