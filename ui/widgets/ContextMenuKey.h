#pragma once

class QWidget;

// Makes Shift+F10 open the context menu of whatever has the keyboard focus, in every window of
// the application, as the menu key does: a keyboard context menu event at the text cursor of
// the focused control, or at its centre.
void addContextMenuKey(QWidget *window);

// Sends that event to the focused control, or to the active window when nothing has the focus.
void openContextMenuFromKeyboard();
