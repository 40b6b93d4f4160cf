#pragma once

class QWidget;

// The program's start: checks for a display, sets up the application, shows the main window
// and runs it. Returns the exit status.
int runPrismoda(int &argc, char **argv);

// Gives every window of the program its icon once `window` has painted for the first time, so
// that reading the icon's files costs the first frame nothing.
void setWindowIconAfterFirstPaint(QWidget &window);
