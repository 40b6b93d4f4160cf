/*
 * Checks the text a 23-slot palette turns into when written as a GIMP palette, as CSS custom
 * properties or as a plain hex list, and the names and extensions given to the export formats. The
 * tests share one generated palette and one set of slot names, and compare whole outputs byte for
 * byte with the literals below. The tests on names instead pick single lines out of the GIMP text
 * by a known prefix. Where a test has a companion ending in _data, Qt Test calls that first and
 * then runs the test once for each row it added.
 */
#include "FormatTable.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace prismoda;

namespace {

// Slot k (1 to 23) is (11k mod 256, 255 - 7k, k² mod 256): every byte differs from slot to slot.
PaletteColors samplePalette()
{
    // Red does not wrap within the 23 slots, as 11 * 23 = 253, but blue does from slot 16 on: 16²
    // = 256 gives 0 and 17² = 289 gives 33. The expected texts below depend on these numbers, so a
    // changed formula means changing all three.
    PaletteColors colors{};
    for (int k = 1; k <= SlotCount; ++k)
        colors[std::size_t(k - 1)] =
            Rgb{std::uint8_t(11 * k % 256), std::uint8_t(255 - 7 * k), std::uint8_t(k * k % 256)};
    return colors;
}

// Each range counts from 1 again: slot 3 becomes "Spectrum 1", slot 18 "Spectrum 16" and slot 19
// "Oscilloscope 1". Slots are numbered from 1 and the array from 0, hence slot - 1.
std::array<std::string, SlotCount> sampleSlotNames()
{
    std::array<std::string, SlotCount> names;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (slot <= 2)
            names[std::size_t(slot - 1)] = "Background " + std::to_string(slot);
        else if (slot <= 18)
            names[std::size_t(slot - 1)] = "Spectrum " + std::to_string(slot - 2);
        else
            names[std::size_t(slot - 1)] = "Oscilloscope " + std::to_string(slot - 18);
    }
    return names;
}

// The last two pieces join into one comment line, so the header has four line ends; the line count
// in the test of replaced characters relies on that.
const char *const GimpHeader = "GIMP Palette\n"
                               "Name: Warm dusk\n"
                               "Columns: 0\n"
                               "# Slots 1-2 backgrounds, 3-18 spectrum top to bottom, 19-23 "
                               "oscilloscope brightest to dimmest\n";

// Numbers are right-aligned in three columns, and a tab comes before the name. The values are
// spelled out rather than computed, so a formatter's mistake cannot be repeated here. Slot 5 is 11
// * 5 = 55, 255 - 35 = 220 and 5² = 25.
const char *const GimpColors = " 11 248   1\tBackground 1\n"
                               " 22 241   4\tBackground 2\n"
                               " 33 234   9\tSpectrum 1\n"
                               " 44 227  16\tSpectrum 2\n"
                               " 55 220  25\tSpectrum 3\n"
                               " 66 213  36\tSpectrum 4\n"
                               " 77 206  49\tSpectrum 5\n"
                               " 88 199  64\tSpectrum 6\n"
                               " 99 192  81\tSpectrum 7\n"
                               "110 185 100\tSpectrum 8\n"
                               "121 178 121\tSpectrum 9\n"
                               "132 171 144\tSpectrum 10\n"
                               "143 164 169\tSpectrum 11\n"
                               "154 157 196\tSpectrum 12\n"
                               "165 150 225\tSpectrum 13\n"
                               "176 143   0\tSpectrum 14\n"
                               "187 136  33\tSpectrum 15\n"
                               "198 129  68\tSpectrum 16\n"
                               "209 122 105\tOscilloscope 1\n"
                               "220 115 144\tOscilloscope 2\n"
                               "231 108 185\tOscilloscope 3\n"
                               "242 101 228\tOscilloscope 4\n"
                               "253  94  17\tOscilloscope 5\n";

// Hex digits are upper case and each group of properties counts from 1. Slot 17, (187, 136, 33),
// is the 15th spectrum slot and so gives "--spectrum-15: #BB8821;".
const char *const CssText = "/* Prismoda palette: backgrounds, spectrum top to bottom, "
                            "oscilloscope brightest to dimmest */\n"
                            ":root {\n"
                            "  --background-1: #0BF801;\n"
                            "  --background-2: #16F104;\n"
                            "  --spectrum-1: #21EA09;\n"
                            "  --spectrum-2: #2CE310;\n"
                            "  --spectrum-3: #37DC19;\n"
                            "  --spectrum-4: #42D524;\n"
                            "  --spectrum-5: #4DCE31;\n"
                            "  --spectrum-6: #58C740;\n"
                            "  --spectrum-7: #63C051;\n"
                            "  --spectrum-8: #6EB964;\n"
                            "  --spectrum-9: #79B279;\n"
                            "  --spectrum-10: #84AB90;\n"
                            "  --spectrum-11: #8FA4A9;\n"
                            "  --spectrum-12: #9A9DC4;\n"
                            "  --spectrum-13: #A596E1;\n"
                            "  --spectrum-14: #B08F00;\n"
                            "  --spectrum-15: #BB8821;\n"
                            "  --spectrum-16: #C68144;\n"
                            "  --oscilloscope-1: #D17A69;\n"
                            "  --oscilloscope-2: #DC7390;\n"
                            "  --oscilloscope-3: #E76CB9;\n"
                            "  --oscilloscope-4: #F265E4;\n"
                            "  --oscilloscope-5: #FD5E11;\n"
                            "}\n";

// Each slot takes eight characters with its line end, the last slot included.
const char *const HexText = "#0BF801\n#16F104\n#21EA09\n#2CE310\n#37DC19\n#42D524\n#4DCE31\n"
                            "#58C740\n#63C051\n#6EB964\n#79B279\n#84AB90\n#8FA4A9\n#9A9DC4\n"
                            "#A596E1\n#B08F00\n#BB8821\n#C68144\n#D17A69\n#DC7390\n#E76CB9\n"
                            "#F265E4\n#FD5E11\n";

// The line of the text that starts with prefix, without the prefix and the line end.
QByteArray lineAfter(const std::string &text, const std::string &prefix)
{
    const auto start = text.find(prefix);
    // Without this check npos + prefix.size() would wrap round to a small offset and return
    // unrelated text. The placeholder makes the comparison fail with a readable value instead.
    if (start == std::string::npos)
        return "(no such line)";
    const auto from = start + prefix.size();
    // If no line end follows, the count becomes huge and substr stops at the end of the text.
    return QByteArray::fromStdString(text.substr(from, text.find('\n', from) - from));
}

} // namespace

// Lets ExportFormat travel through the QVariant-based test table. The macro has to stand outside
// any namespace, so the type is named in full.
Q_DECLARE_METATYPE(prismoda::ExportFormat)

class PaletteExportTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldWriteEachTextFormatExactly()
    {
        const PaletteColors colors = samplePalette();
        // The left operand must be a QByteArray, since two plain C strings cannot be joined with
        // +.
        QCOMPARE(
            QByteArray::fromStdString(formatGimpPalette(colors, "Warm dusk", sampleSlotNames())),
            QByteArray(GimpHeader) + GimpColors);
        QCOMPARE(QByteArray::fromStdString(formatCssPalette(colors)), QByteArray(CssText));
        QCOMPARE(QByteArray::fromStdString(formatHexList(colors)), QByteArray(HexText));
    }

    void shouldPadWhiteAndBlackToThreeColumns()
    {
        PaletteColors colors{};
        colors.fill(White);
        colors[0] = Black;
        const std::string gimp = formatGimpPalette(colors, "x", sampleSlotNames());
        // The leading line end ties the match to the start of a line, so the padding before the
        // first 0 is checked too.
        QVERIFY(gimp.find("\n  0   0   0\tBackground 1\n255 255 255\tBackground 2\n") !=
                std::string::npos);
        // Two lines of eight characters make 16: the black first slot and the white second one.
        const std::string hex = formatHexList(colors);
        QCOMPARE(QByteArray::fromStdString(hex.substr(0, 16)), QByteArray("#000000\n#FFFFFF\n"));
    }

    void shouldReplaceLineBreaksAndControlCharactersInNames_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("written");

        QTest::newRow("plain") << QByteArray("Warm dusk") << QByteArray("Warm dusk");
        QTest::newRow("LF") << QByteArray("Warm\ndusk") << QByteArray("Warm dusk");
        // Each character is replaced by its own space and runs are not merged, so CR LF leaves two
        // spaces.
        QTest::newRow("CR LF") << QByteArray("Warm\r\ndusk") << QByteArray("Warm  dusk");
        // The literal is split because a hex escape takes in all hex digits that follow: "\x1bc"
        // would be read as one escape.
        QTest::newRow("tab and escape") << QByteArray("a\tb\x1b"
                                                      "c")
                                        << QByteArray("a b c");
        QTest::newRow("DEL") << QByteArray("a\x7f"
                                           "b")
                             << QByteArray("a b");
        // Replacement goes by character, not by byte: the two bytes of U+0085 become one space, as
        // do the three bytes of U+2028 below.
        QTest::newRow("next line U+0085") << QByteArray("a\xc2\x85"
                                                        "b")
                                          << QByteArray("a b");
        QTest::newRow("C1 U+009F") << QByteArray("a\xc2\x9f"
                                                 "b")
                                   << QByteArray("a b");
        QTest::newRow("line separator U+2028") << QByteArray("a\xe2\x80\xa8"
                                                             "b")
                                               << QByteArray("a b");
        QTest::newRow("paragraph separator U+2029") << QByteArray("a\xe2\x80\xa9"
                                                                  "b")
                                                    << QByteArray("a b");
        // These sit right beside the replaced characters: U+00A0 follows the last C1 control, and
        // U+202F shares its first two bytes with U+2028. A check on lead bytes alone would damage
        // them.
        QTest::newRow("other UTF-8 kept")
            << QByteArray("Dämmerung \xc2\xa0\xe2\x80\x94 \xe2\x80\xaf")
            << QByteArray("Dämmerung \xc2\xa0\xe2\x80\x94 \xe2\x80\xaf");
        // The lead byte has nothing after it to complete a character, so it stays as it is.
        QTest::newRow("lone lead byte at the end") << QByteArray("a\xc2") << QByteArray("a\xc2");
    }

    void shouldReplaceLineBreaksAndControlCharactersInNames()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, written);

        std::array<std::string, SlotCount> names = sampleSlotNames();
        // Index 4 is slot 5, whose colour line starts with " 55 220  25". The same text also
        // serves as the palette name, so one call covers both places.
        names[4] = given.toStdString();
        const std::string text = formatGimpPalette(samplePalette(), given.toStdString(), names);
        QCOMPARE(lineAfter(text, "Name: "), written);
        QCOMPARE(lineAfter(text, " 55 220  25\t"), written);
        // Still the header, the 23 colours, nothing more.
        QCOMPARE(int(std::count(text.begin(), text.end(), '\n')), 4 + SlotCount);
        // The next slot must keep its own name.
        QCOMPARE(lineAfter(text, " 66 213  36\t"), QByteArray("Spectrum 4"));
    }

    void shouldNameAPaletteWithoutAName_data()
    {
        QTest::addColumn<QByteArray>("given");
        // All three inputs hold nothing but spaces and control characters, or nothing at all, and
        // have to end in the fallback name.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("line break only") << QByteArray("\n");
        QTest::newRow("spaces and controls") << QByteArray(" \t\r\n ");
    }

    void shouldNameAPaletteWithoutAName()
    {
        QFETCH(QByteArray, given);
        const std::string text =
            formatGimpPalette(samplePalette(), given.toStdString(), sampleSlotNames());
        // The line end in the prefix ties the match to the start of a line.
        QCOMPARE(lineAfter(text, "\nName: "), QByteArray("Prismoda"));
    }

    void shouldNameTheCssPropertiesOfEverySlot()
    {
        const QStringList expected{
            "--background-1",   "--background-2",   "--spectrum-1",     "--spectrum-2",
            "--spectrum-3",     "--spectrum-4",     "--spectrum-5",     "--spectrum-6",
            "--spectrum-7",     "--spectrum-8",     "--spectrum-9",     "--spectrum-10",
            "--spectrum-11",    "--spectrum-12",    "--spectrum-13",    "--spectrum-14",
            "--spectrum-15",    "--spectrum-16",    "--oscilloscope-1", "--oscilloscope-2",
            "--oscilloscope-3", "--oscilloscope-4", "--oscilloscope-5"};
        QStringList names;
        for (int slot = 1; slot <= SlotCount; ++slot)
            names.append(QString::fromStdString(cssPropertyName(slot)));
        QCOMPARE(names, expected);
        // Valid slots run from 1 to 23, so 0 and 24 are the nearest values outside.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cssPropertyName(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cssPropertyName(24));
    }

    void shouldNameEachFormat_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");

        // The only row whose name and extension differ, so a mix-up of the two functions shows up
        // here.
        QTest::newRow("own file") << ExportFormat::PaletteFile << "prismoda"
                                  << "txt";
        QTest::newRow("GIMP") << ExportFormat::Gimp << "gpl"
                              << "gpl";
        QTest::newRow("CSS") << ExportFormat::Css << "css"
                             << "css";
        QTest::newRow("hex") << ExportFormat::HexList << "hex"
                             << "hex";
        QTest::newRow("PNG") << ExportFormat::Png << "png"
                             << "png";
    }

    void shouldNameEachFormat()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QString, name);
        QFETCH(QString, extension);

        QCOMPARE(QString::fromUtf8(exportFormatName(format)), name);
        QCOMPARE(QString::fromUtf8(exportExtension(format)), extension);
        const std::optional<ExportFormat> named = exportFormatNamed(name.toStdString());
        // QVERIFY returns from the test on failure, which keeps the next line from dereferencing
        // an empty optional.
        QVERIFY(named.has_value());
        QCOMPARE(*named, format);
        // Lookup is exact: "GPL", "gpl " and ".gpl" are all refused although "gpl" is known.
        QVERIFY(!exportFormatNamed(name.toUpper().toStdString()));
        QVERIFY(!exportFormatNamed((name + " ").toStdString()));
        QVERIFY(!exportFormatNamed(("." + extension).toStdString()));
    }

    void shouldRefuseUnknownFormatNames()
    {
        // "txt" is an extension but not a name, and "pn" is only the beginning of "png". The
        // second macro argument prints the name that was wrongly accepted.
        for (const char *name : {"", "txt", "gimp", "GPL", "ase", "pn"})
            QVERIFY2(!exportFormatNamed(name), name);
    }
};

// Provides a main() without an application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(PaletteExportTest)
#include "tst_paletteexport.moc"
