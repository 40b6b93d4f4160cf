#pragma once

// The program's start: checks for a display, sets up the application, shows the main window
// and runs it. Returns the exit status.
int runPrismoda(int &argc, char **argv);
