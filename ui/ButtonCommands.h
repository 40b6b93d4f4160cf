#pragma once

#include <functional>

class FlatButton;
class QAction;
class QWidget;
struct CommandActions;

// The window's command buttons.
struct CommandButtons
{
    FlatButton *put;
    FlatButton *get;
    FlatButton *open;
    FlatButton *save;
    FlatButton *clear;
    FlatButton *bye;
};

// Gives Put, Get, Clear and Bye their shortcuts, as actions of the window (PutAction, GetAction,
// ClearAction, ByeAction) that clickOn connects to a click on the button, and every button a
// tooltip and a description that name its shortcut; Open's and Save's are those of the actions.
void addButtonCommands(QWidget *window, const CommandButtons &buttons,
                       const CommandActions &actions,
                       const std::function<void(QAction *action, FlatButton *button)> &clickOn);
