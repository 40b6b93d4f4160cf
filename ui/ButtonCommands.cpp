/*
 * Ties the command buttons to keyboard shortcuts and writes those shortcuts into their help texts.
 * For Put, Get, Clear and Bye an action is created while the text is being put together, and its
 * shortcut fills the %1. Open and Save take theirs from the actions passed in, which must
 * therefore exist with their shortcuts set before this runs.
 */
#include "ButtonCommands.h"

#include "CommandActions.h"
#include "FlatButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace {

// Screen readers get the same words as the tooltip.
void describe(FlatButton *button, const QString &text)
{
    button->setToolTip(text);
    button->setAccessibleDescription(text);
}

} // namespace

void addButtonCommands(QWidget *window, const CommandButtons &buttons,
                       const CommandActions &actions,
                       const std::function<void(QAction *action, FlatButton *button)> &clickOn)
{
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    const auto ctrlShift = [](Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); };
    // The same as a click on the button; its shortcuts work in the preview too.
    const auto add = [&](FlatButton *button, const char *name,
                         const QList<QKeySequence> &shortcuts) {
        // The window is the parent and so deletes the action.
        auto *action = new QAction(button->text(), window);
        action->setObjectName(QString::fromLatin1(name));
        // Return and the keypad's Enter are separate keys to Qt, which is why Put and Get pass
        // both.
        action->setShortcuts(shortcuts);
        // A shortcut only works once its action belongs to a widget; this makes it answer in the
        // whole window.
        window->addAction(action);
        // Nothing is connected here: what the action does when triggered is up to the caller's
        // function.
        clickOn(action, button);
        // Only the first shortcut is named, so Put's tooltip shows the one with Return and not the
        // one with Enter.
        return shortcutText(action);
    };
    // The texts keep the context of the window that named them first.
    describe(buttons.put,
             QCoreApplication::translate("TAnalyzer", "Stores the mixer's colour in the current "
                                                      "key slot and fills the gradients (%1).")
                 .arg(add(buttons.put, "PutAction", {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)})));
    describe(buttons.get, QCoreApplication::translate(
                              "TAnalyzer", "Loads the current slot's colour into the mixer (%1).")
                              .arg(add(buttons.get, "GetAction",
                                       {ctrlShift(Qt::Key_Return), ctrlShift(Qt::Key_Enter)})));
    // No action is added for Open or Save: a second one with the same keys in this window would
    // make the shortcut ambiguous, and Qt would then trigger neither.
    describe(buttons.open,
             QCoreApplication::translate(
                 "TAnalyzer", "Opens a palette file; every slot becomes a key slot (%1).")
                 .arg(shortcutText(actions.open)));
    describe(buttons.save,
             QCoreApplication::translate("TAnalyzer",
                                         "Saves the palette, gradients included, to a file (%1).")
                 .arg(shortcutText(actions.save)));
    describe(
        buttons.clear,
        QCoreApplication::translate(
            "TAnalyzer", "Makes every colour white and every slot but the fixed ones derived (%1).")
            .arg(add(buttons.clear, "ClearAction", {ctrlShift(Qt::Key_Delete)})));
    describe(buttons.bye, QCoreApplication::translate(
                              "TAnalyzer", "Quits, asking first whether to save changes (%1).")
                              .arg(add(buttons.bye, "ByeAction", {ctrl(Qt::Key_Q)})));
}
