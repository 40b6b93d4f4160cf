/*
 * Reads a source tree into a graph of units and their quoted includes, then turns that graph into
 * sorted sentences about includes of a higher room and about rings. readIncludeGraph collects the
 * files of the rooms before it resolves a single include, since a name may lead to a header in a
 * room read later. layoutProblems compares the rooms at both ends of each edge, then has
 * componentsOf find the rings and cycleThrough spell each one out. It looks up rooms without a
 * check, so a graph made by hand must hold edges between units that live in rooms.
 */
#include "IncludeLayout.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

namespace layout {

namespace {

// The room a unit lives in, as its place in Rooms: the one of the longest folder that holds it.
std::optional<std::size_t> roomOf(std::string_view unit)
{
    std::optional<std::size_t> found;
    // Rooms nest, so the search can't stop at the first match: "ui/widgets/Button" lies in
    // "ui/widgets" and in "ui", and the longer folder wins wherever the two stand in the list.
    for (std::size_t room = 0; room < Rooms.size(); ++room) {
        const std::string_view folder = Rooms[room];
        // The slash keeps a folder such as "uikit" out of "ui"; the size test comes first so that
        // the index stays within the name.
        const bool inside =
            unit.size() > folder.size() && unit.starts_with(folder) && unit[folder.size()] == '/';
        if (inside && (!found || folder.size() > Rooms[*found].size()))
            found = room;
    }
    return found;
}

bool isSource(const fs::path &file)
{
    return file.extension() == ".h" || file.extension() == ".cpp";
}

std::string unitOf(const fs::path &relative)
{
    fs::path unit = relative;
    // Dropping the extension makes Color.h and Color.cpp the same unit, "palette/Color".
    unit.replace_extension();
    // Forward slashes on every platform, as roomOf compares with the folders as Rooms spells them.
    return unit.generic_string();
}

std::vector<std::string> quotedIncludes(const fs::path &file)
{
    // Static, so the pattern is compiled once. Includes in angle brackets don't match and thus
    // never become edges.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, include))
            names.push_back(match[1]);
    return names;
}

bool allowedPair(const std::string &first, const std::string &second)
{
    // Either order counts, so an entry of AllowedPairs may be written both ways round.
    return std::any_of(AllowedPairs.begin(), AllowedPairs.end(), [&](const auto &pair) {
        return (pair.first == first && pair.second == second) ||
               (pair.first == second && pair.second == first);
    });
}

// Tarjan's strongly connected components.
std::vector<std::vector<std::string>> componentsOf(const IncludeGraph &graph)
{
    std::map<std::string, std::vector<std::string>> next;
    for (const auto &[from, to] : graph.edges)
        next[from].push_back(to);
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> components;
    int counter = 0;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const std::string &)> visit = [&](const std::string &unit) {
        // index is the order of discovery; low is the smallest index of a unit still on the stack
        // that this one is known to reach.
        index[unit] = low[unit] = counter++;
        stack.push_back(unit);
        onStack.insert(unit);
        for (const std::string &to : next[unit]) {
            if (!index.contains(to)) {
                visit(to);
                low[unit] = std::min(low[unit], low[to]);
            } else if (onStack.contains(to)) {
                // A unit already off the stack belongs to a finished component and can't share a
                // ring with this one, so it must not lower the value.
                low[unit] = std::min(low[unit], index[to]);
            }
        }
        // Nothing earlier is reachable, so this unit and all above it on the stack form one
        // component. With A and B including each other, A gets 0 and B gets 1; B's low drops to 0,
        // so B stays on the stack until A closes and takes both off.
        if (low[unit] == index[unit]) {
            std::vector<std::string> component;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                component.push_back(member);
            } while (member != unit);
            // Sorted, so that the sentence and the start of the printed ring don't depend on the
            // order of the visit.
            std::sort(component.begin(), component.end());
            components.push_back(component);
        }
    };
    for (const std::string &unit : graph.units)
        if (!index.contains(unit))
            visit(unit);
    return components;
}

// A shortest way from the first member of a component back to itself, inside the component.
std::string cycleThrough(const IncludeGraph &graph, const std::vector<std::string> &component)
{
    const std::set<std::string> members(component.begin(), component.end());
    const std::string &start = component.front();
    std::map<std::string, std::string> cameFrom;
    std::deque<std::string> queue{start};
    std::optional<std::string> last;
    // Breadth first, so the first include that leads back to the start closes a shortest ring.
    while (!queue.empty() && !last) {
        const std::string unit = queue.front();
        queue.pop_front();
        for (const auto &[from, to] : graph.edges) {
            if (from != unit || !members.contains(to))
                continue;
            if (to == start) {
                last = unit;
                break;
            }
            if (!cameFrom.contains(to)) {
                cameFrom[to] = unit;
                queue.push_back(to);
            }
        }
    }
    std::vector<std::string> way{start};
    // Walks back from the unit that closed the ring. For A -> B -> C -> A that is C, so the way
    // grows as A, C, B, A, and reversing what lies between the ends gives the order of the
    // includes.
    for (std::string unit = last.value_or(start); unit != start; unit = cameFrom[unit])
        way.push_back(unit);
    way.push_back(start);
    std::reverse(way.begin() + 1, way.end() - 1);
    std::string text;
    for (const std::string &unit : way)
        text += (text.empty() ? "" : " -> ") + unit;
    return text;
}

} // namespace

IncludeGraph readIncludeGraph(const fs::path &top)
{
    IncludeGraph graph;
    std::map<std::string, std::vector<std::string>> headersNamed; // file name, units
    std::vector<fs::path> files;
    for (std::size_t room = 0; room < Rooms.size(); ++room) {
        const fs::path folder = top / Rooms[room];
        // A tree may lack some rooms; iterating a folder that isn't there would throw.
        if (!fs::is_directory(folder))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !isSource(entry.path()))
                continue;
            const fs::path relative = entry.path().lexically_relative(top);
            // A nested room's files are read once, as its own.
            if (roomOf(unitOf(relative)) != room)
                continue;
            files.push_back(relative);
            graph.units.insert(unitOf(relative));
            if (relative.extension() == ".h")
                headersNamed[relative.filename().string()].push_back(unitOf(relative));
        }
    }

    // The rooms' folders are the include path, so a name finds its header in any room; one
    // beside the includer comes first.
    for (const fs::path &file : files) {
        const std::string unit = unitOf(file);
        for (const std::string &name : quotedIncludes(top / file)) {
            std::vector<std::string> targets;
            // For files/Save.cpp and "../settings/Store.h" this gives "settings/Store.h", the
            // spelling the units use. The fallback below looks at the file name alone and takes
            // all units with a header of that name.
            const fs::path beside = (file.parent_path() / name).lexically_normal();
            if (fs::is_regular_file(top / beside))
                targets.push_back(unitOf(beside));
            else if (const auto found = headersNamed.find(fs::path(name).filename().string());
                     found != headersNamed.end())
                targets = found->second;
            // A unit's own header is dropped here, which keeps edges from leading back to their
            // own unit.
            for (const std::string &target : targets)
                if (target != unit && graph.units.contains(target))
                    graph.edges.emplace(unit, target);
        }
    }
    return graph;
}

std::vector<std::string> layoutProblems(const IncludeGraph &graph)
{
    std::vector<std::string> problems;
    for (const auto &[from, to] : graph.edges) {
        // Every unit read lives in a room.
        const std::size_t fromRoom = *roomOf(from);
        const std::size_t toRoom = *roomOf(to);
        if (toRoom > fromRoom)
            problems.push_back("upward include: " + from + " includes " + to + ", and " +
                               std::string(Rooms[toRoom]) + "/ lies above " +
                               std::string(Rooms[fromRoom]) + "/");
    }
    for (const auto &component : componentsOf(graph)) {
        if (component.size() < 2)
            continue;
        // The exemption holds for the two units alone: a third one in the ring makes the component
        // larger, and it is reported.
        if (component.size() == 2 && allowedPair(component[0], component[1]))
            continue;
        std::string members;
        for (const std::string &unit : component)
            members += (members.empty() ? "" : ", ") + unit;
        problems.push_back("include cycle among " + members + ": " +
                           cycleThrough(graph, component));
    }
    std::sort(problems.begin(), problems.end());
    return problems;
}

} // namespace layout
