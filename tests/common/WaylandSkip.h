#pragma once

#include <QGuiApplication>
#include <QTest>

// The headless Wayland compositor of the tests has no seat: no window becomes active, nothing
// gets the keyboard focus and Qt's Wayland platform cannot take synthetic keys or clicks into
// text fields. Tests that need these skip there, saying why.
inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#define SKIP_ON_WAYLAND(reason)                                                                    \
    do {                                                                                           \
        if (onWayland())                                                                           \
            QSKIP("On Wayland: " reason);                                                          \
    } while (false)
