/*
 * Turns the shortcut into a context menu event for a single widget, picked at the moment the key
 * is pressed.
 */
#include "ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>
#include <QWidget>

void addContextMenuKey(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    shortcut->setObjectName(QStringLiteral("ContextMenuKey"));
    // One call covers all windows; a second shortcut with the same key would make it ambiguous,
    // and activated would not be emitted.
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, &openContextMenuFromKeyboard);
}

void openContextMenuFromKeyboard()
{
    // An open menu has the keys for itself.
    if (QApplication::activePopupWidget())
        return;
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target || !target->isEnabled())
        return;
    const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(target, &event);
}
