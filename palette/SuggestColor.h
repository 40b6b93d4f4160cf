#pragma once

#include "ColorSlot.h"
#include "Legibility.h"

#include <optional>
#include <span>

namespace prismoda {

// Whether the colour reaches LegibleContrast against the background as seen with normal vision
// and with each of the visions.
bool isLegibleOn(Rgb color, Rgb background, std::span<const Vision> visions);

// The colour nearest to color in OKLab (the smallest deltaEOK) that is legible on the background
// with normal vision and each of the visions; color itself when it is legible already. The
// search is local from several starting points, so a nearer colour may exist, but by far less
// than a visible difference. Nothing when no colour is legible for all of them at once, which
// would take a background that looks light to one vision and dark to another; with the
// simulations of Legibility, black or white is legible on every background for every vision.
std::optional<Rgb> suggestLegibleColor(Rgb color, Rgb background, std::span<const Vision> visions);

} // namespace prismoda
