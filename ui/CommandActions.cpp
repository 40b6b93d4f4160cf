/*
 * Creates the window's command actions once and hands them out in a struct of pointers, from which
 * the context menu is built anew each time it opens. The window owns the actions, so their checked
 * and enabled states outlive each menu. Two functions bring those states up to date: one from the
 * clipboard's content, the other from the list of visions to suggest colours for.
 */
#include "CommandActions.h"

#include "Legibility.h"
#include "PaletteClipboard.h"
#include "PaletteTransfer.h"
#include "VisionName.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>

namespace {

// Takes an action that already exists, as the undo stack's do; the overload below creates one from
// a text and passes it on here.
QAction *addAction(QWidget *window, QAction *action, const char *name,
                   const QList<QKeySequence> &shortcuts)
{
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    // Shown in the menu whatever the desktop's default.
    action->setShortcutVisibleInContextMenu(true);
    // Makes the shortcuts work in the window even while no menu is open.
    window->addAction(action);
    return action;
}

QAction *addAction(QWidget *window, const QString &text, const char *name,
                   const QList<QKeySequence> &shortcuts)
{
    return addAction(window, new QAction(text, window), name, shortcuts);
}

} // namespace

CommandActions addCommandActions(QWidget *window, QUndoStack *undoStack)
{
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    const auto ctrlShift = [](Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); };

    CommandActions actions;
    // The stack keeps this action's text and enabled state in step with what can be undone, so
    // nothing else here updates them. The same goes for redo.
    actions.undo = addAction(window, undoStack->createUndoAction(window), "UndoAction",
                             QKeySequence::keyBindings(QKeySequence::Undo));
    // The platform's own redo keys come first, so shortcutText names one of them where there are
    // any. Ctrl+Y is added only if it is missing, since the list already has it on some platforms.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(ctrl(Qt::Key_Y)))
        redoKeys << ctrl(Qt::Key_Y);
    actions.redo = addAction(window, undoStack->createRedoAction(window), "RedoAction", redoKeys);
    actions.copyColor =
        addAction(window, QCoreApplication::translate("CommandActions", "Copy colour"),
                  "CopyColorAction", {ctrl(Qt::Key_C)});
    actions.pasteColor =
        addAction(window, QCoreApplication::translate("CommandActions", "Paste colour"),
                  "PasteColorAction", {ctrl(Qt::Key_V)});
    actions.copyPalette =
        addAction(window, QCoreApplication::translate("CommandActions", "Copy palette"),
                  "CopyPaletteAction", {ctrlShift(Qt::Key_C)});
    actions.pastePalette =
        addAction(window, QCoreApplication::translate("CommandActions", "Paste palette"),
                  "PastePaletteAction", {ctrlShift(Qt::Key_V)});
    actions.chooseColor =
        addAction(window, QCoreApplication::translate("CommandActions", "Choose colour..."),
                  "ChooseColorAction", {ctrl(Qt::Key_K)});
    actions.findGradients =
        addAction(window, QCoreApplication::translate("CommandActions", "Find gradients"),
                  "FindGradientsAction", {ctrl(Qt::Key_G)});
    actions.findGradientsAfterOpen = addAction(
        window, QCoreApplication::translate("CommandActions", "Find gradients after Open"),
        "FindGradientsAfterOpenAction", {});
    // The check mark itself holds the setting. Without a shortcut, it is switched from the menu.
    actions.findGradientsAfterOpen->setCheckable(true);
    actions.perceptualFill = addAction(
        window, QCoreApplication::translate("CommandActions", "Even gradients in perceived colour"),
        "PerceptualFillAction", {});
    actions.perceptualFill->setCheckable(true);
    // One text serves as both tooltip and status tip, here and for Import, Export and the submenu
    // below.
    const QString fillHelp = QCoreApplication::translate(
        "CommandActions", "Fills the derived slots in even steps of perceived colour "
                          "rather than in even steps of the file's bytes.");
    actions.perceptualFill->setToolTip(fillHelp);
    actions.perceptualFill->setStatusTip(fillHelp);
    actions.open = addAction(window, QCoreApplication::translate("CommandActions", "Open..."),
                             "OpenAction", {ctrl(Qt::Key_O)});
    actions.startingPalettes =
        addAction(window, QCoreApplication::translate("CommandActions", "Starting palettes..."),
                  "StartingPalettesAction", {ctrl(Qt::Key_N)});
    actions.save = addAction(window, QCoreApplication::translate("CommandActions", "Save..."),
                             "SaveAction", {ctrl(Qt::Key_S)});
    actions.importPalette =
        addAction(window, QCoreApplication::translate("CommandActions", "Import..."),
                  "ImportAction", {ctrl(Qt::Key_I)});
    // The format names come from the import code, so the help follows what it lists.
    const QString importHelp =
        QCoreApplication::translate("CommandActions", "Loads a palette from another program: %1.")
            .arg(importedFormatsText());
    actions.importPalette->setToolTip(importHelp);
    actions.importPalette->setStatusTip(importHelp);
    actions.exportPalette =
        addAction(window, QCoreApplication::translate("CommandActions", "Export..."),
                  "ExportAction", {ctrl(Qt::Key_E)});
    const QString exportHelp = QCoreApplication::translate(
        "CommandActions", "Writes the palette for another program: a GIMP palette, CSS custom "
                          "properties, a list of hex colours or a strip of swatches as a PNG "
                          "image.");
    actions.exportPalette->setToolTip(exportHelp);
    actions.exportPalette->setStatusTip(exportHelp);
    actions.preview = addAction(window, QCoreApplication::translate("CommandActions", "Preview"),
                                "PreviewAction", {ctrl(Qt::Key_P)});
    // Normal vision gets no item, since a suggested colour is meant to stand out for it in any
    // case. The items keep the order of AllVisions.
    for (const prismoda::Vision vision : prismoda::AllVisions) {
        if (vision == prismoda::Vision::Normal)
            continue;
        // These actions are children of the window but are not added to it: they have no shortcuts
        // and appear only in the submenu.
        auto *action = new QAction(visionMenuText(vision), window);
        action->setObjectName(QStringLiteral("SuggestFor-") +
                              QString::fromLatin1(prismoda::visionName(vision)));
        action->setCheckable(true);
        // showSuggestFor reads the vision back from this number, so it must stay the plain enum
        // value.
        action->setData(int(vision));
        actions.suggestFor << action;
    }
    // Kept out of suggestFor, because showSuggestFor derives its check mark from the items in that
    // list.
    actions.suggestForEvery =
        new QAction(QCoreApplication::translate("CommandActions", "&Every colour vision"), window);
    actions.suggestForEvery->setObjectName(QStringLiteral("SuggestForEvery"));
    actions.suggestForEvery->setCheckable(true);
    return actions;
}

// Sets the state for the given clipboard content only; it has to be called again once that content
// changes.
void updatePasteActions(const CommandActions &actions, const QMimeData *clipboard)
{
    actions.pasteColor->setEnabled(offersColor(clipboard));
    actions.pastePalette->setEnabled(offersPalette(clipboard));
}

// Makes the check marks match the list, clearing those of visions that aren't in it. Normal vision
// in the list has no effect, as no item carries it.
void showSuggestFor(const CommandActions &actions, const std::vector<prismoda::Vision> &checked)
{
    // setChecked emits toggled when the state changes but never triggered, so only code connected
    // to toggled hears of this.
    for (QAction *action : actions.suggestFor)
        action->setChecked(std::find(checked.begin(), checked.end(),
                                     prismoda::Vision(action->data().toInt())) != checked.end());
    // Must follow the loop, as it reads the marks just set. With only deuteranopia in the list
    // this stays unchecked; it is checked once every item is.
    actions.suggestForEvery->setChecked(
        std::all_of(actions.suggestFor.cbegin(), actions.suggestFor.cend(),
                    [](const QAction *action) { return action->isChecked(); }));
}

// Gives the first shortcut in the platform's notation, or an empty string for an action that has
// none.
QString shortcutText(const QAction *action)
{
    return action->shortcut().toString(QKeySequence::NativeText);
}

// Blocks until the menu is closed. A chosen action does its work through its own connections, so
// the result of exec isn't needed.
void execCommandMenu(const CommandActions &actions, QWidget *parent, QPoint globalPosition)
{
    // The menu lives on the stack and goes when this function returns. Adding an action to a menu
    // doesn't pass on its ownership, so the actions stay with the window for the next time.
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("ContextMenu"));
    menu.addActions({actions.undo, actions.redo});
    menu.addSeparator();
    menu.addActions({actions.copyColor, actions.pasteColor, actions.chooseColor});
    menu.addSeparator();
    menu.addActions({actions.copyPalette, actions.pastePalette});
    menu.addSeparator();
    menu.addActions({actions.findGradients, actions.findGradientsAfterOpen});
    menu.addAction(actions.perceptualFill);
    menu.addSeparator();
    menu.addActions({actions.open, actions.save, actions.importPalette, actions.exportPalette});
    menu.addAction(actions.startingPalettes);
    menu.addSeparator();
    menu.addAction(actions.preview);
    // The submenu belongs to the menu and is deleted with it.
    QMenu *suggestFor = menu.addMenu(
        QCoreApplication::translate("CommandActions", "Suggest colours that stand out for"));
    suggestFor->setObjectName(QStringLiteral("SuggestForMenu"));
    // The entry that opens the submenu is an action of its own, with a name apart from the
    // submenu's; the help texts below are set on that entry.
    suggestFor->menuAction()->setObjectName(QStringLiteral("SuggestForMenuAction"));
    const QString suggestHelp = QCoreApplication::translate(
        "CommandActions", "The colour visions, besides normal vision, that a suggested colour "
                          "must stand out from the background for, and that mark a slot as "
                          "hard to see.");
    suggestFor->menuAction()->setToolTip(suggestHelp);
    suggestFor->menuAction()->setStatusTip(suggestHelp);
    // The item for every vision stands apart, above the single ones.
    suggestFor->addAction(actions.suggestForEvery);
    suggestFor->addSeparator();
    suggestFor->addActions(actions.suggestFor);
    menu.exec(globalPosition);
}
