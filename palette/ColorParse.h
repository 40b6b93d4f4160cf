#pragma once

#include "ColorSlot.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace prismoda {

// The longest colour text read, once the whitespace around it is skipped; longer text is
// refused unread. The longest valid forms, such as "rgba(53.3333%, 53.3333%, 53.3333%, 0.5)",
// stay well below it.
constexpr std::size_t MaxColorTextLength = 100;

// Reads one colour as people copy it, with spaces, tabs and line ends around it:
//   #RGB, #RRGGBB, or #RRGGBBAA with its alpha last as in CSS, and ignored;
//   RRGGBB, six hexadecimal digits alone, and 0xRRGGBB;
//   rgb() and rgba() as in CSS: three whole numbers or three percentages, all of one kind,
//   separated by commas (and an alpha after a fourth comma) or by spaces (and "/ alpha");
//   a CSS colour name, in any case, such as "orange" or "RebeccaPurple";
//   "r g b" and "r,g,b", each a whole number from 0 to 255.
// Hexadecimal digits, "0x", the function names and the colour names may be in any case.
// Three hexadecimal digits alone are refused: "100" or "255" is a number, not a colour.
// Out of range inside rgb() is clamped, as CSS does: rgb(300, -5, 0) is (255, 0, 0) and 120%
// is 255. A percentage p gives p * 255 / 100 rounded to the nearest, halves up. In "r,g,b" a
// value over 255 is refused. Anything else gives nullopt.
std::optional<Rgb> parseColorText(std::string_view text);

// The colour of a CSS colour name, in any case; nullopt for any other text.
std::optional<Rgb> namedColor(std::string_view name);

} // namespace prismoda
