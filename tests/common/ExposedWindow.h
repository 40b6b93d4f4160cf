#pragma once

#include <QTest>
#include <QWidget>

// Shows the window; false when it was not exposed in time.
[[nodiscard]] inline bool showExposed(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
