#pragma once

#include <QString>

// The start of text for a message: its first 40 characters without the spaces and line ends
// around them, "…" after them when there is more. So that the text cannot break the message,
// control characters are shown as their symbols (a tab as ␉, a line feed as ␊) and invisible
// ones, such as a right-to-left override or a line separator, as �.
QString quotedStart(const QString &text);
