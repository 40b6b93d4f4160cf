#pragma once

#include <QStringList>

class QCoreApplication;
class QWidget;

// The program's start: checks for a display, sets up the application, shows the main window
// and runs it. Returns the exit status.
int runPrismoda(int &argc, char **argv);

// Gives every window of the program its icon once `window` has painted for the first time, so
// that reading the icon's files costs the first frame nothing.
void setWindowIconAfterFirstPaint(QWidget &window);

// Installs into `application` the program's catalogue for the first of the UI languages
// `languages` (as QLocale::uiLanguages() names them) that has one, with Qt's own translations
// for it. Numbers follow the system's locale, unless it is of another language than the
// catalogue's, which then gives the default locale too. An English language, or none with a
// catalogue, leaves the texts in English and the locale as it is. Returns the name of the
// locale chosen, empty for English.
QString installTranslations(QCoreApplication &application, const QStringList &languages);
