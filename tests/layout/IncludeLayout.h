#pragma once

// The include graph of the program's units, read from a source tree: a unit is a header and its
// source of the same name (or either alone), and unit A includes unit B when A.h or A.cpp has an
// #include "…" of B.h.

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace layout {

struct Room
{
    std::string_view folder; // relative to the top of the tree
    int level;               // a room may include rooms of lower level only
};

// Lowest first. Rooms of one level do not include each other.
constexpr std::array<Room, 9> Rooms{{
    {"palette", 0},
    {"formats", 1},
    {"files", 2},
    {"settings", 3},
    {"audio", 4},
    {"ui/widgets", 5},
    {"ui/preview", 6},
    {"ui", 7},
    {"app", 8},
}};

// Units designed to include each other.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> AllowedPairs{{
    {"palette/GradientFill", "palette/Palette"},
}};

struct IncludeGraph
{
    std::set<std::string> units;                         // "palette/Palette"
    std::set<std::pair<std::string, std::string>> edges; // includer, included; never to itself
};

IncludeGraph readIncludeGraph(const std::filesystem::path &top);

// Every cycle and every include of a higher room, one sentence each, sorted.
std::vector<std::string> layoutProblems(const IncludeGraph &graph);

} // namespace layout
