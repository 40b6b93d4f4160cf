// Finding the commands: the buttons' tooltips and shortcuts, Shift+F10 and the shortcuts in the
// context menu.

#include "FlatButtonAccessible.h"
#include "PopupMenus.h"
#include "PreviewWindow.h"
#include "TemporaryHome.h"
#include "Unit1.h"
#include "WaylandSkip.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>

using namespace prismoda;

namespace {

// What a control received of a context menu event.
class ContextMenuWatch : public QObject
{
public:
    // The filter needs no removal: Qt drops it when the watch is destroyed, so a watch can live on
    // the test's stack.
    explicit ContextMenuWatch(QWidget *control) { control->installEventFilter(this); }

    int count = 0;
    QContextMenuEvent::Reason reason = QContextMenuEvent::Other;
    QPoint pos;

protected:
    // Returns false so that the event still reaches the control and the menu opens as usual. With
    // several events the last one's reason and position stay, and count tells that there were
    // several.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            ++count;
            reason = menuEvent->reason();
            pos = menuEvent->pos();
        }
        return false;
    }
};

// The popup menu that the key opens, looked at and closed while it runs.
struct OpenedMenu
{
    QString name;
    // This list and the four below run in parallel: index i means the same action in each.
    // Separators are left out, so i is not the position in the menu itself.
    QStringList texts;
    QList<QKeySequence> shortcuts;
    QList<bool> shortcutsVisible;
    QList<bool> checkable;
    QList<bool> opensSubmenu;
};

// Runs open and copies what the tests need out of the menu while it is up, since the menu may be
// gone once withPopupMenu() returns. If no menu comes up, the result stays empty, and an empty
// name is how the tests recognise that.
OpenedMenu lookAtMenu(const std::function<void()> &open)
{
    OpenedMenu opened;
    withPopupMenu(open, [&](QMenu *menu) {
        opened.name = menu->objectName();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            opened.texts << action->text();
            opened.shortcuts << action->shortcut();
            opened.shortcutsVisible << action->isShortcutVisibleInContextMenu();
            opened.checkable << action->isCheckable();
            opened.opensSubmenu << (action->menu() != nullptr);
        }
    });
    return opened;
}

OpenedMenu pressForMenu(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return lookAtMenu([&] {
        // The target may be in another window than the main one, as the preview can be. Its window
        // is activated first, but only when it is not active yet, so the focus is not disturbed
        // without need.
        if (QApplication::activeWindow() != target->window())
            QApplication::setActiveWindow(target->window());
        QTest::keyClick(target, key, modifiers);
    });
}

} // namespace

class CommandKeysTest : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and destroyed by cleanup() around every test function and every data
    // row, so no palette, mixer or focus state carries over from one to the next.
    std::unique_ptr<TAnalyzer> m_window;
    TAnalyzer *w() { return m_window.get(); }

private slots:
    // As the program's start does.
    void initTestCase() { installWidgetAccessibility(); }

    void init()
    {
        QVERIFY(showNewWindow(m_window));
        // Without an active window no control has the keyboard focus, and the checks of hasFocus()
        // would fail.
        QApplication::setActiveWindow(w());
    }

    void cleanup()
    {
        m_window.reset();
        // Reset here and not in the test that sets it: a failed check returns from the test
        // function at once, and the attribute, which belongs to the application, would then stay
        // on for the tests after it.
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
    }

    void buttonsShouldSayWhatTheyDoAndTheirShortcut_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");

        QTest::newRow("Put") << "PutButton"
                             << "PutAction"
                             << "Stores the mixer's colour in the current key slot and fills the "
                                "gradients (Ctrl+Return).";
        QTest::newRow("Get") << "GetButton"
                             << "GetAction"
                             << "Loads the current slot's colour into the mixer "
                                "(Ctrl+Shift+Return).";
        QTest::newRow("Open") << "OpenButton"
                              << "OpenAction"
                              << "Opens a palette file; every slot becomes a key slot (Ctrl+O).";
        QTest::newRow("Save") << "SaveButton"
                              << "SaveAction"
                              << "Saves the palette, gradients included, to a file (Ctrl+S).";
        QTest::newRow("Clear") << "ClearButton"
                               << "ClearAction"
                               << "Makes every colour white and every slot but the fixed ones "
                                  "derived (Ctrl+Shift+Del).";
        QTest::newRow("Bye") << "ByeButton"
                             << "ByeAction"
                             << "Quits, asking first whether to save changes (Ctrl+Q).";
    }

    // Holds three things together: the tooltip, the shortcut of the action and what a screen
    // reader is told. The same text must be both the tooltip and the accessible description.
    void buttonsShouldSayWhatTheyDoAndTheirShortcut()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QString, text);

        FlatButton *control = findButton(w(), button);
        QCOMPARE(control->toolTip(), text);
        auto *command = w()->findChild<QAction *>(action);
        QVERIFY(command);
        // A shortcut works in the window only if its action has been added to a widget there;
        // being a child object of the window is not enough.
        QVERIFY(w()->actions().contains(command));
        // The shortcut is taken from the action itself. For Put it gives "(Ctrl+Return)", which
        // the expected text must contain, so changing the key in the action without the tooltip,
        // or the other way round, fails.
        QVERIFY(text.contains(
            QString("(%1)").arg(command->shortcut().toString(QKeySequence::NativeText))));

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), control->text());
        QCOMPARE(accessible->text(QAccessible::Description), text);
    }

    // Each shortcut does what a click on its button does.
    void shortcutsShouldPressTheButtons_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

        // The keypad's Enter is a key of its own to Qt and arrives with KeypadModifier set, so Put
        // and Get each need a second row for it.
        const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
        const Qt::KeyboardModifiers ctrlShift(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Put, Ctrl+Return") << "Put" << Qt::Key_Return << ctrl;
        QTest::newRow("Put, Ctrl+keypad Enter")
            << "Put" << Qt::Key_Enter << (ctrl | Qt::KeypadModifier);
        QTest::newRow("Get, Ctrl+Shift+Return") << "Get" << Qt::Key_Return << ctrlShift;
        QTest::newRow("Get, Ctrl+Shift+keypad Enter")
            << "Get" << Qt::Key_Enter << (ctrlShift | Qt::KeypadModifier);
        QTest::newRow("Clear, Ctrl+Shift+Del") << "Clear" << Qt::Key_Delete << ctrlShift;
        QTest::newRow("Bye, Ctrl+Q") << "Bye" << Qt::Key_Q << ctrl;
    }

    void shortcutsShouldPressTheButtons()
    {
        QFETCH(QString, command);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);

        // Left unchanged for Bye, which would otherwise ask about the changes.
        if (command != "Bye") {
            // Puts cyan into slot 3 so that the commands have something to show: Get has a colour
            // to fetch that differs from the mixer's, and Clear has a palette that is not white
            // already.
            mixColor(w(), 0, 255, 255);
            clickOn(findButton(w(), "PutButton"));
            QCOMPARE(paletteOf(w()).SlotColor(4), (Rgb{17, 255, 255}));
        }
        // Now the mixer and slot 3 differ, which tells Put and Get apart. Put must bring 10, 20,
        // 30 into the slot; Get must bring 0, 255, 255 into the mixer. With equal colours, either
        // command could stand in for the other unnoticed.
        mixColor(w(), 10, 20, 30);
        // From a slot, where Enter alone selects it.
        slotButtonOf(w(), 3)->setFocus();
        QTest::keyClick(slotButtonOf(w(), 3), key, modifiers);

        if (command == "Put") {
            QCOMPARE(paletteOf(w()).SlotColor(3), (Rgb{10, 20, 30}));
        } else if (command == "Get") {
            QCOMPARE(mixerColorOf(w()), QColor(0, 255, 255));
        } else if (command == "Clear") {
            for (int slot = 1; slot <= SlotCount; ++slot)
                QCOMPARE(paletteOf(w()).SlotColor(slot), (Rgb{255, 255, 255}));
        } else if (command == "Bye") {
            // Waits, since the window may close only after the key event has been handled. The
            // checks below expect an open window, so this row ends here.
            QTRY_VERIFY(!w()->isVisible());
            return;
        }
        QVERIFY(w()->isVisible());
        QCOMPARE(paletteOf(w()).CurrentSlot(), 3);
    }

    // Typed into a value field, a colour goes into the slot with one more key.
    void putShortcutShouldTakeTheValueBeingTyped()
    {
        SKIP_ON_WAYLAND("without a seat, Qt's Wayland platform crashes on synthetic keys into a "
                        "text field.");
        auto *greenValue = findControl<QLabel>(w(), "GreenValue");
        clickOn(greenValue);
        auto *editor = findControl<QLineEdit>(w(), "GreenValueEditor");
        QVERIFY(editor->hasFocus());
        // The digit replaces the 255 that was there instead of being added to it, as the expected
        // green of 7 shows.
        QTest::keyClicks(editor, "7");
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        // The one key press has to do three things: take over the typed 7, store the mixer's
        // colour in slot 3 and close the editor. Red and blue are still at their starting value of
        // 255.
        QCOMPARE(paletteOf(w()).SlotColor(3), (Rgb{255, 7, 255}));
        QVERIFY(!editor->isVisible());
    }

    // Shift+F10 sends the focused control a keyboard context menu event at its centre, which
    // reaches the window's menu, as the menu key does; on a slot it opens the slot's own menu.
    void shiftF10ShouldOpenTheContextMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("item");
        for (const char *name : {"PutButton", "ByeButton", "Red"})
            QTest::newRow(name) << QString(name) << "ContextMenu"
                                << "Open...";
        for (const char *name : {"Color3", "Color20"})
            QTest::newRow(name) << QString(name) << "SlotMenu"
                                << "Edit colour";
    }

    void shiftF10ShouldOpenTheContextMenu()
    {
        QFETCH(QString, focus);
        QFETCH(QString, menuName);
        QFETCH(QString, item);

        auto *control = findControl<QWidget>(w(), focus);
        control->setFocus();
        QVERIFY(control->hasFocus());
        // Watches the control itself, not the window, so the count and the position are those of
        // the event as it first arrives, before it is passed on to a parent.
        ContextMenuWatch watch(control);
        const OpenedMenu menu = pressForMenu(control, Qt::Key_F10, Qt::ShiftModifier);

        QCOMPARE(menu.name, menuName);
        QVERIFY(menu.texts.contains(item));
        // Exactly one event: a second one would mean that the key is handled twice, for instance
        // by the shortcut and again by the platform.
        QCOMPARE(watch.count, 1);
        QCOMPARE(watch.reason, QContextMenuEvent::Keyboard);
        // At the middle, as Qt places the menu key's event for a control without a text cursor.
        QVERIFY2((watch.pos - control->rect().center()).manhattanLength() <= 1,
                 qPrintable(QString("at %1,%2").arg(watch.pos.x()).arg(watch.pos.y())));
        // The control keeps its window's focus. Whether the window itself is active again is up
        // to the platform: on a busy machine the offscreen one may hand the activation to the
        // menu after the menu has closed.
        QTRY_COMPARE(control->window()->focusWidget(), control);
    }

    void shiftF10ShouldOpenTheMenuOfAValueBeingTyped()
    {
        SKIP_ON_WAYLAND("without a seat, Qt's Wayland platform crashes on synthetic keys into a "
                        "text field.");
        clickOn(findControl<QLabel>(w(), "RedValue"));
        auto *editor = findControl<QLineEdit>(w(), "RedValueEditor");
        QTest::keyClicks(editor, "9");
        const OpenedMenu menu = pressForMenu(editor, Qt::Key_F10, Qt::ShiftModifier);

        // The text field's own menu may have whatever name Qt gives it. It has to have one,
        // because an empty name means that no menu opened, and it must not be the window's.
        QVERIFY(!menu.name.isEmpty());
        QVERIFY(menu.name != "ContextMenu");
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QString("9"));
        // The scroll bar still at 255 shows that the 9 was not taken over when the menu opened, so
        // the user can go on typing after closing it.
        QCOMPARE(findScrollBar(w(), "Red")->value(), 255);
    }

    // In the preview, Shift+F10 opens the preview's own menu, as the menu key does there.
    void shiftF10ShouldOpenThePreviewsMenu()
    {
        w()->findChild<QAction *>("PreviewAction")->trigger();
        QWidget *preview = previewOf(w());
        QVERIFY(preview);
        // Attached to the main window where windows cannot be placed.
        QVERIFY(QTest::qWaitForWindowExposed(preview->window()));
        QApplication::setActiveWindow(preview->window());
        // The key goes to whichever part of the preview has the focus, or to the preview itself
        // when nothing has. The check below makes sure the focus is not elsewhere, where the key
        // would open another menu.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : preview;
        QVERIFY(target == preview || preview->isAncestorOf(target));
        const OpenedMenu menu = pressForMenu(target, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(menu.name, QString("PreviewMenu"));
    }

    void otherKeysShouldNotOpenTheMenu_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("F10") << Qt::Key_F10 << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+F10") << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ControlModifier);
    }

    void otherKeysShouldNotOpenTheMenu()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);

        FlatButton *put = findButton(w(), "PutButton");
        put->setFocus();
        ContextMenuWatch watch(put);
        const OpenedMenu menu = pressForMenu(put, key, modifiers);
        // An empty name means that lookAtMenu() saw no menu, and the watch confirms that the
        // button was not even sent an event.
        QCOMPARE(menu.name, QString());
        QCOMPARE(watch.count, 0);
    }

    // Every command in the menu shows its shortcut, also where the application's default hides
    // them. A check item is a setting, not a command, and needs none; nor does a submenu.
    void menuShouldShowEachShortcut_data()
    {
        QTest::addColumn<QString>("desktop");
        // The first row leaves the application's attribute as it is; the second turns it on, and
        // cleanup() turns it off again.
        QTest::newRow("shows shortcuts") << "shows";
        QTest::newRow("the application hides them") << "attribute";
    }

    void menuShouldShowEachShortcut()
    {
        QFETCH(QString, desktop);

        if (desktop == "attribute")
            QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, true);
        const OpenedMenu menu = lookAtMenu([this] {
            const QPoint at(150, 200);
            // A right click given straight to the window. sendEvent() does not take the event
            // over, so it can live on the stack, and it returns only after the handler has, so the
            // menu is looked at within this call.
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, w()->mapToGlobal(at));
            QApplication::sendEvent(w(), &rightClick);
        });

        QCOMPARE(menu.name, QString("ContextMenu"));
        QVERIFY(!menu.texts.isEmpty());
        // The five lists have the same length because lookAtMenu() adds to each of them for every
        // action it keeps, so one index serves them all.
        for (qsizetype i = 0; i < menu.texts.size(); ++i) {
            if (menu.checkable[i] || menu.opensSubmenu[i])
                continue;
            QVERIFY2(!menu.shortcuts[i].isEmpty(), qPrintable(menu.texts[i]));
            QVERIFY2(menu.shortcutsVisible[i], qPrintable(menu.texts[i]));
        }
        QCOMPARE(menu.shortcuts[menu.texts.indexOf("Open...")], QKeySequence("Ctrl+O"));
        // Import and Export come right after Open and Save.
        const qsizetype open = menu.texts.indexOf("Open...");
        QCOMPARE(menu.texts.mid(open, 4),
                 QStringList({"Open...", "Save...", "Import...", "Export..."}));
        // Counted from Open, Import is two and Export three entries on. The comparison above has
        // just proved that these four stand in this order, so the indices are within the list.
        QCOMPARE(menu.shortcuts[open + 2], QKeySequence("Ctrl+I"));
        QCOMPARE(menu.shortcuts[open + 3], QKeySequence("Ctrl+E"));
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<CommandKeysTest>(argc, argv, Mounts::None);
}

#include "tst_commandkeys.moc"
