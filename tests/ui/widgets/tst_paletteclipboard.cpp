/*
 * Checks the way from a clipboard's mime data to a colour or a palette, and back from a copied one
 * to mime data. The offers functions are tested first: they answer from the formats alone and
 * fetch nothing. A paste then fetches the text once, refuses it if it has too many bytes, and
 * otherwise reads it as a colour or as a palette file, with a message when it is neither. The
 * tests build the mime data themselves, mostly from table rows, and the counting subclass records
 * each fetch.
 */
#include "ColorText.h"
#include "PaletteClipboard.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <algorithm>

using namespace prismoda;

namespace {

// Counts what is fetched from it, as a clipboard owned by another program would have to send.
class CountingMimeData : public QMimeData
{
public:
    // Holds the type asked for at each fetch, in order. It is mutable because the function that
    // fills it overrides a const one.
    mutable QList<QMetaType> fetched;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        fetched.append(type);
        return QMimeData::retrieveData(mimeType, type);
    }
};

// The colours Paste palette takes from the clipboard, by the calls it makes: the text fetched
// once, then read as a palette file.
std::optional<PaletteColors> pastedPalette(const QMimeData *mime, bool *tooLong = nullptr,
                                           QString *refusal = nullptr)
{
    // Two separate answers come out: tooLong tells that the size was the reason, while refusal
    // gets the message from reading the text.
    return paletteFromText(pastedPaletteText(mime, tooLong), refusal);
}

} // namespace

class PaletteClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldTakeTheColourOfWhatTheClipboardHolds_data()
    {
        QTest::addColumn<QString>("text");     // null: no text
        QTest::addColumn<QColor>("colorData"); // invalid: none
        QTest::addColumn<QColor>("expected");  // invalid: nothing to paste

        QTest::newRow("#RRGGBB") << "#12AB34" << QColor() << QColor(0x12, 0xAB, 0x34);
        QTest::newRow("r,g,b") << "1,2,3" << QColor() << QColor(1, 2, 3);
        QTest::newRow("colour data") << QString() << QColor(3, 4, 5) << QColor(3, 4, 5);
        // The text is a valid colour too, so only the order of preference decides this row.
        QTest::newRow("colour data wins over text")
            << "#000000" << QColor(200, 100, 0) << QColor(200, 100, 0);
        QTest::newRow("a CSS name") << "teal" << QColor() << QColor(0, 0x80, 0x80);
        QTest::newRow("words") << "tealish" << QColor() << QColor();
        // The red value is one past what a byte holds, so the whole text is refused, not cut down
        // to 255.
        QTest::newRow("above 255") << "256,0,0" << QColor() << QColor();
        const QColor orange(255, 136, 0);
        QTest::newRow("bare hex") << "ff8800" << QColor() << orange;
        QTest::newRow("rgb()") << "rgb(255,136,0)" << QColor() << orange;
        // 53.3% of 255 is 135.9, which rounds to the 136 of the expected green.
        QTest::newRow("rgb() in percentages") << "rgb(100%, 53.3%, 0%)" << QColor() << orange;
        // The CSS colour of this name has a green of 165, unlike the local constant with 136 used
        // by the rows around it.
        QTest::newRow("orange") << "orange" << QColor() << QColor(255, 165, 0);
        // The alpha comes last here. QColor's own reading of eight digits puts it first and would
        // give #8800FF instead.
        QTest::newRow("#RRGGBBAA") << "#ff8800ff" << QColor() << orange;
        QTest::newRow("r g b") << "255 136 0" << QColor() << orange;
        QTest::newRow("0xRRGGBB") << "0xff8800" << QColor() << orange;
        QTest::newRow("Unicode spaces around")
            << QString::fromUtf8("\u00a0\u2003#ff8800\u2029") << QColor() << orange;
        QTest::newRow("a colour and more") << "#ff8800 #000000" << QColor() << QColor();
        QTest::newRow("a palette") << "1,2,3\t// 0 = black\r\n" << QColor() << QColor();
        QTest::newRow("empty text") << "" << QColor() << QColor();
        QTest::newRow("nothing") << QString() << QColor() << QColor();
    }

    void shouldTakeTheColourOfWhatTheClipboardHolds()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colorData);
        QFETCH(QColor, expected);

        QMimeData mime;
        // Tests for null, not empty: the row with empty text must still put a text format on the
        // mime data, unlike the row with nothing.
        if (!text.isNull())
            mime.setText(text);
        if (colorData.isValid())
            mime.setColorData(colorData);

        const std::optional<QColor> color = colorFromMimeData(&mime);
        // An invalid expected colour stands for an empty optional, so the two are compared as yes
        // or no before the colour itself.
        QCOMPARE(color.has_value(), expected.isValid());
        if (color)
            QCOMPARE(*color, expected);
    }

    void shouldTellWhetherPasteHasSomethingToTry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withColorData");
        QTest::addColumn<bool>("color");
        QTest::addColumn<bool>("palette");

        // This text is neither a colour nor a palette, yet both are offered, because only the
        // format is looked at.
        QTest::newRow("text") << "anything" << false << true << true;
        // Colour data holds a single colour, so it can be pasted as one but never makes a palette
        // available.
        QTest::newRow("colour data") << QString() << true << true << false;
        // Refused at paste time: telling it from other text would mean fetching it.
        QTest::newRow("empty text") << "" << false << true << true;
        QTest::newRow("text over the paste limit")
            << QString(2 * MaxPastedTextBytes, QLatin1Char('7')) << false << true << true;
        QTest::newRow("nothing") << QString() << false << false << false;
    }

    void shouldTellWhetherPasteHasSomethingToTry()
    {
        QFETCH(QString, text);
        QFETCH(bool, withColorData);
        QFETCH(bool, color);
        QFETCH(bool, palette);

        CountingMimeData mime;
        if (!text.isNull())
            mime.setText(text);
        if (withColorData)
            mime.setColorData(QColor(1, 2, 3));

        QCOMPARE(offersColor(&mime), color);
        QCOMPARE(offersPalette(&mime), palette);
        // Must stay ahead of anything that reads the data: it shows that both answers above came
        // without a single fetch.
        QCOMPARE(mime.fetched.size(), 0);
        // A null pointer is a valid argument for the offers and for the pastes, and means there is
        // nothing to take.
        QVERIFY(!offersColor(nullptr));
        QVERIFY(!offersPalette(nullptr));
        QVERIFY(!colorFromMimeData(nullptr));
        QVERIFY(!pastedPalette(nullptr));
    }

    void shouldOfferOtherTextFormatsWithoutFetchingThem_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("URLs") << "text/uri-list";
        QTest::newRow("UTF-8 text") << "text/plain;charset=utf-8";
    }

    void shouldOfferOtherTextFormatsWithoutFetchingThem()
    {
        QFETCH(QString, format);
        CountingMimeData mime;
        // The bytes are set under the given format only, so the mime data has no text/plain entry
        // to be recognised by.
        mime.setData(format, "file:///tmp/prismoda.txt");
        QVERIFY(offersPalette(&mime));
        QVERIFY(offersColor(&mime));
        QCOMPARE(mime.fetched.size(), 0);
    }

    void shouldTakeTextUpToTheLimitOnly_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("head"); // the text before its padding
        QTest::addColumn<QByteArray>("pad");  // repeated to fill the text up to size bytes
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("taken");

        const qsizetype limit = MaxPastedTextBytes;
        // Two palette lines, 18 bytes in all. The padding follows the last line end, so it forms a
        // third line, which must not spoil the two before it.
        const QByteArray palette = "1,2,3\tx\r\n4,5,6\tx\r\n";
        const QByteArray plain = "text/plain";
        QTest::newRow("a little under")
            << plain << palette << QByteArray(" ") << limit - 16 << true;
        QTest::newRow("exactly the limit") << plain << palette << QByteArray(" ") << limit << true;
        QTest::newRow("one byte over") << plain << palette << QByteArray(" ") << limit + 1 << false;
        QTest::newRow("2 MiB") << plain << palette << QByteArray(" ") << 2 * limit << false;
        // Counted in bytes: fewer characters than the limit, more bytes.
        QTest::newRow("over in bytes, not in characters")
            << plain << palette << QByteArray("\xc3\xa9") << limit + 2 << false;
        QTest::newRow("UTF-8 text, 2 MiB") << QByteArray("text/plain;charset=utf-8") << palette
                                           << QByteArray(" ") << 2 * limit << false;
        QTest::newRow("UTF-8 text, under") << QByteArray("text/plain;charset=utf-8") << palette
                                           << QByteArray(" ") << limit - 1 << true;
    }

    void shouldTakeTextUpToTheLimitOnly()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, pad);
        QFETCH(qsizetype, size);
        QFETCH(bool, taken);

        QByteArray text = head;
        // Adds whole pads, so the size is met exactly only if the space after the head divides by
        // the pad's length. The two-byte pad needs an even remainder, which limit + 2 less 18
        // gives for an even limit.
        while (text.size() < size)
            text += pad;
        QCOMPARE(text.size(), size);
        CountingMimeData mime;
        mime.setData(QString::fromLatin1(format), text);

        bool tooLong = false;
        const auto colors = pastedPalette(&mime, &tooLong);
        // Ties the refusal to its cause: text over the limit must set the flag, and text within it
        // must leave the flag clear.
        QCOMPARE(tooLong, !taken);
        QCOMPARE(colors.has_value(), taken);
        if (taken) {
            QCOMPARE((*colors)[0], (Rgb{1, 2, 3}));
            QCOMPARE((*colors)[1], (Rgb{4, 5, 6}));
        }
        // Fetched once, as bytes.
        QCOMPARE(mime.fetched, QList<QMetaType>{QMetaType::fromType<QByteArray>()});

        // The same for a colour, with the colour's text in place of the palette.
        text.replace(0, head.size(), QByteArray("#123456").leftJustified(head.size(), ' '));
        // Takes the place of the palette bytes under the same format. The seven characters of the
        // colour were filled up with 11 spaces to the 18 of the head, so the text keeps its size
        // and the row's expectation still holds.
        mime.setData(QString::fromLatin1(format), text);
        // Forgets the palette's fetch, so the check below counts the colour's alone.
        mime.fetched.clear();
        // Cleared so that a flag left over from the palette cannot pass for the colour's answer.
        tooLong = false;
        const auto color = colorFromMimeData(&mime, &tooLong);
        QCOMPARE(tooLong, !taken);
        QCOMPARE(color, taken ? std::optional<QColor>(QColor(0x12, 0x34, 0x56)) : std::nullopt);
        QCOMPARE(mime.fetched, QList<QMetaType>{QMetaType::fromType<QByteArray>()});
    }

    void copiedColourShouldReadAsTextAndAsColour()
    {
        const auto mime = colorMimeData(QColor(0, 128, 255));
        // One copy carries two forms: text for programs that know no colour data, and the colour
        // itself for those that do.
        QCOMPARE(mime->text(), QString("#0080FF"));
        QCOMPARE(qvariant_cast<QColor>(mime->colorData()), QColor(0, 128, 255));
        QCOMPARE(colorFromMimeData(mime.get()), std::optional<QColor>(QColor(0, 128, 255)));
    }

    void copiedPaletteShouldBeAPaletteFileThatPastesBack()
    {
        Palette palette;
        PaletteColors colors{};
        // Slots count from 1 and the array from 0. Ten times the slot must fit in a byte: with 23
        // slots the largest is 230, but from 26 on the values would wrap.
        for (int slot = 1; slot <= SlotCount; ++slot)
            colors[std::size_t(slot - 1)] = Rgb{std::uint8_t(slot), std::uint8_t(10 * slot), 7};
        palette.LoadAll(colors);

        const auto mime = paletteMimeData(palette);
        // The clipboard text is the saved file character for character, so pasting it into a text
        // editor and saving gives a palette file.
        QCOMPARE(mime->text().toLatin1().toStdString(), formatPaletteFile(palette));
        QCOMPARE(pastedPalette(mime.get()), std::optional<PaletteColors>(colors));
    }

    void pastedTextShouldReadWithAnyLineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QList<Rgb>>("leading"); // the first slots; the rest stay black

        const QList<Rgb> three{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        QTest::newRow("CR LF") << "1,2,3\tx\r\n4,5,6\tx\r\n7,8,9\tx\r\n" << false << three;
        QTest::newRow("LF") << "1,2,3\tx\n4,5,6\tx\n7,8,9\tx\n" << false << three;
        QTest::newRow("lone CR") << "1,2,3\tx\r4,5,6\tx\r7,8,9\tx\r" << false << three;
        QTest::newRow("mixed") << "1,2,3\tx\n4,5,6\tx\r\n7,8,9\tx\r" << false << three;
        // The last line counts without a line end, but it still has the tab after its third
        // number.
        QTest::newRow("no line end at the end") << "1,2,3\tx\n4,5,6\tx\n7,8,9\t" << false << three;
        // An empty line uses up a slot and leaves it black, so the colour lands in the third slot.
        // The two rows below reach the same slot with other pairs of line ends.
        QTest::newRow("empty LF lines") << "\n\n1,2,3\t\n"
                                        << false << QList<Rgb>{{}, {}, {1, 2, 3}};
        // The first CR stands alone and the second belongs to the LF after it, which makes two
        // line ends, not three or one.
        QTest::newRow("CR then CR LF") << "\r\r\n1,2,3\t\r\n"
                                       << false << QList<Rgb>{{}, {}, {1, 2, 3}};
        QTest::newRow("LF then CR") << "\n\r1,2,3\t\r\n" << false << QList<Rgb>{{}, {}, {1, 2, 3}};
        // The text has a digit, but only in the comment; no line holds a colour, so it is refused
        // and not loaded as black.
        QTest::newRow("a digit in a comment") << "\t// 0 = black\n" << true << QList<Rgb>{};
        QTest::newRow("no digits") << "red,green,blue\t// none\n" << true << QList<Rgb>{};
        // Hexadecimal fields without a decimal digit count as no numbers at all.
        QTest::newRow("only hexadecimal") << "$FF,$FF,$FF\t\r\n" << true << QList<Rgb>{};
        QTest::newRow("only line ends") << "\r\n\n\r" << true << QList<Rgb>{};
        QTest::newRow("empty") << "" << true << QList<Rgb>{};
    }

    void pastedTextShouldReadWithAnyLineEnds()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(QList<Rgb>, leading);

        QMimeData mime;
        mime.setText(text);
        const std::optional<PaletteColors> colors = pastedPalette(&mime);
        QCOMPARE(!colors, refused);
        // There is no palette to look into after a refusal, and reading the empty optional below
        // would be undefined.
        if (refused)
            return;
        // The braces set every slot to black, so slots after the leading ones are checked as well.
        PaletteColors expected{};
        std::copy(leading.begin(), leading.end(), expected.begin());
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE((*colors)[std::size_t(slot - 1)], expected[std::size_t(slot - 1)]);
    }

    void pastedTextShouldGetCrLfAndOnlyThatAtEveryLineEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF") << "a\r\nb\r\n"
                               << "a\r\nb\r\n";
        QTest::newRow("LF") << "a\nb\n"
                            << "a\r\nb\r\n";
        QTest::newRow("lone CR") << "a\rb\r"
                                 << "a\r\nb\r\n";
        // Read from the left this is CR, CR LF, LF and CR, then the letter and a last LF: four
        // line ends before the letter and one after it. Replacing each CR and LF by itself would
        // give five before it.
        QTest::newRow("mixed") << "\r\r\n\n\ra\n"
                               << "\r\n\r\n\r\n\r\na\r\n";
        // Text that does not end in a line end gets none added.
        QTest::newRow("none") << "1,2,3\t"
                              << "1,2,3\t";
        QTest::newRow("empty") << ""
                               << "";
    }

    void pastedTextShouldGetCrLfAndOnlyThatAtEveryLineEnd()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(withCrLfLineEnds(text), expected);
    }

    // A comma after the third number ends the blue field as a tab would. Without it these lines
    // would be a plain list of colours, which is refused as a palette.
    void pastedTextShouldReadAsAPaletteFile()
    {
        QMimeData mime;
        mime.setText("1,2,3,\r\n4,5,6,\r\n");
        const auto colors = pastedPalette(&mime);
        QVERIFY(colors);
        QCOMPARE((*colors)[0], (Rgb{1, 2, 3}));
        QCOMPARE((*colors)[1], (Rgb{4, 5, 6}));
        QCOMPARE((*colors)[2], Rgb{});
    }

    void quotedStartShouldShowTheStartOfTextSafely_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const QString forty = QString("0123456789").repeated(4);
        QTest::newRow("short") << "tealish"
                               << "tealish";
        QTest::newRow("spaces and line ends around") << " \r\n tealish\t\n"
                                                     << "tealish";
        // Forty characters are the most shown whole; the ellipsis appears only when something was
        // left out, as in the next row.
        QTest::newRow("40 characters") << forty << forty;
        QTest::newRow("41 characters") << forty + "x" << forty + QChar(0x2026);
        QTest::newRow("1 MiB") << QString(1024 * 1024, QChar('x'))
                               << QString(40, QChar('x')) + QChar(0x2026);
        // Each control code is shown by its picture, which lies 0x2400 above it: tab 0x09 becomes
        // U+2409 and escape 0x1B becomes U+241B. Delete, 0x7F, is the exception with U+2421.
        QTest::newRow("controls inside")
            << QString::fromUtf8("a\tb\r\nc\x1b[2Jd\x7f")
            << QString::fromUtf8("a\u2409b\u240d\u240ac\u241b[2Jd\u2421");
        // Joined from pieces because a plain string literal would end at the nul when turned into
        // a QString.
        QTest::newRow("a nul") << QString("a") + QChar(0) + "b" << QString::fromUtf8("a\u2400b");
        // These characters would reorder the text around them in a message, and they have no
        // picture of their own, so each becomes U+FFFD.
        QTest::newRow("direction overrides")
            << QString::fromUtf8("\u202eabc\u2066d") << QString::fromUtf8("\ufffdabc\ufffdd");
        QTest::newRow("line separator")
            << QString::fromUtf8("a\u2028b") << QString::fromUtf8("a\ufffdb");
        QTest::newRow("a lone surrogate")
            << QString("a") + QChar(0xd800) + "b" << QString::fromUtf8("a\ufffdb");
        // One character each, and a pair is never split.
        QTest::newRow("characters outside the BMP")
            << QString::fromUtf8("\U0001F600").repeated(41)
            << QString::fromUtf8("\U0001F600").repeated(40) + QChar(0x2026);
        // The tags come back unescaped, so whatever shows the result has to treat it as plain
        // text.
        QTest::newRow("markup stays text") << "<b>bold</b>"
                                           << "<b>bold</b>";
        QTest::newRow("empty") << ""
                               << "";
    }

    void quotedStartShouldShowTheStartOfTextSafely()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(quotedStart(text), expected);
    }

    void refusedColourShouldBeQuotedInTheMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted"); // empty: the message says there is no text

        QTest::newRow("a word") << "tealish"
                                << "tealish";
        // 40 characters, the line end the first after them.
        QTest::newRow("a palette line")
            << "0,0,0\t// 0 = black (background color #1)\r\n1,1,1"
            << QString::fromUtf8("0,0,0\u2409// 0 = black (background color #1)\u2026");
        QTest::newRow("long text")
            << QString(500, QChar('z')) << QString(40, QChar('z')) + QChar(0x2026);
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("spaces") << " \n\t" << QString();
    }

    void refusedColourShouldBeQuotedInTheMessage()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);

        QMimeData mime;
        mime.setText(text);
        bool tooLong = false;
        QString refusal;
        QVERIFY(!colorFromMimeData(&mime, &tooLong, &refusal));
        // The text was short enough, so the refusal must not be put down to its size.
        QVERIFY(!tooLong);
        // Whatever was on the clipboard, the message names forms that would have been taken.
        QVERIFY2(refusal.contains("#RRGGBB") && refusal.contains("rgb()") &&
                     refusal.contains("r,g,b"),
                 qPrintable(refusal));
        // Text of spaces alone counts as no text, since the start that would be quoted is empty
        // once trimmed.
        if (quoted.isEmpty())
            QVERIFY2(refusal.contains("no text"), qPrintable(refusal));
        else
            QVERIFY2(refusal.contains(QChar(0x201c) + quoted + QChar(0x201d)), qPrintable(refusal));
    }

    // Text in the file's form loads as the file reader reads it; anything else is refused with
    // a message saying what the text holds, and never loads black slots.
    void pastedPaletteShouldBeInTheFilesFormOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal"); // empty: loaded as the reader reads it

        const QString saved = QString::fromStdString(formatPaletteFile(distinctPalette()));
        // The rows below split and rewrite the saved text at CR LF. Without this check a change of
        // line ends would leave them testing the whole text unchanged.
        QVERIFY(saved.contains("\r\n"));
        QTest::newRow("a saved palette, CR LF") << saved << QString();
        QTest::newRow("a saved palette, LF") << QString(saved).replace("\r\n", "\n") << QString();
        // Every slot has its line by then, so what follows is not read and cannot cause a refusal.
        QTest::newRow("a saved palette, and more after its 23 lines")
            << saved + "#ff8800\nSent from my phone\n"
            << QString();
        QTest::newRow("a saved palette, spaces for tabs")
            << QString(saved).replace("\t", " ") << QString();
        // Sections 0 to 9 are the first ten lines. The separator after the last one is not part of
        // the result, so it is put back.
        QTest::newRow("a truncated palette of 10 lines") << saved.section("\r\n", 0, 9) + "\r\n"
                                                         << QString();
        // Loses the last four characters of line ten as well as its line end, as a selection that
        // stops short would.
        QTest::newRow("cut in its tenth line")
            << saved.section("\r\n", 0, 9).chopped(4) << QString();
        QTest::newRow("palette lines, empty lines between") << "1,2,3\t// a\n\n  \n4,5,6\t// b\n"
                                                            << QString();

        QTest::newRow("a list of hex colours") << "#ff8800\n#000000\n#12ab34\n"
                                               << "holds 3 colours, not a palette";
        QTest::newRow("a 3-line r,g,b list") << "255,0,0\r\n0,255,0\r\n0,0,255\r\n"
                                             << "holds 3 colours, not a palette";
        // Five lines, but the blank ones are not counted as colours.
        QTest::newRow("names and blank lines") << "orange\n\nteal\n  \nnavy"
                                               << "holds 3 colours, not a palette";
        QTest::newRow("one colour") << "  #ff8800\n"
                                    << QString::fromUtf8("one colour, \u201c#ff8800\u201d");
        QTest::newRow("one r g b colour")
            << "255 136 0" << QString::fromUtf8("one colour, \u201c255 136 0\u201d");
        // The year gets this text past the check for digits, so it is the first line itself that
        // is refused and quoted.
        QTest::newRow("prose") << "The palette for 2024 is\nmostly blue."
                               << QString::fromUtf8(
                                      "Line 1 of the clipboard text, \u201cThe palette for 2024 "
                                      "is\u201d, is not a line of a palette file");
        // One line in another form refuses the whole text, even after good lines, and the message
        // gives its number counted from 1.
        QTest::newRow("palette lines then a colour")
            << "1,2,3\t// a\n4,5,6\t// b\n#ff8800\n"
            << QString::fromUtf8("Line 3 of the clipboard text, \u201c#ff8800\u201d");
        QTest::newRow("a value over 255") << "1,2,3\t// a\n1000,0,0\t// b\n"
                                          << "Line 2 of the clipboard text";
        // The reader would read an empty green between a comma and a space.
        QTest::newRow("spaces after the commas") << "1, 2, 3\t// a\n"
                                                 << "Line 1 of the clipboard text";
        QTest::newRow("a comment alone") << "1,2,3\t// a\n\t// 1 = grey\n"
                                         << "Line 2 of the clipboard text";
        QTest::newRow("hexadecimal fields") << "1,2,3\t// a\n$FF,$FF,$FF\t\n"
                                            << "Line 2 of the clipboard text";
        QTest::newRow("no digits") << "one,two,three\n"
                                   << "no palette: its text has no digits";
        QTest::newRow("empty") << ""
                               << "no palette: its text has no digits";
        // The only palette line is the 24th, past the last slot, so reading the text would load
        // nothing but black.
        QTest::newRow("23 empty lines, then a palette line")
            << QString("\n").repeated(23) + "1,2,3\t// a\n"
            << "The first 23 lines of the clipboard text hold no line of a palette file";
    }

    void pastedPaletteShouldBeInTheFilesFormOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, refusal);

        QMimeData mime;
        mime.setText(text);
        QString shown;
        const std::optional<PaletteColors> colors = pastedPalette(&mime, nullptr, &shown);
        if (!refusal.isEmpty()) {
            QVERIFY(!colors);
            // A row holds just the part of the message that matters, so the wording around it may
            // change.
            QVERIFY2(shown.contains(refusal), qPrintable(shown));
            return;
        }
        QVERIFY2(colors, qPrintable(shown));
        // As the file reader reads the same text.
        QCOMPARE(*colors, parsePaletteText(withCrLfLineEnds(text).toStdString()));
        // The comparison above would also pass if both readers gave an all-black palette, so one
        // other colour at least is required.
        QVERIFY(std::any_of(colors->begin(), colors->end(), [](Rgb c) { return c != Rgb{}; }));
    }

    void truncatedPaletteShouldLoadItsLinesAndBlackAfterThem()
    {
        const Palette palette = distinctPalette();
        const QString saved = QString::fromStdString(formatPaletteFile(palette));
        const auto colors = paletteFromText(saved.section("\r\n", 0, 9) + "\r\n");
        QVERIFY(colors);
        // Ten lines were kept, so slots 1 to 10 have the saved colours, and the rest must be black
        // and not keep anything else.
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE((*colors)[std::size_t(slot - 1)],
                     slot <= 10 ? palette.SlotColor(slot) : Rgb{});
    }

    // Every name Qt knows reads as Qt reads it: a check of the name table against another list.
    void cssNamesShouldAgreeWithQt()
    {
        for (const QString &name : QColor::colorNames()) {
            // Qt lists this name with an alpha of 0, which the six-digit colour text has no place
            // for, so it is left out of the comparison.
            if (name == "transparent")
                continue;
            // Qt lists its names in lower case; reading them in capitals also shows that case does
            // not matter.
            QCOMPARE(colorFromText(name.toUpper()), std::optional<QColor>(QColor(name)));
        }
    }
};

QTEST_MAIN(PaletteClipboardTest)
#include "tst_paletteclipboard.moc"
