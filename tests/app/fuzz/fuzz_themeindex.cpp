// Feeds arbitrary bytes to the icon theme index parser and checks what must hold whatever they
// are.

#include "ThemeIndex.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>

namespace {

// The range '\t' to '\r' covers codes 9 to 13. Plain comparisons also work for bytes above 127,
// which can be negative as char and must not go to std::isspace.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void checkItems(const std::vector<std::string> &items, std::size_t limit)
{
    // The limit counts the items kept, so exactly limit of them still passes.
    if (items.size() > limit)
        std::abort();
    std::unordered_set<std::string> seen;
    for (const std::string &item : items) {
        // The empty test must stay first, since front() and back() are undefined on an empty
        // string.
        if (item.empty() || isSpace(item.front()) || isSpace(item.back()) ||
            item.find(',') != std::string::npos || item.find('\n') != std::string::npos)
            std::abort();
        if (!seen.insert(item).second)
            std::abort();
    }
}

bool operator==(const prismoda::ThemeIndexLists &a, const prismoda::ThemeIndexLists &b)
{
    return a.directories == b.directories && a.parents == b.parents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const prismoda::ThemeIndexLists lists = prismoda::parseThemeIndex(bytes);

    checkItems(lists.directories, prismoda::MaxThemeFolders);
    checkItems(lists.parents, prismoda::MaxThemes);

    // A second parse of the same bytes must agree, so no state may carry over between calls.
    if (!(prismoda::parseThemeIndex(bytes) == lists))
        std::abort();

    // Lines ended by CR LF read as the same lines.
    std::string crlf;
    crlf.reserve(bytes.size() * 2);
    // A line that already ends in CR LF gets a second CR, so "a\r\n" becomes "a\r\r\n" and must
    // still read the same.
    for (const char c : bytes) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    if (!(prismoda::parseThemeIndex(crlf) == lists))
        std::abort();
    return 0;
}
