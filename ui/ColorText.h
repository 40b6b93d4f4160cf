#pragma once

#include <QColor>
#include <QString>

#include <optional>

// "#RRGGBB" in capitals.
QString colorText(const QColor &color);

// Reads "#RRGGBB", "#RGB" or "r,g,b" with each value 0 to 255; spaces around the parts are
// allowed. Anything else gives nullopt.
std::optional<QColor> parseColorText(const QString &text);
