#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs one command; an exception that escapes it ends the command and is shown in a message
// box with its text, so none ever reaches the event loop. Returns whether it ran through.
bool runCommand(QWidget *parent, const std::function<void()> &command);

QString applicationTitle();
