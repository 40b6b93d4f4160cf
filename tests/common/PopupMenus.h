#pragma once

// Popup menus as a user opens them and chooses from them. A menu runs an event loop of its own
// while it is open, so the look at it is set up before it opens.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

struct PopupMenuLook
{
    bool looked = false; // the look ran, menu or not
    bool opened = false; // a popup menu was open then
    QString name;        // its object name
};

// Opens a popup menu with open() and runs the step on it while it is open; the step may choose
// from it, and the menu is closed after it otherwise.
inline PopupMenuLook withPopupMenu(const std::function<void()> &open,
                                   const std::function<void(QMenu *)> &step)
{
    PopupMenuLook look;
    QTimer::singleShot(50, [&] {
        look.looked = true;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        look.opened = true;
        look.name = menu->objectName();
        step(menu);
        if (menu->isVisible())
            menu->close();
    });
    open();
    // Without a menu nothing waited for the look.
    if (!QTest::qWaitFor([&] { return look.looked; }, 5000))
        qWarning("the menu was not looked at");
    return look;
}

// A right-click at that point of the control, as the mouse gives it.
inline void rightClick(QWidget *control, QPoint at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
}

inline void rightClick(QWidget *control)
{
    rightClick(control, control->rect().center());
}

// Opens the window's right-click menu where no control is, and runs the step on it while it is
// open; fails the test when no menu opened.
inline void withContextMenu(QWidget *window, const std::function<void(QMenu *)> &step)
{
    QVERIFY(withPopupMenu([&] { rightClick(window, QPoint(150, 200)); }, step).opened);
}

// The item with this text; null when the menu has none.
inline QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Chooses the item as Return on the highlighted item does.
inline void chooseItem(QMenu *menu, QAction *action)
{
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

// The texts of the menu's items, without its separators.
inline QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// Chooses the item with this object name; fails the test when the menu has none.
inline void chooseNamed(QMenu *menu, const QString &name)
{
    auto *action = menu->findChild<QAction *>(name);
    QVERIFY2(action, qPrintable("no menu item " + name));
    chooseItem(menu, action);
}
