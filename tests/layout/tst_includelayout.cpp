// The units include each other only downwards through the rooms, and never in a circle; the
// README's layout map names each of them once, under its room.

#include "IncludeLayout.h"
#include "LayoutMap.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Files = std::vector<std::pair<std::string, std::string>>; // path, content

// A header that includes the given names and nothing else.
std::string including(std::initializer_list<const char *> names)
{
    // An empty list gives a file that adds a unit to the graph but no edge.
    std::string text = "#pragma once\n";
    for (const char *name : names)
        text += std::string("#include \"") + name + "\"\n";
    return text;
}

QStringList listOf(const std::vector<std::string> &problems)
{
    // As a QStringList, so that QCOMPARE can show which sentence differs when a row fails.
    QStringList list;
    for (const std::string &problem : problems)
        list << QString::fromStdString(problem);
    return list;
}

QStringList problemsIn(const std::filesystem::path &top)
{
    return listOf(layout::layoutProblems(layout::readIncludeGraph(top)));
}

void writeTree(const std::filesystem::path &top, const Files &files)
{
    for (const auto &[path, content] : files) {
        const std::filesystem::path file = top / path;
        // An ofstream doesn't create folders, so they have to come first; folders that already
        // exist are no error.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the tree is read.
        std::ofstream(file) << content;
    }
}

std::string readAll(const std::filesystem::path &file)
{
    // Binary, so that line ends arrive as they are in the file; readLayoutMap removes carriage
    // returns itself. A file that can't be opened gives an empty text.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small tree with every kind of unit: a pair, a lone header, a lone source, a form with its
// unit, a file of another kind, a room of nothing but its CMakeLists.txt, a folder without code
// and a folder no room.
Files mappedTree()
{
    // On disk this counts as Color, Slots.h and Import.cpp in palette, nothing in formats, Button
    // in ui/widgets, Unit1 in ui, and main.cpp and Functions.ld in app. The icons hold no code and
    // docs is outside the rooms, so neither adds a unit.
    return {{"palette/CMakeLists.txt", ""},
            {"palette/Color.h", ""},
            {"palette/Color.cpp", ""},
            {"palette/Slots.h", ""},
            {"palette/Import.cpp", ""},
            {"formats/CMakeLists.txt", ""},
            {"ui/widgets/Button.h", ""},
            {"ui/widgets/Button.cpp", ""},
            {"ui/Unit1.h", ""},
            {"ui/Unit1.cpp", ""},
            {"ui/Unit1.ui", ""},
            {"app/main.cpp", ""},
            {"app/Functions.ld", ""},
            {"ui/icons/CMakeLists.txt", ""},
            {"ui/icons/window.png", ""},
            {"docs/manual.md", ""}};
}

// Its map, right, with a list for a room not in the tree and a heading for one that is empty.
const std::string MappedReadme = R"(# Fixture

## Layout

Each folder includes only from those before it: `palette/` ← `formats/` ← `ui/` ← `app/`.

| Target | Folder |
|---|---|
| `fixture_palette` | `palette/` |

`palette/`, the core:
- `Color`: a colour.
- `Slots.h`: the slots.
- `Import.cpp`: the reader.

`formats/`, none yet.

`settings/`, not there yet:

`ui/widgets/`, the controls:
- `Button`: a button.

`ui/`, the window:
- `Unit1` (`.h`, `.cpp`, `.ui`): the window.

`app/`, the start:
- `main.cpp`: `main`.
- `Functions.ld`: the order of the functions.

Beside them:
- `docs/`: the manual.

## Building

- `Color`: named outside the map.
)";

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    // Replaces the first occurrence alone. "- `Color`" stands in the map and again under "##
    // Building", and it is the one in the map that changes.
    const std::size_t at = text.find(from);
    // Stops the whole run: a row whose text wasn't found would otherwise test the unchanged
    // README.
    if (at == std::string::npos)
        qFatal("fixture text not found: %s", from.c_str());
    return text.replace(at, from.size(), to);
}

Files plus(Files files, const Files &more)
{
    // The list is taken by value, so the caller's tree stays as it was.
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

} // namespace

// Lets Files be a column of test data; it has to stand at global scope and before the first
// addColumn<Files>.
Q_DECLARE_METATYPE(Files)

class IncludeLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the slot of the same name without "_data" and then runs that slot
    // once for each row.
    void shouldNameEveryCycleAndUpwardInclude_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("expected"); // one problem each, sorted

        // Color.cpp's own header gives no edge, and "Missing.h", "QString" and "ui_Window.h" match
        // no header in the tree. The edges that remain go down, such as files (place 2) to palette
        // (place 0) and ui (8) to ui/widgets (5).
        QTest::newRow("downward includes and a unit's own header")
            << Files{{"palette/Color.h", including({})},
                     {"palette/Color.cpp", including({"Color.h"})},
                     {"files/Save.cpp", including({"Color.h", "Missing.h", "QString"})},
                     {"ui/widgets/Button.h", including({"Color.h"})},
                     {"ui/Window.cpp", including({"Button.h", "ui_Window.h"})}}
            << QStringList{};
        // Both units share a room, so the ring is the only problem.
        QTest::newRow("two headers including each other")
            << Files{{"palette/A.h", including({"B.h"})}, {"palette/B.h", including({"A.h"})}}
            << QStringList{"include cycle among palette/A, palette/B: palette/A -> palette/B -> "
                           "palette/A"};
        // No ring exists among the headers alone: it appears once A.cpp and B.cpp count as part of
        // their units.
        QTest::newRow("a ring of three through the sources")
            << Files{{"files/A.h", including({})},
                     {"files/A.cpp", including({"B.h"})},
                     {"files/B.h", including({})},
                     {"files/B.cpp", including({"C.h"})},
                     {"files/C.h", including({"A.h"})}}
            << QStringList{"include cycle among files/A, files/B, files/C: files/A -> files/B -> "
                           "files/C -> files/A"};
        // The same kind of ring as in the row of two headers, but its two units are in
        // AllowedPairs.
        QTest::newRow("the designed pair")
            << Files{{"palette/Palette.h", including({"GradientFill.h"})},
                     {"palette/GradientFill.h", including({})},
                     {"palette/GradientFill.cpp", including({"Palette.h"})}}
            << QStringList{};
        // Fill makes the component three units large, so the allowed pair no longer exempts it.
        // The printed ring starts at palette/Fill, the first by name, and follows the includes
        // from there.
        QTest::newRow("the designed pair with a third unit in the ring")
            << Files{{"palette/Palette.h", including({"GradientFill.h"})},
                     {"palette/GradientFill.h", including({"Palette.h", "Fill.h"})},
                     {"palette/Fill.h", including({"Palette.h"})}}
            << QStringList{
                   "include cycle among palette/Fill, palette/GradientFill, "
                   "palette/Palette: palette/Fill -> palette/Palette -> palette/GradientFill -> "
                   "palette/Fill"};
        // One edge from place 0 to place 8, with nothing leading back, so there is no ring to
        // report.
        QTest::newRow("the standard core including a window")
            << Files{{"palette/Legibility.h", including({"Unit1.h"})},
                     {"ui/Unit1.h", including({})}}
            << QStringList{"upward include: palette/Legibility includes ui/Unit1, and ui/ lies "
                           "above palette/"};
        // The path leads out of the includer's folder, so this row covers the lookup beside the
        // includer instead of the one by file name. The rooms are neighbours, places 2 and 3, and
        // one step up is enough.
        QTest::newRow("files including settings, by path")
            << Files{{"files/Save.cpp", including({"../settings/Store.h"})},
                     {"settings/Store.h", including({})}}
            << QStringList{"upward include: files/Save includes settings/Store, and settings/ "
                           "lies above files/"};
        // The widget's folder lies inside ui/, yet its room comes earlier in Rooms (5 against 8),
        // so the order of the list decides and not the nesting.
        QTest::newRow("a widget including the window's room")
            << Files{{"ui/widgets/Button.cpp", including({"Report.h"})},
                     {"ui/Report.h", including({})}}
            << QStringList{"upward include: ui/widgets/Button includes ui/Report, and ui/ lies "
                           "above ui/widgets/"};
        // Only the include from palette to formats goes up; the way back is allowed by itself. The
        // two sentences come in sorted order, "include" before "upward".
        QTest::newRow("a cycle between rooms is an upward include too")
            << Files{{"palette/A.h", including({"B.h"})}, {"formats/B.h", including({"A.h"})}}
            << QStringList{"include cycle among formats/B, palette/A: formats/B -> palette/A -> "
                           "formats/B",
                           "upward include: palette/A includes formats/B, and formats/ lies "
                           "above palette/"};
    }

    void shouldNameEveryCycleAndUpwardInclude()
    {
        // The names must match the columns added in the data function, types included.
        QFETCH(Files, files);
        QFETCH(QStringList, expected);
        // Each row gets a fresh folder, removed when the slot returns, so no file of one row shows
        // up in the next.
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const std::filesystem::path topPath = top.path().toStdString();
        writeTree(topPath, files);
        QCOMPARE(problemsIn(topPath), expected);
    }

    void shouldFindNoneInTheProgramsSources()
    {
        const std::filesystem::path top = PRISMODA_SOURCE_DIR;
        // Missing rooms are skipped without an error, so a wrong path would give an empty graph
        // and no problems. The known edges checked below keep this test from passing on nothing.
        const layout::IncludeGraph graph = layout::readIncludeGraph(top);
        // The tree was read where it is: the window and the model with what they include.
        QVERIFY(graph.edges.contains({"ui/Unit1", "palette/Palette"}));
        QVERIFY(graph.edges.contains({"app/Start", "ui/Unit1"}));
        const QStringList problems = problemsIn(top);
        // On failure the message holds all the sentences, one to a line, and not just the first.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void shouldNameEveryUnitMissingFromTheMapOrListedAmiss_data()
    {
        QTest::addColumn<Files>("tree");
        QTest::addColumn<QString>("readme");
        QTest::addColumn<QStringList>("expected"); // one problem each, sorted

        // Fixes the types of the three values to those of the columns, and turns the README into
        // the QString that its column holds.
        const auto row = [](const char *name, const Files &tree, const std::string &readme,
                            const QStringList &expected) {
            QTest::newRow(name) << tree << QString::fromStdString(readme) << expected;
        };
        // The starting point of most rows below. It also shows that a heading without lines is
        // accepted, both for settings/, which isn't on disk, and for formats/, which has no units.
        row("every unit once, under its room", mappedTree(), MappedReadme, {});
        // Two new files but one sentence, as a header and its source are one unit.
        row("a unit on no line",
            plus(mappedTree(), {{"palette/Fill.h", ""}, {"palette/Fill.cpp", ""}}), MappedReadme,
            {"palette/Fill is on no line of the layout map"});
        // The extra line goes into palette's list before Slots.h, so the rest of the map stays
        // right.
        row("a line naming a unit that does not exist", mappedTree(),
            replaced(MappedReadme, "- `Slots.h`", "- `Gone`: removed.\n- `Slots.h`"),
            {"palette/Gone is listed, but there is no such unit in palette/"});
        // The inner call takes Button off its own list and the outer one puts it before Unit1
        // under ui/. One sentence is expected, since the second loop of layoutMapProblems leaves
        // out a name already reported as misplaced.
        row("a unit listed under another room", mappedTree(),
            replaced(replaced(MappedReadme, "- `Button`: a button.\n", ""), "- `Unit1`",
                     "- `Button`: a button.\n- `Unit1`"),
            {"ui/widgets/Button is listed under ui/ instead of ui/widgets/"});
        // Reported by the count of lines alone; the unit exists, so the pass over the listed names
        // has nothing to add.
        row("a unit on two lines", mappedTree(),
            replaced(MappedReadme, "- `Slots.h`", "- `Color`: again.\n- `Slots.h`"),
            {"palette/Color is named on 2 lines under palette/"});
        // Names are matched whole, so one slip shows from both sides: "Slots" isn't on disk and
        // "Slots.h" isn't listed. The shorter name comes first because a space sorts before a dot.
        row("a lone header named as a pair", mappedTree(),
            replaced(MappedReadme, "- `Slots.h`", "- `Slots`"),
            {"palette/Slots is listed, but there is no such unit in palette/",
             "palette/Slots.h is on no line of the layout map"});
        // The reverse of the row above: with both files there the unit is "Button", and "Button.h"
        // names nothing.
        row("a pair named as a lone header", mappedTree(),
            replaced(MappedReadme, "- `Button`", "- `Button.h`"),
            {"ui/widgets/Button is on no line of the layout map",
             "ui/widgets/Button.h is listed, but there is no such unit in ui/widgets/"});
        // The line under "## Building" stays in the text, but that heading has ended the section
        // and it isn't counted.
        row("a unit named only outside the section", mappedTree(),
            replaced(MappedReadme, "- `Color`: a colour.\n", ""),
            {"palette/Color is on no line of the layout map"});
        // "Beside them:" is plain text and ends the list of app/, so Color's new line belongs to
        // no room.
        row("a unit named after its room's list ended", mappedTree(),
            replaced(replaced(MappedReadme, "- `Color`: a colour.\n", ""), "- `docs/`",
                     "- `Color`: a colour.\n- `docs/`"),
            {"palette/Color is on no line of the layout map"});
        // Dialog.ui has no code file of its stem to go with, and tables/ holds a header, so each
        // is a unit that needs a line. The folder is named with its slash.
        row("a form with no unit, and a folder of code that is no room",
            plus(mappedTree(), {{"ui/Dialog.ui", ""}, {"palette/tables/Table.h", ""}}),
            MappedReadme,
            {"palette/tables/ is on no line of the layout map",
             "ui/Dialog.ui is on no line of the layout map"});
        // The folder formats/ holds just a CMakeLists.txt, which is no unit, so whatever its list
        // names is reported.
        row("a list for a room not in the tree", mappedTree(),
            replaced(MappedReadme, "`formats/`, none yet.",
                     "`formats/`, to come:\n- `Gimp`: soon."),
            {"formats/Gimp is listed, but there is no such unit in formats/"});
        // Without backticks the line counts as an empty name, and Import.cpp is thereby on no
        // line: two sentences for one change.
        row("a line naming nothing", mappedTree(),
            replaced(MappedReadme, "- `Import.cpp`", "- Import.cpp"),
            {"a line under palette/ names no unit in backticks",
             "palette/Import.cpp is on no line of the layout map"});
        // The lists are still in the text but under another heading, so none is read. The unit on
        // disk is reported as well as the absent map.
        row("no layout section", {{"palette/Color.h", ""}, {"palette/Color.cpp", ""}},
            replaced(MappedReadme, "## Layout", "## Lay-out"),
            {"palette/Color is on no line of the layout map",
             "the README has no layout map under \"## Layout\""});
    }

    void shouldNameEveryUnitMissingFromTheMapOrListedAmiss()
    {
        QFETCH(Files, tree);
        QFETCH(QString, readme);
        QFETCH(QStringList, expected);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const std::filesystem::path topPath = top.path().toStdString();
        writeTree(topPath, tree);
        // Compares the whole list in order, so an extra sentence fails a row just as a missing one
        // does.
        QCOMPARE(listOf(layout::layoutMapProblems(topPath, readme.toStdString())), expected);
    }

    void shouldFindTheProgramsUnitsInTheReadmesMap()
    {
        const std::filesystem::path top = PRISMODA_SOURCE_DIR;
        const std::string readme = readAll(top / "README.md");
        // The map and the tree were read where they are.
        const layout::LayoutMap map = layout::readLayoutMap(readme);
        // Checked before at() below, which throws for a key that isn't there; QVERIFY leaves the
        // slot when it fails.
        QVERIFY(map.contains("palette"));
        // The bare name, without extension, is how a header and source pair is listed.
        QVERIFY(std::ranges::count(map.at("palette"), "Palette") == 1);
        const auto units = layout::unitsOnDisk(top);
        QVERIFY(units.contains("ui"));
        // Known units, one a pair and one a lone source, show that the disk was read and named as
        // expected before an empty list of problems is taken as success.
        QVERIFY(units.at("ui").contains("Unit1"));
        QVERIFY(units.at("app").contains("main.cpp"));
        const QStringList problems = listOf(layout::layoutMapProblems(top, readme));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included after it because
// the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(IncludeLayoutTest)
#include "tst_includelayout.moc"
