// The units include each other only downwards through the rooms, and never in a circle.

#include "IncludeLayout.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Files = std::vector<std::pair<std::string, std::string>>; // path, content

// A header that includes the given names and nothing else.
std::string including(std::initializer_list<const char *> names)
{
    std::string text = "#pragma once\n";
    for (const char *name : names)
        text += std::string("#include \"") + name + "\"\n";
    return text;
}

QStringList problemsIn(const std::filesystem::path &top)
{
    QStringList list;
    for (const std::string &problem : layout::layoutProblems(layout::readIncludeGraph(top)))
        list << QString::fromStdString(problem);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Files)

class IncludeLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldNameEveryCycleAndUpwardInclude_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("expected"); // one problem each, sorted

        QTest::newRow("downward includes and a unit's own header")
            << Files{{"palette/Color.h", including({})},
                     {"palette/Color.cpp", including({"Color.h"})},
                     {"files/Save.cpp", including({"Color.h", "Missing.h", "QString"})},
                     {"ui/widgets/Button.h", including({"Color.h"})},
                     {"ui/Window.cpp", including({"Button.h", "ui_Window.h"})}}
            << QStringList{};
        QTest::newRow("two headers including each other")
            << Files{{"palette/A.h", including({"B.h"})}, {"palette/B.h", including({"A.h"})}}
            << QStringList{"include cycle among palette/A, palette/B: palette/A -> palette/B -> "
                           "palette/A"};
        QTest::newRow("a ring of three through the sources")
            << Files{{"files/A.h", including({})},
                     {"files/A.cpp", including({"B.h"})},
                     {"files/B.h", including({})},
                     {"files/B.cpp", including({"C.h"})},
                     {"files/C.h", including({"A.h"})}}
            << QStringList{"include cycle among files/A, files/B, files/C: files/A -> files/B -> "
                           "files/C -> files/A"};
        QTest::newRow("the designed pair")
            << Files{{"palette/Palette.h", including({"GradientFill.h"})},
                     {"palette/GradientFill.h", including({})},
                     {"palette/GradientFill.cpp", including({"Palette.h"})}}
            << QStringList{};
        QTest::newRow("the designed pair with a third unit in the ring")
            << Files{{"palette/Palette.h", including({"GradientFill.h"})},
                     {"palette/GradientFill.h", including({"Palette.h", "Fill.h"})},
                     {"palette/Fill.h", including({"Palette.h"})}}
            << QStringList{
                   "include cycle among palette/Fill, palette/GradientFill, "
                   "palette/Palette: palette/Fill -> palette/Palette -> palette/GradientFill -> "
                   "palette/Fill"};
        QTest::newRow("the standard core including a window")
            << Files{{"palette/Legibility.h", including({"Unit1.h"})},
                     {"ui/Unit1.h", including({})}}
            << QStringList{"upward include: palette/Legibility includes ui/Unit1, and ui/ lies "
                           "above palette/"};
        QTest::newRow("files including settings, by path")
            << Files{{"files/Save.cpp", including({"../settings/Store.h"})},
                     {"settings/Store.h", including({})}}
            << QStringList{"upward include: files/Save includes settings/Store, and settings/ "
                           "lies above files/"};
        QTest::newRow("a widget including the window's room")
            << Files{{"ui/widgets/Button.cpp", including({"Report.h"})},
                     {"ui/Report.h", including({})}}
            << QStringList{"upward include: ui/widgets/Button includes ui/Report, and ui/ lies "
                           "above ui/widgets/"};
        QTest::newRow("a cycle between rooms is an upward include too")
            << Files{{"palette/A.h", including({"B.h"})}, {"formats/B.h", including({"A.h"})}}
            << QStringList{"include cycle among formats/B, palette/A: formats/B -> palette/A -> "
                           "formats/B",
                           "upward include: palette/A includes formats/B, and formats/ lies "
                           "above palette/"};
    }

    void shouldNameEveryCycleAndUpwardInclude()
    {
        QFETCH(Files, files);
        QFETCH(QStringList, expected);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const std::filesystem::path topPath = top.path().toStdString();
        for (const auto &[path, content] : files) {
            const std::filesystem::path file = topPath / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << content;
        }
        QCOMPARE(problemsIn(topPath), expected);
    }

    void shouldFindNoneInTheProgramsSources()
    {
        const std::filesystem::path top = PRISMODA_SOURCE_DIR;
        const layout::IncludeGraph graph = layout::readIncludeGraph(top);
        // The tree was read where it is: the window and the model with what they include.
        QVERIFY(graph.edges.contains({"ui/Unit1", "palette/Palette"}));
        QVERIFY(graph.edges.contains({"app/Start", "ui/Unit1"}));
        const QStringList problems = problemsIn(top);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_GUILESS_MAIN(IncludeLayoutTest)
#include "tst_includelayout.moc"
