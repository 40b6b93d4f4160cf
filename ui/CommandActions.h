#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <vector>

class QAction;
class QMimeData;
class QUndoStack;
class QWidget;

namespace prismoda {
enum class Vision;
}

// The window's commands beyond its buttons, with their shortcuts, named for tests and tools.
struct CommandActions
{
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *copyColor = nullptr;
    QAction *pasteColor = nullptr;
    QAction *chooseColor = nullptr;
    QAction *copyPalette = nullptr;
    QAction *pastePalette = nullptr;
    QAction *findGradients = nullptr;
    // Checkable: whether Open, a drop and the command line find the gradients of what they load.
    QAction *findGradientsAfterOpen = nullptr;
    // Checkable: whether the gradients are filled in even steps of perceived colour.
    QAction *perceptualFill = nullptr;
    QAction *open = nullptr;
    // Opens the list of built-in palettes to start from.
    QAction *startingPalettes = nullptr;
    QAction *save = nullptr;
    // Import reads a palette in another program's format; Export writes one.
    QAction *importPalette = nullptr;
    QAction *exportPalette = nullptr;
    QAction *preview = nullptr;
    // Checkable, one for each colour-vision deficiency in the order of prismoda::AllVisions, the
    // vision as data: the visions a suggested colour also stands out for.
    QList<QAction *> suggestFor;
    // Checkable, checked while every deficiency is: checks or clears them all at once.
    QAction *suggestForEvery = nullptr;
};

// Adds the commands to the window, so their shortcuts work all over it. Undo and Redo come from
// the stack and follow it; the window connects the others.
CommandActions addCommandActions(QWidget *window, QUndoStack *undoStack);

// Enables the paste commands as the clipboard's content allows.
void updatePasteActions(const CommandActions &actions, const QMimeData *clipboard);

// Checks the deficiencies checked for suggestions, and Every when all are.
void showSuggestFor(const CommandActions &actions, const std::vector<prismoda::Vision> &checked);

// The action's first shortcut as the desktop writes it, such as "Ctrl+O".
QString shortcutText(const QAction *action);

// The right-click menu of the window.
void execCommandMenu(const CommandActions &actions, QWidget *parent, QPoint globalPosition);
