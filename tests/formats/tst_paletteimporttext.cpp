// The text formats Import reads, and how Import tells the formats apart.

#include "FormatTable.h"
#include "ImportProblemName.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"

#include <QTest>

#include <cstdio>
#include <optional>
#include <string>

using namespace prismoda;

namespace {

// Eight bytes hold exactly the hash sign, six digits and the ending NUL. The digits come out in
// upper case, so the expected texts must spell their colours that way.
std::string hex(Rgb color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

// The whole outcome in one line: the format, the palette's name, each colour and its name; or
// the format, the problem, the position and the detail.
QByteArray describe(const ImportResult &result)
{
    std::string text;
    if (!result) {
        const ImportError &error = result.error;
        text.append(formatName(error.format)).append(" ").append(problemName(error.problem));
        text.append(" ").append(std::to_string(error.position));
        text.append(" \"").append(error.detail).append("\"");
        return QByteArray::fromStdString(text);
    }
    const ImportedPalette &palette = *result.palette;
    text.append(formatName(palette.format)).append(" \"").append(palette.name).append("\":");
    // This sentence matches no expected text, so a reader that returns unequal lists fails its
    // row. Returning here also keeps the loop below from reading past the end of colorNames.
    if (palette.colorNames.size() != palette.colors.size())
        return "colours and names differ in count";
    for (std::size_t i = 0; i < palette.colors.size(); ++i) {
        // The first colour follows the colon after one space and later ones follow a comma, giving
        // for example gpl "x": #010203 "a", #040506.
        text.append(i == 0 ? " " : ", ").append(hex(palette.colors[i]));
        // A colour without a name gets no empty quotes, so in an expected text a bare #040506
        // states that the name is empty.
        if (!palette.colorNames[i].empty())
            text.append(" \"").append(palette.colorNames[i]).append("\"");
    }
    return QByteArray::fromStdString(text);
}

// The view borrows the bytes and keeps their full length, so a NUL inside reaches the reader. The
// array must outlive the view; a temporary will do within a single call expression.
std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// A plain literal passed here turns into a QByteArray that ends at its first NUL. Rows with a NUL
// in the data must therefore pass a QByteArray with an explicit length.
void addRow(const char *name, const QByteArray &bytes, const QByteArray &expected)
{
    QTest::newRow(name) << bytes << expected;
}

// Must run before the first addRow of a data function, since Qt Test needs the columns before the
// rows. The names and types have to match the QFETCH lines of the tests.
void addColumns()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
}

} // namespace

// Qt Test calls the slot ending in _data first and then runs the slot of the same name once per
// row. The reader tests turn the result into one line with describe, so a row checks the format,
// names, colours, or problem and position together.
class PaletteImportTextTest : public QObject
{
    Q_OBJECT

private slots:
    void gimpPalette_data()
    {
        addColumns();
        addRow("one colour", "GIMP Palette\n255 0 0\n", "gpl \"\": #FF0000");
        // The Columns line is checked but leaves no trace in the result. Names lose the space
        // around them and keep the space within, and 10 20 30 without a name becomes #0A141E with
        // an empty one.
        addRow("everything a file holds",
               "GIMP Palette\n"
               "Name: Warm and cold\n"
               "Columns: 4\n"
               "# made by hand\n"
               "\n"
               "255 136   0\tOrange\n"
               "  0   0 255  Deep   blue  \n"
               " 10  20  30\n",
               "gpl \"Warm and cold\": #FF8800 \"Orange\", #0000FF \"Deep   blue\", #0A141E");
        // Three separate allowances in one row: the mark is skipped before the header is compared,
        // trailing spaces on the header are ignored, and the CR does not end up in the names.
        addRow("CR LF, byte order mark and spaces after the header",
               "\xEF\xBB\xBFGIMP Palette  \r\nName: Dos\r\n1 2 3 a\r\n4 5 6\r\n",
               "gpl \"Dos\": #010203 \"a\", #040506");
        // A CR by itself ends a line, and the empty line that two in a row produce is skipped.
        addRow("lone CRs", "GIMP Palette\rName: Mac\r1 2 3\r\r4 5 6 b\r",
               "gpl \"Mac\": #010203, #040506 \"b\"");
        addRow("UTF-8 names", "GIMP Palette\nName: Ünïcode\n0 0 0 Schwärze\n",
               "gpl \"Ünïcode\": #000000 \"Schwärze\"");
        // The byte FC is not valid UTF-8 here, so the names are read as Latin-1 and come out
        // converted to UTF-8, as the expected text is.
        addRow("Latin-1 names", "GIMP Palette\nName: Gr\xFCn\n1 2 3 ok\n4 5 6 Schw\xE4rze\n",
               "gpl \"Grün\": #010203 \"ok\", #040506 \"Schwärze\"");
        addRow("Latin-1 in a comment", "GIMP Palette\n# \xA9 1999\n1 2 3\n", "gpl \"\": #010203");
        addRow("tabs between the values", "GIMP Palette\n1\t2\t3\tx\n", "gpl \"\": #010203 \"x\"");
        addRow("no final line end", "GIMP Palette\n255 255 255", "gpl \"\": #FFFFFF");
        // The # counts as a comment sign after leading spaces too; otherwise this line would be
        // reported as a bad entry.
        addRow("indented comment", "GIMP Palette\n   # 1 2 3\n7 8 9\n", "gpl \"\": #070809");
        addRow("empty name", "GIMP Palette\nName:\n7 8 9\n", "gpl \"\": #070809");

        // Problems carry the line number, counted from 1, and here the line itself as the detail.
        addRow("another header", "GIMP Palett\n1 2 3\n", "gpl BadHeader 1 \"GIMP Palett\"");
        addRow("header with more", "GIMP Palette 2\n1 2 3\n", "gpl BadHeader 1 \"GIMP Palette 2\"");
        addRow("empty file", "", "gpl BadHeader 1 \"\"");
        // Blank lines are skipped between colours but not before the header, so the empty first
        // line is what gets compared and reported.
        addRow("header not first", "\nGIMP Palette\n1 2 3\n", "gpl BadHeader 1 \"\"");
        // A bad entry quotes the whole line, while a value out of range, further down, quotes just
        // the number.
        addRow("columns not a number", "GIMP Palette\nColumns: four\n1 2 3\n",
               "gpl BadEntry 2 \"Columns: four\"");
        addRow("columns negative", "GIMP Palette\nColumns: -1\n1 2 3\n",
               "gpl BadEntry 2 \"Columns: -1\"");
        addRow("value over 255", "GIMP Palette\n1 2 3\n0 256 0 green\n",
               "gpl ValueOutOfRange 3 \"256\"");
        // The number does not fit in 32 bits. It has to be reported as out of range with its
        // digits intact, not wrap round to a value that might pass.
        addRow("huge value", "GIMP Palette\n99999999999999 0 0\n",
               "gpl ValueOutOfRange 2 \"99999999999999\"");
        addRow("two values", "GIMP Palette\n1 2\n", "gpl BadEntry 2 \"1 2\"");
        addRow("lines counted across CR LF", "GIMP Palette\r\n\r\n1 2 3\r\n1 2\r\n",
               "gpl BadEntry 4 \"1 2\"");
        addRow("a value not a number", "GIMP Palette\n1 x 3\n", "gpl BadEntry 2 \"1 x 3\"");
        // The blue value must be followed by white space or the line end, or a typing error would
        // pass as a colour with a name.
        addRow("a name stuck to the blue", "GIMP Palette\n1 2 3red\n",
               "gpl BadEntry 2 \"1 2 3red\"");
        addRow("negative value", "GIMP Palette\n-1 0 0\n", "gpl BadEntry 2 \"-1 0 0\"");
        // The line starts with # and so is a comment in this format. That leaves a file without
        // colours, which is a problem of the whole file and has position 0.
        addRow("hexadecimal colour", "GIMP Palette\n#FF0000\n", "gpl NoColors 0 \"\"");
        addRow("no colours", "GIMP Palette\nName: Empty\n# nothing\n\n", "gpl NoColors 0 \"\"");
        // The length 24 is 13 bytes of header line and 11 of colour line, counting the NUL. The
        // detail stops in front of the NUL.
        addRow("NUL in a name", QByteArray("GIMP Palette\n1 2 3 ab\0c\n", 24),
               "gpl BadEntry 2 \"1 2 3 ab\"");
        // The stray C3 makes the text invalid UTF-8, but the Latin-1 reading must not let the NUL
        // through. The detail ends before the broken byte.
        addRow("NUL after broken UTF-8", QByteArray("GIMP Palette\n1 2 3 \xC3\0x\n", 23),
               "gpl BadEntry 2 \"1 2 3 \"");
    }

    void gimpPalette()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        // The reader is called directly, so the rows with a wrong header reach it without the
        // detection having a say.
        QCOMPARE(describe(readGimpPalette(view(bytes))), expected);
    }

    void jascPalette_data()
    {
        addColumns();
        // Colours in this format have no names, and neither has the palette, so the expected texts
        // show empty quotes and bare colours.
        addRow("three colours", "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 255 0\r\n0 0 255\r\n",
               "jasc-pal \"\": #FF0000, #00FF00, #0000FF");
        // A fourth value is accepted and dropped, whether it is 255 or 0.
        addRow("alpha ignored, LF, byte order mark",
               "\xEF\xBB\xBFJASC-PAL\n0100\n2\n1 2 3 255\n4 5 6 0\n",
               "jasc-pal \"\": #010203, #040506");
        // The count decides where reading ends. Blank lines do not use it up, and once two colours
        // are read the rest is not examined, so neither "more" nor "7 8" is an error.
        addRow("blank lines and extra lines", "JASC-PAL\n0100\n2\n1 2 3\n\n  \n4 5 6\nmore\n7 8\n",
               "jasc-pal \"\": #010203, #040506");
        addRow("spaces around", " JASC-PAL \n 0100\t\n 1 \n\t7  8  9 \n", "jasc-pal \"\": #070809");

        addRow("another header", "JASC-PAL2\n0100\n1\n1 2 3\n",
               "jasc-pal BadHeader 1 \"JASC-PAL2\"");
        addRow("another version", "JASC-PAL\n0101\n1\n1 2 3\n", "jasc-pal BadHeader 2 \"0101\"");
        // Truncated gives the line where the missing part should have been, one past the last line
        // present.
        addRow("header alone", "JASC-PAL\n", "jasc-pal Truncated 2 \"\"");
        addRow("no count", "JASC-PAL\n0100\n", "jasc-pal Truncated 3 \"\"");
        addRow("count not a number", "JASC-PAL\n0100\nmany\n1 2 3\n",
               "jasc-pal BadEntry 3 \"many\"");
        // The count is refused on its own line. Had it been accepted, the single colour below
        // would have made this Truncated instead.
        addRow("count too large", "JASC-PAL\n0100\n65537\n1 2 3\n",
               "jasc-pal BadEntry 3 \"65537\"");
        addRow("count zero", "JASC-PAL\n0100\n0\n", "jasc-pal NoColors 0 \"\"");
        addRow("fewer colours than the count", "JASC-PAL\n0100\n3\n1 2 3\n4 5 6\n",
               "jasc-pal Truncated 6 \"\"");
        addRow("fewer colours, blank lines after", "JASC-PAL\r\n0100\r\n3\r\n1 2 3\r\n\r\n",
               "jasc-pal Truncated 6 \"\"");
        addRow("value over 255", "JASC-PAL\n0100\n2\n1 2 3\n4 500 6\n",
               "jasc-pal ValueOutOfRange 5 \"500\"");
        // The fourth value is ignored as a colour but is still checked against 255.
        addRow("alpha over 255", "JASC-PAL\n0100\n1\n1 2 3 256\n",
               "jasc-pal ValueOutOfRange 4 \"256\"");
        addRow("two values", "JASC-PAL\n0100\n1\n1 2\n", "jasc-pal BadEntry 4 \"1 2\"");
        // A line may have three or four values; with five the whole line is refused instead of the
        // surplus being dropped.
        addRow("five values", "JASC-PAL\n0100\n1\n1 2 3 4 5\n",
               "jasc-pal BadEntry 4 \"1 2 3 4 5\"");
        addRow("hexadecimal", "JASC-PAL\n0100\n1\n#010203\n", "jasc-pal BadEntry 4 \"#010203\"");
        // The length 23 is 16 bytes up to the colour line and 7 for that line. The 3 after the NUL
        // must not complete the colour.
        addRow("NUL in a colour", QByteArray("JASC-PAL\n0100\n1\n1 2\0 3\n", 23),
               "jasc-pal BadEntry 4 \"1 2\"");
    }

    void jascPalette()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(describe(readJascPalette(view(bytes))), expected);
    }

    void colorList_data()
    {
        addColumns();
        // The # is optional, digits may be in either case, and the three notations can be mixed in
        // one list.
        addRow("one a line", "#FF0000\n00ff00\nrgb(0, 0, 255)\n",
               "list \"\": #FF0000, #00FF00, #0000FF");
        // In the short form each digit is doubled, so #f00 is #FF0000.
        addRow("commas", "#f00, #0f0,#00f", "list \"\": #FF0000, #00FF00, #0000FF");
        addRow("semicolons", "#f00; red;rgb(1, 2, 3);", "list \"\": #FF0000, #FF0000, #010203");
        // White space separates colours here, yet the spaces inside rgb( ) belong to the one
        // colour.
        addRow("spaces and tabs", "#f00 #0f0\tnavy  rgb(1 2 3)",
               "list \"\": #FF0000, #00FF00, #000080, #010203");
        // Three numbers that fill a line are one colour. This is why commas and spaces, which
        // otherwise separate entries, do not split 1,2,3 into three bare numbers.
        addRow("a line that is one colour", "255 136 0\n1,2,3\n 4 , 5 , 6 \n",
               "list \"\": #FF8800, #010203, #040506");
        // The same holds for the part between two semicolons, so one line can hold several
        // triples.
        addRow("triples between semicolons", "255 0 0; 0,255,0; 0 0 255",
               "list \"\": #FF0000, #00FF00, #0000FF");
        addRow("rgb() among commas", "rgb(1, 2, 3), #040506, rgba(7, 8, 9, 0.5)",
               "list \"\": #010203, #040506, #070809");
        // The property in front of the colon becomes the colour's name. The selector, braces,
        // comments, the alpha after the slash and !important are passed over.
        addRow("CSS custom properties",
               "/* The spectrum */\n"
               ":root {\n"
               "  --spectrum-1: #FF0000;\n"
               "  --spectrum-2: rgb(0 255 0 / 50%); // half\n"
               "  --spectrum-3:blue !important;\n"
               "}\n",
               "list \"\": #FF0000 \"--spectrum-1\", #00FF00 \"--spectrum-2\", "
               "#0000FF \"--spectrum-3\"");
        // The closing brace ends a declaration as a semicolon does: #222 and #333 have no
        // semicolon after them.
        addRow("rules on one line", ".a { color: #111; background: #222 } .b{ fill: #333 }",
               "list \"\": #111111 \"color\", #222222 \"background\", #333333 \"fill\"");
        // The #fff lies in the middle of the comment and must not be read, while the colours on
        // the comment's first and last lines must be.
        addRow("comment across lines", "#010101 /* one\ntwo #fff\nthree */ #020202\n",
               "list \"\": #010101, #020202");
        addRow("byte order mark, CR LF, blank lines",
               "\xEF\xBB\xBF#010101\r\n\r\n  \r\n#020202\r\n", "list \"\": #010101, #020202");

        // The detail is the piece that could not be read, not the whole line, since a line may
        // hold several entries.
        addRow("a word", "#010101\n#f00 hello\n", "list BadEntry 2 \"hello\"");
        addRow("a bare number", "#010101\r255\r", "list BadEntry 2 \"255\"");
        addRow("lines counted across CR LF", "#010101\r\n\r\n255\r\n", "list BadEntry 3 \"255\"");
        // Four numbers are not a triple, so the line is split at its commas and the first number,
        // which is no colour alone, is reported.
        addRow("four numbers", "1, 2, 3, 4", "list BadEntry 1 \"1\"");
        addRow("a property that is no colour", ":root {\n  --font: Arial;\n  --a: #fff;\n}",
               "list BadEntry 2 \"Arial\"");
        // The unclosed bracket keeps its comma and space, so the detail shows the whole broken
        // piece.
        addRow("a broken rgb()", "#fff rgb(1, 2", "list BadEntry 1 \"rgb(1, 2\"");
        // The position is the line where the comment opens, not the end of the file where the
        // missing end is noticed.
        addRow("a comment left open", "#fff\n/* open\n#000\n", "list BadEntry 2 \"/*\"");
        // A triple counts only when nothing else is on the line. The trailing word makes it
        // separate entries, of which the bare 1 fails first.
        addRow("a GIMP colour line", "1 2 3 Red\n", "list BadEntry 1 \"1\"");
        addRow("empty", "", "list NoColors 0 \"\"");
        addRow("comments only", "// nothing\n/* here */\n:root {\n}\n", "list NoColors 0 \"\"");
        addRow("NUL", QByteArray("#fff\n#000\0\n", 11), "list BadEntry 2 \"#000\"");
        // Unlike the GIMP reader this one does not fall back to Latin-1. The detail is empty
        // because the broken byte is the first of its line.
        addRow("broken UTF-8", "#fff\n\xFF#000\n", "list BadEntry 2 \"\"");
    }

    void colorList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(describe(readColorList(view(bytes))), expected);
    }

    // The rows give input only; the test works out what to expect by running parsePaletteText on
    // the same text.
    void paletteFileFormatShouldReadAsOpenDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const Palette palette = distinctPalette();
        QTest::newRow("as Save writes it") << QByteArray::fromStdString(formatPaletteFile(palette));
        QTest::newRow("with a byte order mark")
            << "\xEF\xBB\xBF" + QByteArray::fromStdString(formatPaletteFile(palette));
        QTest::newRow("two lines") << QByteArray("255,136,0\t// 0\r\n1,2,3\r\n");
        // An empty file is still a full palette in this format, as the size checks in the test
        // demand.
        QTest::newRow("empty") << QByteArray();
    }

    void paletteFileFormatShouldReadAsOpenDoes()
    {
        QFETCH(QByteArray, bytes);
        const bool bom = bytes.startsWith("\xEF\xBB\xBF");
        // The mark is cut off by hand for parsePaletteText, whereas the import reader gets the
        // bytes as they are and must skip it itself.
        const PaletteColors expected = parsePaletteText(view(bytes).substr(bom ? 3 : 0));
        const ImportResult result = readPaletteFileFormat(view(bytes));
        QVERIFY(result);
        QCOMPARE(result.palette->format, PaletteFormat::PaletteFile);
        // The count is SlotCount even for the row with two lines, because slots without a line are
        // still part of the palette.
        QCOMPARE(result.palette->colors.size(), std::size_t(SlotCount));
        QCOMPARE(result.palette->colorNames.size(), std::size_t(SlotCount));
        for (int i = 0; i < SlotCount; ++i)
            QCOMPARE(result.palette->colors[std::size_t(i)], expected[std::size_t(i)]);
        // Two readers that both dropped the lines could agree on the same wrong palette. A first
        // colour other than black shows that the text was really read.
        if (!bytes.isEmpty())
            QVERIFY(result.palette->colors[0] != Black);
    }

    // The rows pair the bytes with a file extension and the expected format name, where none
    // stands for no format found. An empty extension tests the contents alone.
    void detection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("extension");
        QTest::addColumn<QByteArray>("expected");

        // Builds a version 1 file: four bytes of version and count, then ten bytes per colour, so
        // aco1(3) has 34 bytes. Extra adds bytes beyond that. The count goes into a single byte
        // and must stay small.
        const auto aco1 = [](int count, int extra = 0) {
            QByteArray bytes("\0\1\0", 3);
            bytes += char(count);
            bytes += QByteArray(10 * count + extra, '\x10');
            return bytes;
        };
        // Version 2 entries: ten bytes, a length of 2 units, "A" and its terminating 0.
        const auto aco2 = [](int count) {
            QByteArray bytes("\0\2\0", 3);
            bytes += char(count);
            // An entry takes 10 + 8 = 18 bytes, so aco2(3) has 4 + 54 = 58.
            for (int i = 0; i < count; ++i)
                bytes += QByteArray(10, '\x10') + QByteArray("\0\0\0\2\0A\0\0", 8);
            return bytes;
        };
        // Has the size of an act table, 256 colours of 3 bytes, and its control characters and NUL
        // mean that it cannot pass as text.
        const QByteArray binary768 = QByteArray(767, '\x01') + '\0';
        // Eight bytes 96 times is 768 as well, so this is valid text of exactly the size of an act
        // table. The next line guards that sum if the literal is changed.
        const QByteArray text768 = QByteArray("#FFFFFF\n").repeated(96);
        QCOMPARE(text768.size(), 768);

        QTest::newRow("GIMP") << QByteArray("GIMP Palette\n1 2 3\n") << QByteArray("txt")
                              << QByteArray("gpl");
        QTest::newRow("GIMP, byte order mark, CR")
            << QByteArray("\xEF\xBB\xBFGIMP Palette\r1 2 3\r") << QByteArray() << QByteArray("gpl");
        // Detection goes by the start of the header and leaves the exact check to the reader,
        // which can then report BadHeader instead of an unknown format.
        QTest::newRow("GIMP with a wrong header")
            << QByteArray("GIMP Palettes\n") << QByteArray() << QByteArray("gpl");
        // The contents win over an extension that says something else.
        QTest::newRow("JASC") << QByteArray("JASC-PAL\r\n0100\r\n") << QByteArray("gpl")
                              << QByteArray("jasc-pal");
        QTest::newRow("JASC indented")
            << QByteArray(" \tJASC-PAL\n0100\n") << QByteArray() << QByteArray("jasc-pal");
        QTest::newRow("RIFF PAL") << QByteArray("RIFF\x10\0\0\0PAL data", 16) << QByteArray()
                                  << QByteArray("riff-pal");
        // RIFF alone is not enough: the type after the size must be PAL, and the pal extension
        // does not make up for it.
        QTest::newRow("RIFF WAVE")
            << QByteArray("RIFF\x10\0\0\0WAVEdata", 16) << QByteArray("pal") << QByteArray("none");
        QTest::newRow("ASE") << QByteArray("ASEF\0\1\0\0", 8) << QByteArray() << QByteArray("ase");
        QTest::newRow("aco version 1") << aco1(3) << QByteArray() << QByteArray("aco");
        QTest::newRow("aco version 1 and 2")
            << aco1(2) + aco2(2) << QByteArray() << QByteArray("aco");
        QTest::newRow("aco version 2 alone") << aco2(3) << QByteArray() << QByteArray("aco");
        // The size has to fit the count exactly. Three colours take 34 bytes, this has 35, and the
        // extension does not help.
        QTest::newRow("aco with a byte more")
            << aco1(3, 1) << QByteArray("aco") << QByteArray("none");
        // One byte short of 58, so the last name is incomplete.
        QTest::newRow("aco version 2 cut short")
            << aco2(3).chopped(1) << QByteArray() << QByteArray("none");
        QTest::newRow("aco version 3")
            << QByteArray("\0\3\0\0", 4) << QByteArray() << QByteArray("none");
        // What marks the program's own format is a colour line with something after it, here a tab
        // and a comment. Compare the rows below, where the colour stands alone.
        QTest::newRow("own file") << QByteArray("255,136,0\t// 0 = black\r\n0,0,0\t// 1\r\n")
                                  << QByteArray("txt") << QByteArray("prismoda");
        // Leading blank lines are passed over before that line is judged, and spaces may stand
        // between the values.
        QTest::newRow("own file after blank lines")
            << QByteArray("\n  \r\n255 136 0 x\n") << QByteArray() << QByteArray("prismoda");
        QTest::newRow("r,g,b alone is a colour")
            << QByteArray("255,136,0\n0,0,0\n") << QByteArray() << QByteArray("list");
        // A space after the commas is enough to make it a colour list, despite the comment that
        // follows.
        QTest::newRow("r, g, b is a colour")
            << QByteArray("255, 136, 0\t// 0\n") << QByteArray() << QByteArray("list");
        QTest::newRow("r,g,b; is a colour")
            << QByteArray("255,136,0;1,2,3\n") << QByteArray() << QByteArray("list");
        QTest::newRow("value over 255")
            << QByteArray("256,136,0\t// 0\n") << QByteArray() << QByteArray("list");
        QTest::newRow("hex list") << QByteArray("#FF8800\n") << QByteArray("gpl")
                                  << QByteArray("list");
        QTest::newRow("CSS") << QByteArray(":root {\n  --a: #fff;\n}\n") << QByteArray("css")
                             << QByteArray("list");
        // Empty input counts as a list, so the user is told that there are no colours and not that
        // the file is unknown.
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray("list");
        QTest::newRow("768 bytes binary") << binary768 << QByteArray() << QByteArray("act");
        QTest::newRow("772 bytes binary")
            << QByteArray(772, '\0') << QByteArray("pal") << QByteArray("act");
        QTest::newRow("768 bytes of text") << text768 << QByteArray() << QByteArray("list");
        // At 768 bytes text and table cannot be told apart by size, so the extension decides, in
        // either case. Without it, or with txt, readable text is a list.
        QTest::newRow("768 bytes of text named .act")
            << text768 << QByteArray("act") << QByteArray("act");
        QTest::newRow("768 bytes of text named .ACT")
            << text768 << QByteArray("ACT") << QByteArray("act");
        QTest::newRow("768 bytes of text named .txt")
            << text768 << QByteArray("txt") << QByteArray("list");
        // A known header is stronger than both the size and the act extension. The padding brings
        // the text to 768 bytes.
        QTest::newRow("768 bytes of GIMP named .act")
            << QByteArray("GIMP Palette\n").leftJustified(768, ' ') << QByteArray("act")
            << QByteArray("gpl");
        // One byte too many for a table, and not text either, so nothing is left to try.
        QTest::newRow("769 bytes binary")
            << binary768 + '\1' << QByteArray("act") << QByteArray("none");
        QTest::newRow("text with a control character")
            << QByteArray("#fff\x01\n") << QByteArray() << QByteArray("none");
        QTest::newRow("broken UTF-8")
            << QByteArray("#fff \xC3\x28\n") << QByteArray() << QByteArray("none");
    }

    void detection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, extension);
        QFETCH(QByteArray, expected);
        const std::optional<PaletteFormat> format =
            detectPaletteFormat(view(bytes), view(extension));
        // No format is turned into the word none, so refusals can be compared in the same column
        // as format names.
        QCOMPARE(QByteArray(format ? formatName(*format).data() : "none"), expected);
    }

    void importShouldReadWithTheDetectedReader()
    {
        QCOMPARE(describe(importPalette("GIMP Palette\nName: x\n1 2 3 a\n")),
                 QByteArray("gpl \"x\": #010203 \"a\""));
        QCOMPARE(describe(importPalette("JASC-PAL\n0100\n1\n1 2 3\n")),
                 QByteArray("jasc-pal \"\": #010203"));
        QCOMPARE(describe(importPalette("JASC-PAL\n0100\n2\n1 2 3\n")),
                 QByteArray("jasc-pal Truncated 5 \"\""));
        QCOMPARE(describe(importPalette("--a: #fff; --b: #000", "css")),
                 QByteArray("list \"\": #FFFFFF \"--a\", #000000 \"--b\""));
        const ImportResult own = importPalette("255,136,0\t// 0\n", "txt");
        QVERIFY(own);
        QCOMPARE(own.palette->format, PaletteFormat::PaletteFile);
        // One line was given, but the palette has the full number of slots, as when the reader is
        // called directly.
        QCOMPARE(own.palette->colors.size(), std::size_t(SlotCount));
        QCOMPARE(own.palette->colors[0], (Rgb{255, 136, 0}));
        // The binary formats go to their own readers.
        const QByteArray riff("RIFF\x14\0\0\0PAL data\x08\0\0\0\0\x03\x01\0\xff\x80\x00\0", 28);
        QCOMPARE(describe(importPalette(view(riff), "pal")), QByteArray("riff-pal \"\": #FF8000"));
        // Four bytes of version and count and one entry of ten make 14, the layout aco1 builds
        // above.
        const QByteArray aco("\0\1\0\1\0\0\xff\xff\0\0\0\0\0\0", 14);
        QCOMPARE(describe(importPalette(view(aco))), QByteArray("aco \"\": #FF0000"));
        // The array is gone after this statement, so the result must hold its own copy of the
        // colours. 768 bytes at 3 a colour give the 256 checked below.
        const ImportResult table = importPalette(view(QByteArray(768, '\x02')), "act");
        QVERIFY(table);
        QCOMPARE(table.palette->format, PaletteFormat::Act);
        QCOMPARE(table.palette->colors.size(), std::size_t(256));
        // When no format is found the error still has to carry one, and it is the colour list,
        // whatever the extension. The problem tells this apart from a real list error.
        QCOMPARE(describe(importPalette(std::string_view("\0\0\0", 3), "pal")),
                 QByteArray("list NotRecognised 0 \"\""));
    }

    void shouldRefuseMoreThanTheSizeLimit_data()
    {
        // The number is an index into the readers array of the test, so the rows and that array
        // must keep the same order. The start is valid input for the reader it goes with.
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("gpl") << 0 << QByteArray("GIMP Palette\n");
        QTest::newRow("jasc-pal") << 1 << QByteArray("JASC-PAL\n0100\n1\n1 2 3\n");
        QTest::newRow("list") << 2 << QByteArray("#ffffff\n");
        QTest::newRow("prismoda") << 3 << QByteArray("255,136,0\t// 0\n");
        QTest::newRow("import") << 4 << QByteArray("#ffffff\n");
    }

    void shouldRefuseMoreThanTheSizeLimit()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, start);
        using Reader = ImportResult (*)(std::string_view);
        // importPalette takes the extension as a further argument, so its address does not fit
        // Reader. The lambda passes the bytes alone and, having no captures, converts to a
        // function pointer.
        const Reader readers[] = {readGimpPalette, readJascPalette, readColorList,
                                  readPaletteFileFormat,
                                  [](std::string_view bytes) { return importPalette(bytes); }};
        // Colours up to the limit, then the same with one byte more.
        QByteArray bytes = start;
        // The GIMP reader would take #ffffff for a comment, so it gets triples. The JASC start
        // already has its one colour, which makes the filler lines extra text there.
        const QByteArray line = reader == 0 ? "1 2 3\n" : "#ffffff\n";
        while (bytes.size() + line.size() <= qsizetype(MaxImportBytes))
            bytes += line;
        // The loop stops when another whole line would go over, so between 0 and one less than a
        // line's length is missing. Line ends fill that gap without adding an entry.
        bytes += QByteArray(qsizetype(MaxImportBytes) - bytes.size(), '\n');
        QCOMPARE(bytes.size(), qsizetype(MaxImportBytes));
        // Exactly the limit is still accepted; the single line end added next must tip it over.
        QVERIFY(readers[reader](view(bytes)));

        bytes += '\n';
        const ImportResult result = readers[reader](view(bytes));
        QVERIFY(!result);
        QCOMPARE(result.error.problem, ImportProblem::TooLarge);
        // The size is a problem of the whole file, so no line is named.
        QCOMPARE(result.error.position, std::size_t(0));
    }

    void detailShouldBeCutBetweenCharacters()
    {
        // "1 2 x" and 2-byte characters: byte 40 would split the 18th of them.
        QByteArray line = "1 2 x";
        for (int i = 0; i < 30; ++i)
            line += "é";
        const ImportResult result = readGimpPalette(view("GIMP Palette\n" + line + "\n"));
        QVERIFY(!result);
        QCOMPARE(result.error.problem, ImportProblem::BadEntry);
        // Five ASCII bytes and 17 characters of two bytes make 39. The next character would end at
        // 41, past the limit of 40, and is left out whole.
        QCOMPARE(QByteArray::fromStdString(result.error.detail), line.left(39));

        const ImportResult header = readGimpPalette(view(QByteArray(100, 'G')));
        // With one byte per character the cut falls at 40 exactly. This is a header error, so the
        // limit holds for that detail too.
        QCOMPARE(QByteArray::fromStdString(header.error.detail), QByteArray(40, 'G'));
    }

    void formatNamesAndPositions()
    {
        // A format added to PaletteFormat needs a line here and, if it is text, a place in the
        // condition below; nothing in the loop notices one that is missing.
        const std::pair<PaletteFormat, const char *> formats[] = {
            {PaletteFormat::PaletteFile, "prismoda"},
            {PaletteFormat::Gimp, "gpl"},
            {PaletteFormat::JascPal, "jasc-pal"},
            {PaletteFormat::RiffPal, "riff-pal"},
            {PaletteFormat::Act, "act"},
            {PaletteFormat::Aco, "aco"},
            {PaletteFormat::Ase, "ase"},
            {PaletteFormat::ColorList, "list"}};
        for (const auto &[format, name] : formats) {
            // The name is compared by its size, so surplus characters in the view would show up.
            QCOMPARE(QByteArray(formatName(format).data(), qsizetype(formatName(format).size())),
                     QByteArray(name));
            const bool text = format == PaletteFormat::PaletteFile ||
                              format == PaletteFormat::Gimp || format == PaletteFormat::JascPal ||
                              format == PaletteFormat::ColorList;
            QCOMPARE(isTextFormat(format), text);
        }
    }
};

// No application object is created, so tests here must not rely on one. The moc output is included
// after the class because Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(PaletteImportTextTest)
#include "tst_paletteimporttext.moc"
