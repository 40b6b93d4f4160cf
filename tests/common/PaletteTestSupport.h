#pragma once

#include "Palette.h"

#include <QMetaType>
#include <QTest>

#include <sstream>

namespace prismoda {

inline char *toString(const Rgb &color)
{
    std::ostringstream text;
    text << color;
    return qstrdup(text.str().c_str());
}

inline char *toString(const Palette &palette)
{
    std::ostringstream text;
    text << palette;
    return qstrdup(text.str().c_str());
}

} // namespace prismoda

Q_DECLARE_METATYPE(prismoda::Rgb)
