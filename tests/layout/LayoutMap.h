#pragma once

// The README's layout map against the tree: the lists of units under each room's heading in its
// "## Layout" section, and the units each room's folder holds.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// Room folder ("ui/widgets"), the units its list names in order, repeats kept.
using LayoutMap = std::map<std::string, std::vector<std::string>>;

// The lists of the "## Layout" section: each starts at a line beginning with the room's folder in
// backticks and holds the "- `Name`…" lines that follow.
LayoutMap readLayoutMap(std::string_view readme);

// Room folder, the names of its units: a header and source pair without extension, a lone header,
// source or other file with it (a form goes with its unit), a folder of code that is no room with
// a slash. Rooms not in the tree are left out.
std::map<std::string, std::set<std::string>> unitsOnDisk(const std::filesystem::path &top);

// Every unit on no line or on several, and every line naming no unit of its room, one sentence
// each, sorted.
std::vector<std::string> layoutMapProblems(const std::filesystem::path &top,
                                           std::string_view readme);

} // namespace layout
