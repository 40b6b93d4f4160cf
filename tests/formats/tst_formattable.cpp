// The table of formats: one row for each format Import reads and each Export writes, its
// filter naming the extensions it lists, and what a drop does with a file of it.

#include "FormatTable.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace prismoda;

namespace {

// Tests the format table against lists written out here, so a row that is missing, doubled or out
// of order shows up as a failure. The first tests check the rows themselves: their readers,
// writers, short names, filters and extensions. Later ones check what is derived from the table,
// namely the command line's export order and the decision to import a dropped file. The tests
// share no mutable state and can run in any order.
constexpr PaletteFormat ImportFormats[] = {PaletteFormat::PaletteFile, PaletteFormat::Gimp,
                                           PaletteFormat::JascPal,     PaletteFormat::RiffPal,
                                           PaletteFormat::Act,         PaletteFormat::Aco,
                                           PaletteFormat::Ase,         PaletteFormat::ColorList};
// commandLineExports must return exactly these formats, so a new export format has to be added
// here as well.
constexpr ExportFormat ExportFormats[] = {ExportFormat::PaletteFile, ExportFormat::Gimp,
                                          ExportFormat::Css, ExportFormat::HexList,
                                          ExportFormat::Png};

// The patterns between the parentheses of a filter such as "GIMP palette (*.gpl)".
QStringList patternsOf(const char *filter)
{
    const QString text = QString::fromUtf8(filter);
    const qsizetype open = text.lastIndexOf('(');
    if (open < 0 || !text.endsWith(')'))
        return {};
    // For "GIMP palette (*.gpl)" open is 13, so mid(14) gives "*.gpl)", chopped drops the
    // parenthesis and the split leaves one pattern. Patterns must be parted by single spaces, as a
    // double space would yield an empty entry.
    return text.mid(open + 1).chopped(1).split(' ');
}

QStringList patternsFor(std::span<const std::string_view> extensions)
{
    QStringList patterns;
    // The length is passed along because a string_view need not end in a null character.
    for (const std::string_view extension : extensions)
        patterns << "*." + QString::fromUtf8(extension.data(), qsizetype(extension.size()));
    return patterns;
}

} // namespace

// Lets Qt's meta-type system carry the optional through the data table's column and QFETCH. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<PaletteFormat>)

class FormatTableTest : public QObject
{
    Q_OBJECT

private slots:
    void eachFormatHasOneRowWithItsReaderAndWriter()
    {
        for (const PaletteFormat format : ImportFormats) {
            // The projection compares optionals, so a row that imports nothing holds an empty one
            // and never counts as a match.
            const auto rows =
                std::ranges::count(formatTable(), std::optional(format), &FormatRow::imported);
            QCOMPARE(rows, 1);
            QVERIFY(formatRow(format).displayName);
            QVERIFY(formatRow(format).read);
            QVERIFY(formatRow(format).filter);
        }
        for (const ExportFormat format : ExportFormats) {
            const auto rows =
                std::ranges::count(formatTable(), std::optional(format), &FormatRow::exported);
            QCOMPARE(rows, 1);
            // The strip is an image, which only the Qt side can write.
            QCOMPARE(formatRow(format).write == nullptr, format == ExportFormat::Png);
        }
        for (const FormatRow &row : formatTable())
            QVERIFY(row.imported || row.exported);
    }

    void shortNamesAreUniqueWithinImportAndExport()
    {
        // Two sets, because a format that is both imported and exported may use one short name for
        // both; insert reports false only for a repeat within the same set.
        std::set<std::string_view> imported;
        std::set<std::string_view> exported;
        for (const FormatRow &row : formatTable()) {
            if (row.imported)
                QVERIFY2(imported.insert(row.shortName).second, row.filter);
            if (row.exported)
                QVERIFY2(exported.insert(row.shortName).second, row.filter);
        }
    }

    void filtersListTheRowsExtensions()
    {
        for (const FormatRow &row : formatTable()) {
            QVERIFY2(!row.extensions.empty(), row.filter);
            // Whole lists are compared, so the filter must name the extensions in the same order
            // as the row, with none left out or repeated.
            QCOMPARE(patternsOf(row.filter), patternsFor(row.extensions));
        }
    }

    // The Import dialog lists a shared filter once, so its rows must follow each other.
    void rowsSharingAFilterFollowEachOther()
    {
        const auto rows = formatTable();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Neighbours can't break the rule, so k starts two rows on. With filters A, B, A the
            // pair 0 and 2 matches but row 1 differs, which fails. QByteArray makes the comparison
            // one of text, not of pointers.
            for (std::size_t k = i + 2; k < rows.size(); ++k) {
                if (QByteArray(rows[i].filter) == QByteArray(rows[k].filter))
                    QVERIFY2(QByteArray(rows[k - 1].filter) == QByteArray(rows[i].filter),
                             rows[i].filter);
            }
        }
    }

    // Each writer once: those the Export dialog offers first, each group in the table's order.
    void commandLineExportsOffersFirst()
    {
        const std::vector<ExportFormat> formats = commandLineExports();
        // The equal size together with a count of one for each format proves there are no extras
        // and no repeats.
        QCOMPARE(formats.size(), std::size(ExportFormats));
        for (const ExportFormat format : ExportFormats)
            QCOMPARE(std::ranges::count(formats, format), 1);
        // The pointer difference is the row's index, which holds only while formatRow returns a
        // reference into the array that formatTable spans, not to a copy.
        const auto placeInTable = [](ExportFormat format) {
            return &formatRow(format) - formatTable().data();
        };
        for (std::size_t i = 1; i < formats.size(); ++i) {
            const FormatRow &before = formatRow(formats[i - 1]);
            const FormatRow &after = formatRow(formats[i]);
            // Fails only where a row outside the dialog comes right before one inside it; checking
            // neighbours is enough to prove the dialog's group comes first.
            QVERIFY2(before.inExportDialog || !after.inExportDialog, after.filter);
            if (before.inExportDialog == after.inExportDialog)
                QVERIFY2(placeInTable(formats[i - 1]) < placeInTable(formats[i]), after.filter);
        }
    }

    void dropNamesAreAmongTheExtensions()
    {
        for (const FormatRow &row : formatTable()) {
            // Names are present exactly when the rule is ImportsWhenNamed; under any other rule
            // the list must be empty.
            QCOMPARE(row.dropNames.empty(), row.drop != DropRule::ImportsWhenNamed);
            for (const std::string_view name : row.dropNames)
                QVERIFY2(std::ranges::find(row.extensions, name) != row.extensions.end(),
                         row.filter);
            // A drop can import only what has an import format, so rows that are only exported
            // must keep the Opens rule.
            if (row.drop != DropRule::Opens)
                QVERIFY2(row.imported, row.filter);
        }
    }

    void dropImportsByFormatOrName_data()
    {
        QTest::addColumn<std::optional<PaletteFormat>>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("imported");
        // Left empty, it stands for content in which no format was detected.
        const std::optional<PaletteFormat> none;
        QTest::newRow("GIMP palette") << std::optional(PaletteFormat::Gimp) << "gpl" << true;
        QTest::newRow("GIMP palette named .txt")
            << std::optional(PaletteFormat::Gimp) << "txt" << true;
        QTest::newRow("RIFF palette unnamed")
            << std::optional(PaletteFormat::RiffPal) << "" << true;
        QTest::newRow("colour table .act") << std::optional(PaletteFormat::Act) << "act" << true;
        QTest::newRow("colour table .AcT") << std::optional(PaletteFormat::Act) << "AcT" << true;
        // A detected Act format is not enough by itself: the same format imports as "act" or "AcT"
        // but not as "bin".
        QTest::newRow("768 bytes named .bin")
            << std::optional(PaletteFormat::Act) << "bin" << false;
        QTest::newRow("colour list .css")
            << std::optional(PaletteFormat::ColorList) << "css" << true;
        QTest::newRow("colour list .HEX")
            << std::optional(PaletteFormat::ColorList) << "HEX" << true;
        QTest::newRow("colour list .txt")
            << std::optional(PaletteFormat::ColorList) << "txt" << false;
        // The content counts as a colour list, which "txt" would not import, yet the extension
        // "gpl" is enough to import it.
        QTest::newRow("text named .gpl")
            << std::optional(PaletteFormat::ColorList) << "gpl" << true;
        QTest::newRow("own file") << std::optional(PaletteFormat::PaletteFile) << "txt" << false;
        // The program's own format outranks the name: "aco" imports when nothing was detected, but
        // not here.
        QTest::newRow("own file named .aco")
            << std::optional(PaletteFormat::PaletteFile) << "aco" << false;
        QTest::newRow("nothing named .aco") << none << "aco" << true;
        QTest::newRow("nothing named .pal") << none << "pal" << true;
        QTest::newRow("nothing named .act") << none << "act" << true;
        QTest::newRow("nothing named .txt") << none << "txt" << false;
        QTest::newRow("nothing named .png") << none << "png" << false;
        // The extension must match as a whole, so "acos" gains nothing from beginning with "aco".
        QTest::newRow("nothing named .acos") << none << "acos" << false;
        QTest::newRow("nothing unnamed") << none << "" << false;
    }

    void dropImportsByFormatOrName()
    {
        QFETCH(std::optional<PaletteFormat>, format);
        QFETCH(QString, extension);
        QFETCH(bool, imported);
        QCOMPARE(importsWhenDropped(format, extension.toStdString()), imported);
    }
};

// Runs the tests without creating an application object, so none of them may rely on an event
// loop.
QTEST_APPLESS_MAIN(FormatTableTest)
#include "tst_formattable.moc"
