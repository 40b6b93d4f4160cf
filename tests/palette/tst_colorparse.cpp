// Colours as people copy them, read into the mixer's three values.

#include "ColorParse.h"
#include "PaletteTestSupport.h"

#include <QTest>

#include <optional>
#include <string>

using namespace prismoda;

namespace {

// Written in hexadecimal this is #ff8800, since 0x88 is 136. Many accepted rows below spell this
// one colour in different forms.
constexpr Rgb Orange{255, 136, 0};

// A row of the table: the text and the colour, or refused.
void addRow(const char *name, const QByteArray &text, std::optional<Rgb> expected)
{
    // A refused row still needs a value in the colour column, so it gets Rgb{}, which the test
    // does not compare when valid is false.
    QTest::newRow(name) << text << expected.has_value() << expected.value_or(Rgb{});
}

} // namespace

// Runs a table of accepted and refused texts through parseColorText, then checks length limits,
// written hexadecimal and names in tests of their own. Text with something left over, such as a
// semicolon after rgb(), has to come back as an empty optional.
class ColorParseTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadTheFormsPeopleCopyAndRefuseTheRest_data()
    {
        // Values go into the columns in the order addRow streams them, and QFETCH finds them by
        // these names, so the three places must change together.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Rgb>("expected");
        const std::optional<Rgb> refused;

        // Hexadecimal.
        addRow("#RRGGBB", "#ff8800", Orange);
        addRow("#RRGGBB in capitals", "#FF8800", Orange);
        // The short form doubles its digits: f, 8, 0 become ff, 88, 00.
        addRow("#RGB", "#f80", Orange);
        addRow("#RGB mixed case", "#aBc", Rgb{0xAA, 0xBB, 0xCC});
        // Eight digits after # carry alpha last; taking it first would turn ff8800ff into 88, 00,
        // ff.
        addRow("#RRGGBBAA, alpha ignored", "#ff8800ff", Orange);
        addRow("#RRGGBBAA, alpha last", "#ff880000", Orange);
        addRow("bare RRGGBB", "ff8800", Orange);
        // Six bare digits are hexadecimal even when none is a letter: these are 18, 52 and 86 in
        // decimal, not the number 123456.
        addRow("bare decimal digits read as hex", "123456", Rgb{0x12, 0x34, 0x56});
        addRow("0xRRGGBB", "0xff8800", Orange);
        addRow("0XRRGGBB", "0XFF8800", Orange);
        addRow("#12", "#12", refused);
        addRow("#1234", "#1234", refused);
        addRow("#12345", "#12345", refused);
        addRow("#1234567", "#1234567", refused);
        addRow("#RRGGBBAA and one more", "#ff8800ff0", refused);
        addRow("# and not hex", "#ff880g", refused);
        addRow("# alone", "#", refused);
        addRow("# with a space", "# ff8800", refused);
        // Without # or 0x, three digits could just as well be a plain number; of the bare lengths
        // tried here, six is the one that reads.
        addRow("bare RGB, a number", "f80", refused);
        addRow("bare three digits, a number", "255", refused);
        addRow("bare five", "ff880", refused);
        addRow("bare seven", "ff88000", refused);
        addRow("bare RRGGBBAA", "ff8800ff", refused);
        addRow("0xRGB", "0xf80", refused);
        addRow("0x with alpha", "0xff8800ff", refused);
        addRow("0x alone", "0x", refused);
        addRow("two hashes", "##ff8800", refused);

        // rgb() and rgba().
        addRow("rgb integers", "rgb(255,136,0)", Orange);
        addRow("rgb spaced commas", "rgb( 255 , 136 , 0 )", Orange);
        addRow("rgb spaces", "rgb(255 136 0)", Orange);
        // 53.3% of 255 is 135.9, which rounds to 136, so this meets the integer form exactly.
        addRow("rgb percentages", "rgb(100%, 53.3%, 0%)", Orange);
        addRow("rgb percentages, spaces", "rgb(100% 53.3% 0%)", Orange);
        // Half of 255 is 127.5; truncating instead of rounding would give 127.
        addRow("rgb half rounds up", "rgb(50%, 50%, 50%)", (Rgb{128, 128, 128}));
        addRow("rgb fraction without leading digit", "rgb(.5%, 0%, 0%)", (Rgb{1, 0, 0}));
        addRow("rgba with alpha", "rgba(255, 136, 0, 0.5)", Orange);
        addRow("rgba with a percentage alpha", "rgba(255, 136, 0, 50%)", Orange);
        addRow("rgba with slash alpha", "rgba(255 136 0 / .25)", Orange);
        addRow("rgb with slash alpha", "rgb(255 136 0/1)", Orange);
        addRow("rgba without alpha", "rgba(255,136,0)", Orange);
        addRow("capital function", "RGB(255,136,0)", Orange);
        addRow("rgb with a plus sign", "rgb(+255,136,0)", Orange);
        // Inside rgb() a value out of range is clamped, 300 to 255 and -20 to 0, while bare
        // triples such as 256,0,0 are refused.
        addRow("rgb over 255 clamps", "rgb(300, 136, 0)", Orange);
        addRow("rgb below 0 clamps", "rgb(255, 136, -20)", Orange);
        addRow("rgb over 100% clamps", "rgb(120%, 0%, 0%)", (Rgb{255, 0, 0}));
        addRow("rgb below 0% clamps", "rgb(-5%, 0%, 0%)", (Rgb{0, 0, 0}));
        // Twenty nines do not fit in 64 bits, so the number has to clamp without overflowing on
        // the way.
        addRow("rgb a huge number clamps", "rgb(99999999999999999999, 0, 0)", (Rgb{255, 0, 0}));
        addRow("rgb(1,2)", "rgb(1,2)", refused);
        addRow("rgb with five values", "rgba(1,2,3,4,5)", refused);
        // The three values must be of one kind, and a fraction is taken only with its percent
        // sign.
        addRow("rgb mixed kinds", "rgb(255, 50%, 0)", refused);
        addRow("rgb fraction without %", "rgb(127.5, 0, 0)", refused);
        // Separators may not be mixed: commas go with a comma before alpha, spaces with a slash.
        addRow("rgb mixed separators", "rgb(255, 136 0)", refused);
        addRow("rgb comma then slash", "rgb(255, 136, 0 / 0.5)", refused);
        addRow("rgb spaces then comma alpha", "rgb(255 136 0, 0.5)", refused);
        addRow("rgb trailing comma", "rgb(255,136,0,)", refused);
        addRow("rgb empty", "rgb()", refused);
        addRow("rgb unclosed", "rgb(255,136,0", refused);
        addRow("rgb space before the parenthesis", "rgb (255,136,0)", refused);
        addRow("rgb with an exponent", "rgb(1e2, 0, 0)", refused);
        addRow("rgb with a dot alone", "rgb(., 0, 0)", refused);
        addRow("rgb with words", "rgb(red, 0, 0)", refused);
        addRow("another function", "hsl(30, 100%, 50%)", refused);
        addRow("rgb with text after", "rgb(255,136,0);", refused);

        // Names.
        addRow("orange", "orange", (Rgb{255, 165, 0}));
        // The named orange has green 165, not the 136 of the Orange constant, so these rows write
        // their colour out.
        addRow("ORANGE", "ORANGE", (Rgb{255, 165, 0}));
        addRow("RebeccaPurple", "RebeccaPurple", (Rgb{0x66, 0x33, 0x99}));
        addRow("first name", "aliceblue", (Rgb{0xF0, 0xF8, 0xFF}));
        addRow("last name", "yellowgreen", (Rgb{0x9A, 0xCD, 0x32}));
        addRow("longest name", "LightGoldenrodYellow", (Rgb{0xFA, 0xFA, 0xD2}));
        addRow("grey", "grey", (Rgb{128, 128, 128}));
        addRow("gray", "gray", (Rgb{128, 128, 128}));
        addRow("transparent is no colour", "transparent", refused);
        addRow("an unknown name", "tealish", refused);
        addRow("a name in two words", "light blue", refused);
        addRow("a name and more", "orange!", refused);
        addRow("a prefix of a name", "orang", refused);

        // Three numbers.
        addRow("r,g,b", "255,136,0", Orange);
        addRow("r, g, b", "255, 136, 0", Orange);
        addRow("r g b", "255 136 0", Orange);
        addRow("r g b with tabs", "255\t136\t0", Orange);
        addRow("r g b around spaces and a line end", "  255 136 0\n", Orange);
        addRow("leading zeros", "007,000,255", (Rgb{7, 0, 255}));
        addRow("256,0,0", "256,0,0", refused);
        // The value would be 255, but four digits are refused, while 007 with three is read as 7.
        addRow("four digits", "0255,0,0", refused);
        addRow("negative", "-1,0,0", refused);
        addRow("two values", "1,2", refused);
        addRow("four values", "1,2,3,4", refused);
        addRow("mixed separators", "255, 136 0", refused);
        addRow("double comma", "255,,136,0", refused);
        // A line end is skipped around the text but does not separate numbers within it.
        addRow("on three lines", "255\n136\n0", refused);
        addRow("a palette line", "255,136,0\t// 2", refused);
        addRow("decimals", "1.5,2,3", refused);

        // Around and about.
        addRow("line ends around", "\r\n#ff8800\r\n", Orange);
        addRow("tabs and spaces around", "\t orange \t", (Rgb{255, 165, 0}));
        addRow("empty", "", refused);
        addRow("spaces only", " \t\r\n", refused);
        // The explicit length of 8 keeps the nul in the array; without it the text would end
        // before the nul and be a valid colour.
        addRow("a nul byte", QByteArray("#ff8800\0", 8), refused);
        // The last two bytes are a no-break space in UTF-8, which is not skipped as the plain
        // spaces and tabs are.
        addRow("not ASCII", "#ff8800\xc2\xa0", refused);
        addRow("prose", "a nice orange colour", refused);
    }

    void shouldReadTheFormsPeopleCopyAndRefuseTheRest()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(Rgb, expected);

        const std::optional<Rgb> color = parseColorText(text.toStdString());
        // A mismatch here leaves the test function, so the dereference below is reached only when
        // there is a colour.
        QCOMPARE(color.has_value(), valid);
        if (valid)
            QCOMPARE(*color, expected);
    }

    void shouldRefuseOneMebibyteOfSpaces()
    {
        QVERIFY(!parseColorText(std::string(1024 * 1024, ' ')));
    }

    // Long text is refused unread, however it ends, while spaces around count for nothing.
    void shouldBoundTheTextOnceTheSpacesAroundAreSkipped()
    {
        // With this on both sides the text is over two mebibytes, yet the seven characters between
        // are what is measured against the limit.
        const std::string padding(1024 * 1024, ' ');
        QCOMPARE(parseColorText(padding + "#ff8800" + padding), std::optional<Rgb>(Orange));

        // These 14 characters are stretched just after the parenthesis, where spaces belong to the
        // text and count. The subtraction needs a limit of at least 14, and a text of exactly that
        // limit still reads.
        std::string inner = "rgb(255,136,0)";
        inner.insert(4, MaxColorTextLength - inner.size(), ' ');
        QCOMPARE(inner.size(), MaxColorTextLength);
        QCOMPARE(parseColorText(inner), std::optional<Rgb>(Orange));
        // One more space passes the limit, and the same colour is refused for its length alone.
        inner.insert(4, " ");
        QVERIFY(!parseColorText(inner));
    }

    // Every hexadecimal colour reads back as written, in either case.
    void shouldReadEveryWrittenHexColour()
    {
        // Steps of 4099 sample 4094 colours, from 0 to 0xFFFFF7. The step is 3 modulo 256, so blue
        // runs through its 256 values.
        for (int value = 0; value < 1 << 24; value += 4099) {
            const Rgb color{std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                            std::uint8_t(value)};
            // Padding to six digits matters for small values: 4099 would otherwise be written
            // 1003, a length that is refused.
            const QString hex = QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
            QCOMPARE(parseColorText(("#" + hex).toStdString()), std::optional<Rgb>(color));
            QCOMPARE(parseColorText(hex.toUpper().toStdString()), std::optional<Rgb>(color));
        }
    }

    // The hash form that parseColorText accepts is refused here, as are an empty name and one of a
    // thousand letters.
    void namedColorShouldTakeOnlyNames()
    {
        QCOMPARE(namedColor("Teal"), std::optional<Rgb>(Rgb{0, 128, 128}));
        QVERIFY(!namedColor(""));
        QVERIFY(!namedColor("#008080"));
        QVERIFY(!namedColor(std::string(1000, 'a')));
    }
};

QTEST_APPLESS_MAIN(ColorParseTest)
#include "tst_colorparse.moc"
