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

// The rooms, folders from the top of the tree, lowest first: a room includes only the rooms
// before it.
constexpr auto Rooms = std::to_array<std::string_view>({
    "palette",
    "formats",
    "files",
    "settings",
    "audio",
    "ui/widgets",
    "ui/preview",
    "ui/transfer",
    "ui",
    "app",
});

// Units designed to include each other.
constexpr auto AllowedPairs = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"palette/GradientFill", "palette/Palette"},
});

struct IncludeGraph
{
    std::set<std::string> units;                         // "palette/Palette"
    std::set<std::pair<std::string, std::string>> edges; // includer, included; never to itself
};

IncludeGraph readIncludeGraph(const std::filesystem::path &top);

// Every cycle and every include of a higher room, one sentence each, sorted.
std::vector<std::string> layoutProblems(const IncludeGraph &graph);

} // namespace layout
