#pragma once

#include <QString>

// The program's name as people see it: on the task bar and in its message boxes.
inline QString applicationTitle()
{
    return QStringLiteral("Prismoda Utility");
}
