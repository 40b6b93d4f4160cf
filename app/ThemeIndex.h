#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace prismoda {

// Bound a chain of inherited themes, and the folders of one theme that are looked in.
constexpr std::size_t MaxThemes = 32;
constexpr std::size_t MaxThemeFolders = 1024;

struct ThemeIndexLists
{
    std::vector<std::string> directories;
    std::vector<std::string> parents;
};

// The folders (Directories and ScaledDirectories) and the inherited themes (Inherits) that the
// [Icon Theme] group of an index.theme file lists, as the bytes of the file give them: each
// line and each comma-separated item trimmed of ASCII whitespace, empty items left out, every
// line of these keys taken, in the order of the file, a repeated item only where it comes
// first, and at most MaxThemeFolders folders and MaxThemes themes.
ThemeIndexLists parseThemeIndex(std::string_view bytes);

} // namespace prismoda
