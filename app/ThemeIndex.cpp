/*
 * Walks an icon theme's index once through views of the given bytes, copies the listed items into
 * strings, and drops repeats and surplus only at the end, as a key may fill its list from several
 * lines.
 */
#include "ThemeIndex.h"

#include "TextLines.h"

#include <unordered_set>
#include <utility>

namespace prismoda {

namespace {

using textlines::trimmed;

void appendItems(std::string_view value, std::vector<std::string> &items)
{
    while (true) {
        // Without a further comma substr takes the rest, so the last item is kept too: "a, ,b"
        // gives a and b.
        const std::size_t comma = value.find(',');
        if (const std::string_view item = trimmed(value.substr(0, comma)); !item.empty())
            items.emplace_back(item);
        if (comma == std::string_view::npos)
            return;
        value.remove_prefix(comma + 1);
    }
}

// Keeps the first of each item and at most `limit` of them.
void removeRepeats(std::vector<std::string> &items, std::size_t limit)
{
    // The views point into `items`, which must stay unchanged until the loop is over.
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> kept;
    for (const std::string &item : items) {
        if (kept.size() == limit)
            break;
        if (seen.insert(item).second)
            kept.push_back(item);
    }
    items = std::move(kept);
}

} // namespace

ThemeIndexLists parseThemeIndex(std::string_view bytes)
{
    ThemeIndexLists lists;
    bool inThemeGroup = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = trimmed(bytes.substr(0, end));
        // A last line without a line break uses up all the bytes, which ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.starts_with('[')) {
            // A header of another group switches the reading off again.
            inThemeGroup = line == "[Icon Theme]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inThemeGroup || equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key == "Directories" || key == "ScaledDirectories")
            appendItems(line.substr(equals + 1), lists.directories);
        else if (key == "Inherits")
            appendItems(line.substr(equals + 1), lists.parents);
    }
    removeRepeats(lists.directories, MaxThemeFolders);
    removeRepeats(lists.parents, MaxThemes);
    return lists;
}

} // namespace prismoda
