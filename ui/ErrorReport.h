#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs one command; an exception that escapes it ends the command and is shown in a message
// box with its text, so none ever reaches the event loop. Returns whether it ran through.
bool runCommand(QWidget *parent, const std::function<void()> &command);

// An information box, named for tests, that the user closes with OK. Its text is plain text.
void showNotice(QWidget *parent, const QString &name, const QString &title, const QString &text);

// Says on stderr and in a message box that a palette file given to open cannot be opened.
void reportCannotOpen(QWidget *parent, const QString &fileName, const QString &reason);

// Says on stderr and in a message box that a palette file given to import cannot be imported;
// the reason names the file.
void reportCannotImport(QWidget *parent, const QString &reason);
