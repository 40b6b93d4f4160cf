#pragma once

#include <QColor>
#include <QString>

#include <optional>

// "#RRGGBB" in capitals.
QString colorText(const QColor &color);

// Reads one colour in any of the forms of prismoda::parseColorText (ColorParse.h), with any
// Unicode spaces and line ends around it. Anything else gives nullopt.
std::optional<QColor> colorFromText(const QString &text);
