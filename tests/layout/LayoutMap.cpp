/*
 * Holds the README's lists of units against what the rooms' folders contain. readLayoutMap and
 * unitsOnDisk each yield names keyed by room, in the same spelling, so layoutMapProblems can match
 * them as plain strings. It goes through the units on disk first and the listed names second, and
 * the second pass stays silent about a misplaced unit that the first has already reported.
 */
#include "LayoutMap.h"

#include "IncludeLayout.h"

#include <algorithm>
#include <sstream>

namespace fs = std::filesystem;

namespace layout {

namespace {

bool isCode(const fs::path &file)
{
    return file.extension() == ".h" || file.extension() == ".cpp";
}

bool isRoom(const std::string &folder)
{
    return std::find(Rooms.begin(), Rooms.end(), folder) != Rooms.end();
}

bool holdsCode(const fs::path &folder)
{
    // One code file at any depth is enough; a folder of pictures alone doesn't count as a unit.
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isCode(entry.path()))
            return true;
    return false;
}

std::set<std::string> unitsIn(const fs::path &top, const std::string &room)
{
    std::map<std::string, int> codeFiles; // stem, how many of its .h and .cpp there are
    std::set<std::string> others;         // every other file, with its extension
    std::set<std::string> units;
    // Looks at the room's direct entries, not below them: a subfolder counts as a whole or not at
    // all.
    for (const auto &entry : fs::directory_iterator(top / room)) {
        const fs::path name = entry.path().filename();
        if (name.string().starts_with('.'))
            continue;
        if (entry.is_directory()) {
            const std::string folder = room + "/" + name.string();
            // A nested room such as ui/widgets has a list of its own, so it is no unit of ui.
            if (!isRoom(folder) && holdsCode(entry.path()))
                units.insert(name.string() + "/");
            continue;
        }
        if (!entry.is_regular_file() || name == "CMakeLists.txt")
            continue;
        if (isCode(name))
            ++codeFiles[name.stem().string()];
        else
            others.insert(name.string());
    }
    for (const auto &[stem, count] : codeFiles) {
        // A folder can't hold the same file name twice, so 2 means one .h and one .cpp: Color.h
        // and Color.cpp become "Color".
        if (count == 2) {
            units.insert(stem);
        } else {
            // The count kept the stem but not the extension, so the disk is asked which of the two
            // is there; Slots.h alone stays "Slots.h".
            for (const char *extension : {".h", ".cpp"})
                if (fs::is_regular_file(top / room / (stem + extension)))
                    units.insert(stem + extension);
        }
    }
    // Waits until all entries are counted, because a folder is listed in no set order and a form
    // may come before its code. Unit1.ui goes with Unit1; a Dialog.ui without code stays a unit.
    for (const std::string &other : others) {
        const std::string stem = fs::path(other).stem().string();
        if (fs::path(other).extension() != ".ui" || !codeFiles.contains(stem))
            units.insert(other);
    }
    return units;
}

// The first name in backticks on a line of the map.
std::string firstQuoted(std::string_view line)
{
    // Later backticks are ignored: "- `Unit1` (`.h`, `.cpp`, `.ui`)" gives "Unit1". An empty
    // result means that the line names nothing.
    const std::size_t open = line.find('`');
    if (open == std::string_view::npos)
        return {};
    const std::size_t close = line.find('`', open + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(line.substr(open + 1, close - open - 1));
}

std::string joined(const std::vector<std::string> &folders)
{
    std::string text;
    for (const std::string &folder : folders)
        text += (text.empty() ? "" : ", ") + folder + "/";
    return text;
}

} // namespace

LayoutMap readLayoutMap(std::string_view readme)
{
    LayoutMap map;
    std::istringstream in{std::string(readme)};
    std::string line;
    bool inSection = false;
    std::string room; // the list being read, if any
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF file in place, and the heading would then
        // not equal "## Layout".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Any heading of this level ends the list being read, and the section too unless it is "##
        // Layout" again. A "### " heading doesn't match and ends just the list, as other text
        // does.
        if (line.starts_with("## ")) {
            inSection = line == "## Layout";
            room.clear();
            continue;
        }
        if (!inSection)
            continue;
        if (line.starts_with('`')) {
            const std::string quoted = firstQuoted(line);
            // Cleared before the check, so that a line starting with some other name in backticks
            // can't leave the lines after it to the previous room.
            room.clear();
            if (quoted.ends_with('/') && isRoom(quoted.substr(0, quoted.size() - 1))) {
                room = quoted.substr(0, quoted.size() - 1);
                map[room]; // a list with no lines is a list all the same
            }
        } else if (line.starts_with("- ")) {
            // A line without backticks is kept as an empty name, which layoutMapProblems reports.
            // Lines outside a room's list are passed over.
            if (!room.empty())
                map[room].push_back(firstQuoted(line));
        } else if (!line.empty() && !line.starts_with(' ')) {
            // Any other text ends the list; blank and continued lines do not.
            room.clear();
        }
    }
    return map;
}

std::map<std::string, std::set<std::string>> unitsOnDisk(const fs::path &top)
{
    std::map<std::string, std::set<std::string>> units;
    for (const std::string_view room : Rooms)
        if (fs::is_directory(top / room))
            units[std::string(room)] = unitsIn(top, std::string(room));
    return units;
}

std::vector<std::string> layoutMapProblems(const fs::path &top, std::string_view readme)
{
    std::vector<std::string> problems;
    const LayoutMap map = readLayoutMap(readme);
    const auto onDisk = unitsOnDisk(top);
    const auto timesListed = [&](const std::string &room, const std::string &unit) {
        const auto list = map.find(room);
        // A room without a list counts as zero lines, so its units are reported as missing.
        return list == map.end() ? 0 : std::count(list->second.begin(), list->second.end(), unit);
    };
    const auto roomsListing = [&](const std::string &unit, const std::string &except) {
        std::vector<std::string> rooms;
        for (const auto &[room, names] : map)
            if (room != except && std::count(names.begin(), names.end(), unit) > 0)
                rooms.push_back(room);
        return rooms;
    };
    const auto existsIn = [&](const std::string &room, const std::string &unit) {
        const auto units = onDisk.find(room);
        // False as well for a room that isn't on disk, so names listed under it are reported.
        return units != onDisk.end() && units->second.contains(unit);
    };

    for (const auto &[room, units] : onDisk) {
        for (const std::string &unit : units) {
            // One line is right and says nothing. With none, a list of another room that has the
            // name turns the sentence into "listed under … instead of …".
            const auto times = timesListed(room, unit);
            if (times > 1) {
                problems.push_back(room + "/" + unit + " is named on " + std::to_string(times) +
                                   " lines under " + room + "/");
            } else if (times == 0) {
                const std::vector<std::string> elsewhere = roomsListing(unit, room);
                problems.push_back(elsewhere.empty()
                                       ? room + "/" + unit + " is on no line of the layout map"
                                       : room + "/" + unit + " is listed under " +
                                             joined(elsewhere) + " instead of " + room + "/");
            }
        }
    }
    for (const auto &[room, names] : map) {
        // The set merges repeats, so a wrong name gives one sentence however many lines carry it.
        for (const std::string &name : std::set<std::string>(names.begin(), names.end())) {
            if (existsIn(room, name))
                continue;
            // A unit of another room listed here was named above, under its own room.
            const bool elsewhere = std::any_of(onDisk.begin(), onDisk.end(), [&](const auto &r) {
                return r.first != room && r.second.contains(name) &&
                       timesListed(r.first, name) == 0;
            });
            // Tested before the other case, which would otherwise print a path with nothing after
            // the slash.
            if (name.empty())
                problems.push_back("a line under " + room + "/ names no unit in backticks");
            else if (!elsewhere)
                problems.push_back(room + "/" + name + " is listed, but there is no such unit in " +
                                   room + "/");
        }
    }
    // Empty means that no room's list was found at all; a single heading without lines is enough
    // to avoid this sentence.
    if (map.empty())
        problems.push_back("the README has no layout map under \"## Layout\"");
    std::sort(problems.begin(), problems.end());
    return problems;
}

} // namespace layout
