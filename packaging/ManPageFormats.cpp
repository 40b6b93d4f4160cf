// Writes the manual page from its source with the lists of formats made from the table of
// formats: @IMPORTED_FORMATS@ becomes the formats Import reads from other programs, as the
// Import command's tooltip and --help name them, and @EXPORTED_FORMATS@ the formats --export
// writes, each with what it is. The rest of the token's line follows the last one.
//   prismoda_man_page SOURCE OUTPUT

#include "FormatTable.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace prismoda;

namespace {

// Text as troff prints it: a backslash escaped, and a line that would start a request kept as
// text.
std::string troffText(std::string_view text, bool lineStart)
{
    std::string escaped =
        lineStart && (text.starts_with('.') || text.starts_with('\'')) ? "\\&" : "";
    for (const char c : text)
        escaped += c == '\\' ? std::string("\\e") : std::string(1, c);
    return escaped;
}

// The word between items: "," before all but the last, " or" before it, as the English
// sources of the program's own lists join them.
std::string_view joinAfter(std::size_t item, std::size_t count)
{
    if (item + 1 == count)
        return {};
    return item + 2 == count ? " or" : ",";
}

std::string importedFormats()
{
    std::vector<std::string_view> phrases;
    for (const FormatRow &row : formatTable()) {
        if (row.imported && row.listedAs)
            phrases.push_back(row.listedAs);
    }
    std::string lines;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        lines += troffText(phrases[i], true);
        lines += joinAfter(i, phrases.size());
        if (i + 1 < phrases.size())
            lines += '\n';
    }
    return lines;
}

std::string exportedFormats()
{
    const std::vector<ExportFormat> formats = commandLineExports();
    std::string lines;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        std::string name;
        for (const char c : exportFormatName(formats[i]))
            name += c == '-' ? std::string("\\-") : std::string(1, c);
        lines += ".B " + name + "\n(" + troffText(formatRow(formats[i]).describedAs, false) + ")";
        lines += joinAfter(i, formats.size());
        if (i + 1 < formats.size())
            lines += '\n';
    }
    return lines;
}

bool fail(const std::string &message)
{
    std::fprintf(stderr, "prismoda_man_page: %s\n", message.c_str());
    return false;
}

// Puts the text in place of the token, which must stand once at the start of a line.
bool fillIn(std::string &page, std::string_view token, const std::string &text)
{
    const std::string atLineStart = "\n" + std::string(token);
    const std::size_t at = page.find(atLineStart);
    if (at == std::string::npos)
        return fail("the source has no line starting with " + std::string(token));
    if (page.find(token) != at + 1 ||
        page.find(token, at + atLineStart.size()) != std::string::npos)
        return fail("the source holds " + std::string(token) + " more than once");
    page.replace(at + 1, token.size(), text);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: prismoda_man_page SOURCE OUTPUT\n");
        return EXIT_FAILURE;
    }
    std::ifstream source(argv[1], std::ios::binary);
    std::ostringstream read;
    if (!source || !(read << source.rdbuf())) {
        fail(std::string("cannot read ") + argv[1]);
        return EXIT_FAILURE;
    }
    std::string page = read.str();
    if (!fillIn(page, "@IMPORTED_FORMATS@", importedFormats()) ||
        !fillIn(page, "@EXPORTED_FORMATS@", exportedFormats()))
        return EXIT_FAILURE;
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output << page;
    output.close();
    if (!output) {
        fail(std::string("cannot write ") + argv[2]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
