/*
 * Checks the text palette format from both sides: the exact bytes the writer puts out, and the
 * colours the reader makes of ordinary, odd and very long input. Reading goes through
 * parsePaletteText for a whole string, ReadPaletteFile for a stream or a source of pieces, and
 * PaletteFileParser fed by hand; the random and split tests compare these with
 * reference::readColors. Replacement operators new and delete keep a running byte total that the
 * endless-line test samples before and after a read. Slots whose names end in _data fill the rows
 * for the test of the same name.
 */
#include "Palette.h"
#include "PaletteFile.h"
#include "PaletteTestSupport.h"
#include "PieceSource.h"
#include "ReferenceReader.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <sstream>
#include <streambuf>

using namespace prismoda;

// Counts every heap allocation of this test program, to show the reader's memory stays flat.
namespace {
// Grows and never shrinks, since the delete operators do not subtract, so the difference of two
// samples is what was requested between them, not what is still held.
std::atomic<std::size_t> allocatedBytes{0};
}

// The default array and nothrow forms of new call this one, so their requests are counted too.
// Memory comes from malloc, which is why the delete operators below must be replaced along with
// it.
void *operator new(std::size_t size)
{
    allocatedBytes += size;
    // malloc(0) may return null, but operator new must give a non-null pointer even for size 0,
    // hence the one byte.
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
// The compiler may pick this sized form when it knows the size, so it must free in the same way as
// the plain one.
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using SlotColors = QList<QPair<int, Rgb>>;

const char InitialFileText[] = "255,255,255\t// 0 = black (background color #1)\r\n"
                               "255,255,255\t// 1 = grey (background color #2)\r\n"
                               "255,255,255\t// 2\r\n"
                               "255,255,255\t// 3\r\n"
                               "255,255,255\t// 4\r\n"
                               "255,255,255\t// 5\r\n"
                               "255,255,255\t// 6\r\n"
                               "255,255,255\t// 7\r\n"
                               "255,255,255\t// 8\r\n"
                               "255,255,255\t// 9\r\n"
                               "255,255,255\t// 10 = mid of spec\r\n"
                               "255,255,255\t// 11\r\n"
                               "255,255,255\t// 12\r\n"
                               "255,255,255\t// 13\r\n"
                               "255,255,255\t// 14\r\n"
                               "255,255,255\t// 15\r\n"
                               "255,255,255\t// 16\r\n"
                               "255,255,255\t// 17 = bottom of spec\r\n"
                               "255,255,255\t// 18 = osc 1 (brightest)\r\n"
                               "255,255,255\t// 19 = osc 2\r\n"
                               "255,255,255\t// 20 = osc 3\r\n"
                               "255,255,255\t// 21 = osc 4\r\n"
                               "255,255,255\t// 22 = osc 5 (dimmest)\r\n";

// Turns a short list of slots and colours into a full palette. Slots count from 1, so {3, {9, 9,
// 9}} lands at index 2, and slot 0 would wrap to a huge index. Slots missing from the list stay
// black; for one listed twice the later colour stands.
PaletteColors expand(const SlotColors &listed)
{
    PaletteColors colors{};
    for (const auto &[slot, color] : listed)
        colors[std::size_t(slot - 1)] = color;
    return colors;
}

// The generator is taken by reference so that successive calls go on with its sequence instead of
// repeating it. Each component keeps the low 8 bits of one draw.
PaletteColors randomColors(std::mt19937 &random)
{
    PaletteColors colors;
    for (Rgb &color : colors)
        color = Rgb{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
    return colors;
}

// A stream of a given length made up on the fly: a head, then one byte repeated.
class GeneratedBuffer : public std::streambuf
{
public:
    // total includes the head, so the fill makes up total minus the head's length. Both strings
    // are allocated here and nothing later, which lets a test sample the byte counter after
    // construction.
    GeneratedBuffer(std::string head, char fill, std::size_t total)
        : m_head(std::move(head)), m_chunk(64 * 1024, fill), m_left(total)
    {}
    std::size_t delivered() const { return m_delivered; }

protected:
    // The stream calls this when its get area is used up. It serves the head once, then the same
    // 64 KiB chunk again and again until the total is reached.
    int_type underflow() override
    {
        if (m_left == 0)
            return traits_type::eof();
        // An empty head is passed over, because a get area of no bytes would leave nothing for
        // gptr() to point at below.
        std::string &source = m_headDone || m_head.empty() ? m_chunk : m_head;
        m_headDone = true;
        // Shortens the last piece. With a 4-byte head and 64 MiB in total, 1023 full chunks follow
        // the head and the last one gives 65532 bytes.
        const std::size_t size = std::min(source.size(), m_left);
        setg(source.data(), source.data(), source.data() + size);
        m_left -= size;
        m_delivered += size;
        // to_int_type maps a char of 0xFF to 255, which a plain conversion could turn into the
        // value of eof.
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string m_head;
    std::string m_chunk;
    std::size_t m_left;
    std::size_t m_delivered = 0;
    bool m_headDone = false;
};

} // namespace

class PaletteFileTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldWriteTheInitialPaletteByteForByte()
    {
        QCOMPARE(QByteArray::fromStdString(formatPaletteFile(Palette{})),
                 QByteArray(InitialFileText));
    }

    // The comment texts must match those of the white palette, as they depend on the slot and not
    // on its colour.
    void shouldWriteDecimalsWithoutPaddingAndConstantComments()
    {
        PaletteColors colors{};
        colors[0] = {0, 7, 42};
        colors[1] = {100, 9, 255};
        colors[22] = {1, 10, 200};
        Palette palette;
        palette.LoadAll(colors);
        const std::string text = formatPaletteFile(palette);
        QVERIFY(text.starts_with("0,7,42\t// 0 = black (background color #1)\r\n"
                                 "100,9,255\t// 1 = grey (background color #2)\r\n"
                                 "0,0,0\t// 2\r\n"));
        QVERIFY(text.ends_with("0,0,0\t// 21 = osc 4\r\n1,10,200\t// 22 = osc 5 (dimmest)\r\n"));
    }

    // The callback gets red with its comma, green with its comma, blue alone, then the tab,
    // comment and line end, which makes 92 calls for 23 slots. Its return value decides whether
    // writing goes on.
    void shouldIssueFourWritesASlotAndStopAtTheFirstRefusal()
    {
        QStringList pieces;
        QVERIFY(WritePaletteFile(
            [&](std::string_view bytes) {
                pieces.append(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
                return true;
            },
            Palette{}));
        QCOMPARE(pieces.size(), 4 * SlotCount);
        QCOMPARE(pieces.mid(0, 4),
                 (QStringList{"255,", "255,", "255", "\t// 0 = black (background color #1)\r\n"}));

        int calls = 0;
        // The first five calls return true and the sixth, green of the second slot, returns false.
        // A count that stays at 6 proves that nothing is written after the refusal.
        QVERIFY(!WritePaletteFile([&](std::string_view) { return ++calls < 6; }, Palette{}));
        QCOMPARE(calls, 6);
    }

    void shouldReportAStreamThatFails()
    {
        std::ostringstream out;
        out.setstate(std::ios::badbit);
        QVERIFY(!WritePaletteFile(out, Palette{}));
    }

    // The rows pin the field rules. A comma, tab or space ends a field, and one cut off by the
    // line end or the end of the file counts as 0. Digits are read up to the first byte that does
    // not fit, and the low 8 bits of the value are kept.
    void shouldConvertTheFirstLineAsTheFormatSays_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Rgb>("color");

        QTest::newRow("plain") << QByteArray("1,2,3,\r\n") << Rgb{1, 2, 3};
        QTest::newRow("written form") << QByteArray("10,20,30\t// 0\r\n") << Rgb{10, 20, 30};
        // The fields are 255, empty, 128, empty and 64; the first three are taken, and an empty
        // one is 0.
        QTest::newRow("spaces make empty fields")
            << QByteArray("255, 128, 64,\r\n") << Rgb{255, 0, 128};
        QTest::newRow("blue straight before CR LF")
            << QByteArray("255,255,255\r\n") << Rgb{255, 255, 0};
        QTest::newRow("no comma at all") << QByteArray("12\r\n") << Rgb{0, 0, 0};
        QTest::newRow("comma only after red") << QByteArray("12,34\r\n") << Rgb{12, 0, 0};
        QTest::newRow("tab separates") << QByteArray("1\t2\t3\t\r\n") << Rgb{1, 2, 3};
        QTest::newRow("separators not merged") << QByteArray("1,,2,3\r\n") << Rgb{1, 0, 2};
        QTest::newRow("256 keeps low bits") << QByteArray("256,300,511,\r\n") << Rgb{0, 44, 255};
        // Negative values wrap modulo 256: -1 gives 255 and -255 gives 1.
        QTest::newRow("negative") << QByteArray("-1,-256,-255,\r\n") << Rgb{255, 0, 1};
        QTest::newRow("plus sign") << QByteArray("+7,+0,+255,\r\n") << Rgb{7, 0, 255};
        QTest::newRow("hex either case") << QByteArray("$FF,$a0,$0b,\r\n") << Rgb{255, 160, 11};
        QTest::newRow("hex keeps low bits")
            << QByteArray("$1FF,$100,$aBc,\r\n") << Rgb{255, 0, 0xBC};
        // The sign counts only if the field is a number to its end: -12a gives 12, where -12 would
        // give 244.
        QTest::newRow("digits then letter") << QByteArray("12a,-12a,+7x,\r\n") << Rgb{12, 12, 7};
        QTest::newRow("no digits") << QByteArray("a,-,$,\r\n") << Rgb{0, 0, 0};
        QTest::newRow("lone plus, letters first") << QByteArray("+,a12,x,\r\n") << Rgb{0, 0, 0};
        QTest::newRow("sign before dollar") << QByteArray("-$FF,+$1,$-1,\r\n") << Rgb{0, 0, 0};
        QTest::newRow("hex digits then other") << QByteArray("$1G,$G,12$,\r\n") << Rgb{1, 0, 12};
        QTest::newRow("hex digits then a letter or a comma")
            << QByteArray("$1fg,$1F,$,\r\n") << Rgb{31, 31, 0};
        QTest::newRow("no hex digit after the dollar")
            << QByteArray("$g,$$1,$-1x,\r\n") << Rgb{0, 0, 0};
        QTest::newRow("sign before dollar, then other")
            << QByteArray("-$1F,-$1Fg,+$1g,\r\n") << Rgb{0, 0, 0};
        QTest::newRow("long hex run then other")
            << QByteArray("$FFFFFFFFFFFFFF01z,$123456789abcdefg,$7\r8,\r\n") << Rgb{1, 0xEF, 7};
        QTest::newRow("two signs") << QByteArray("--5,+-5,-+5,\r\n") << Rgb{0, 0, 0};
        QTest::newRow("lone CR stays in the field")
            << QByteArray("7\r8,9,10,\r\n") << Rgb{7, 9, 10};
        // The length is given because the NUL would end the literal early. An octal escape takes
        // at most three digits, so \000 is followed by the character 2, and \377 by 3.
        QTest::newRow("NUL and 0xFF bytes")
            << QByteArray("1\0002,\3773,4\377,\r\n", 12) << Rgb{1, 0, 4};
        QTest::newRow("leading zeros") << QByteArray("0007,000,0255,\r\n") << Rgb{7, 0, 255};
        // Beyond 32 bits a field keeps the low 8 bits of its exact value.
        QTest::newRow("2^32 and 2^32+257")
            << QByteArray("4294967296,4294967553,-4294967297,\r\n") << Rgb{0, 1, 255};
        // 10^20 is a multiple of 256, so one less leaves 255. For the long number the last eight
        // digits decide, and 34567890 modulo 256 is 210, or 0xD2.
        QTest::newRow("twenty nines") << QByteArray("99999999999999999999,$FFFFFFFFFFFFFF01,"
                                                    "123456789012345678901234567890x,\r\n")
                                      << Rgb{255, 1, 0xD2};
        QTest::newRow("end of file without CR LF") << QByteArray("1,2,3,") << Rgb{1, 2, 3};
        QTest::newRow("end of file straight after blue") << QByteArray("1,2,3") << Rgb{1, 2, 0};
    }

    void shouldConvertTheFirstLineAsTheFormatSays()
    {
        QFETCH(QByteArray, line);
        QFETCH(Rgb, color);

        const PaletteColors colors = parsePaletteText(line.toStdString());
        QCOMPARE(colors[0], color);
        for (int slot = 2; slot <= SlotCount; ++slot)
            QCOMPARE(colors[std::size_t(slot - 1)], (Rgb{}));
    }

    void shouldReadWholeFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<SlotColors>("expected");

        QTest::newRow("empty file") << QByteArray() << SlotColors{};
        QTest::newRow("two lines")
            << QByteArray("1,2,3,\r\n4,5,6,\r\n") << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
        // Only CR LF ends a line, so all of this belongs to slot 1, whose three fields are full
        // after 3.
        QTest::newRow("LF only is one long line")
            << QByteArray("1,2,3\t// 0\n4,5,6\t// 1\n7,8,9\t// 2\n") << SlotColors{{1, {1, 2, 3}}};
        QTest::newRow("LF CR is no line end") << QByteArray("1,2,3,\n\r4,5,6,\r\n7,8,9,\r\n")
                                              << SlotColors{{1, {1, 2, 3}}, {2, {7, 8, 9}}};
        QTest::newRow("empty lines give black")
            << QByteArray("\r\n\r\n9,9,9,\r\n") << SlotColors{{3, {9, 9, 9}}};
        QTest::newRow("CR CR LF ends the line")
            << QByteArray("1,2,3,\r\r\n4,5,6,\r\n") << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
        QTest::newRow("CR CR CR LF ends the line")
            << QByteArray("1,2,3,\r\r\r\n4,5,6,\r\n") << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
        QTest::newRow("LF after CR LF starts the next line")
            << QByteArray("1,2,3,\r\n\n4,5,6,\r\n") << SlotColors{{1, {1, 2, 3}}, {2, {0, 5, 6}}};
        QTest::newRow("lone CRs in the comment") << QByteArray("1,2,3\t// a\rb\r\rc\r\n4,5,6,\r\n")
                                                 << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
        // A field that opens with a CR is 0 whatever digits follow, while in 4 CR 5 the CR stops
        // the number at 4.
        QTest::newRow("CR then digits in the fields")
            << QByteArray("\r12,\r3,4\r5,\r\n6,7,8,\r456\r\n")
            << SlotColors{{1, {0, 0, 4}}, {2, {6, 7, 8}}};
        QTest::newRow("lone CRs as whole fields")
            << QByteArray("\r,5,\r,\r\n") << SlotColors{{1, {0, 5, 0}}};

        // Runs of lone CRs longer than the reader's blocks, in a stopped field and in the comment.
        const QByteArray crLetters = QByteArray("x\r").repeated(300);
        QTest::newRow("long stopped field of lone CRs")
            << crLetters + ",5,6\t" + crLetters + "\r\n7,8,9,\r\n"
            << SlotColors{{1, {0, 5, 6}}, {2, {7, 8, 9}}};
        QTest::newRow("long stopped blue of lone CRs, then CR CR LF")
            << "1,2,x" + crLetters + "\r\n7,8,9,\r\n"
            << SlotColors{{1, {1, 2, 0}}, {2, {7, 8, 9}}};
        // The last CR of the run joins the LF to end the line; a reader that skipped the run whole
        // would lose slot 2.
        QTest::newRow("long comment of lone CRs") << "1,2,3\t" + crLetters + "\n4,5,6,\r\n"
                                                  << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
        QTest::newRow("long comment of CRs") << "1,2,3\t" + QByteArray(1000, '\r') + "\n4,5,6,\r\n"
                                             << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};

        // The reader takes 16 KiB at a time: a CR that ends one read, its LF starting the next.
        const auto firstLineEndingAt = [](qsizetype crAt, const QByteArray &fill) {
            QByteArray text = "1,2,3\t";
            while (text.size() < crAt)
                text += fill;
            // The two-byte fill can overshoot by one: from 6 bytes it grows to 16384, which is cut
            // to 16383 and then ends in a CR.
            text.truncate(crAt);
            return text;
        };
        for (const auto &[name, fill] :
             {std::pair{"letters", QByteArray("x")}, std::pair{"lone CRs", QByteArray("\rx")}}) {
            const QByteArray head = firstLineEndingAt(16 * 1024 - 1, fill);
            QTest::addRow("CR LF across two reads, after %s", name)
                << head + "\r\n4,5,6,\r\n"
                << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
            QTest::addRow("lone CR ending a read, after %s", name)
                << head + "\rx\r\n4,5,6,\r\n"
                << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
            // Here the first CR is byte 16383 and the second 16384; the reader must hold on to the
            // second until it sees the LF.
            QTest::addRow("CR CR LF, the second CR ending a read, after %s", name)
                << firstLineEndingAt(16 * 1024 - 2, fill) + "\r\r\n4,5,6,\r\n"
                << SlotColors{{1, {1, 2, 3}}, {2, {4, 5, 6}}};
            QTest::addRow("CR and digits across two reads, after %s", name)
                << head + "\r42,7,8,\r\n"
                << SlotColors{{1, {1, 2, 3}}};
        }

        QByteArray long24;
        SlotColors expected;
        for (int line = 0; line < 30; ++line) {
            long24 += QByteArray::number(line) + ",1,2,\r\n";
            if (line < SlotCount)
                expected.append({line + 1, Rgb{std::uint8_t(line), 1, 2}});
        }
        QTest::newRow("lines after the 23rd are ignored") << long24 << expected;
    }

    void shouldReadWholeFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(SlotColors, expected);
        std::istringstream in(text.toStdString());
        QCOMPARE(ReadPaletteFile(in), expand(expected));
    }

    void shouldReadNothingPastThe23rdLine_data()
    {
        QTest::addColumn<int>("firstCommentLength");
        QTest::newRow("short lines") << 0;
        // The 23rd line then ends in a later piece of the stream than the first.
        QTest::newRow("first line of 40000 bytes") << 40000;
    }

    // After the read the stream must stand right behind the 23rd CR LF, although the reader takes
    // large blocks.
    void shouldReadNothingPastThe23rdLine()
    {
        QFETCH(int, firstCommentLength);
        std::string text = "1,2,3\t" + std::string(std::size_t(firstCommentLength), 'x') + "\r\n";
        for (int line = 1; line < SlotCount; ++line)
            text += "1,2,3\t// x\r\n";
        // Offset of the tail: 272 bytes for short lines, and 40272 with the long first line, which
        // lies in the third block of 16 KiB.
        const auto end = text.size();
        text += "tail that must stay unread\r\n";
        std::istringstream in(text);
        ReadPaletteFile(in);
        QCOMPARE(std::size_t(in.tellg()), end);
    }

    // The written form has a tab after blue, so blue is ended and survives the way back. The fixed
    // seed makes a failing round repeatable.
    void shouldReadBackWhatItWrote()
    {
        std::mt19937 random(20261215);
        for (int round = 0; round < 2000; ++round) {
            Palette palette;
            palette.LoadAll(randomColors(random));
            std::stringstream file;
            QVERIFY(WritePaletteFile(file, palette));
            QCOMPARE(ReadPaletteFile(file), palette.colors());
        }
    }

    // Random files from the bytes that matter, read by the streaming reader and by the literal
    // line-by-line reading: both must agree on every slot.
    void shouldAgreeWithTheLiteralLineReading()
    {
        // Separators, CR and LF are repeated to be drawn more often. The array holds a NUL, so its
        // length comes from sizeof, less one for the terminator.
        static const char alphabet[] = "0123456789,,,  \t\t\r\r\n\n$+-aAfFgx/\0\xff";
        std::mt19937 random(4242);
        for (int round = 0; round < 20000; ++round) {
            std::string bytes(random() % 300, '\0');
            for (char &c : bytes)
                c = alphabet[random() % (sizeof alphabet - 1)];
            const PaletteColors expected = reference::readColors(bytes);
            // The same bytes taken whole and read in pieces of random sizes.
            const auto pieces = piecesOf(bytes, [&] { return 1 + random() % 12; });
            if (parsePaletteText(bytes) != expected || ReadPaletteFile(pieces) != expected)
                QFAIL(qPrintable("differs on " +
                                 QByteArray::fromStdString(bytes).toPercentEncoding()));
        }
    }

    // Long files thick with lone CRs, so that runs cross the reader's blocks and the pieces
    // split CR LF, CR CR LF and CR digits in every way.
    void shouldAgreeWithTheLiteralLineReadingOnLoneCrs()
    {
        static const char alphabet[] = "\r\r\r\r\r\r\r\r0123456789x\n,\t ";
        std::mt19937 random(1512);
        for (int round = 0; round < 3000; ++round) {
            // Mostly long runs without a separator or an LF.
            const std::size_t rare = 1 + random() % 400;
            std::string bytes(random() % 2000, '\0');
            // Takes the whole alphabet about once in rare draws and otherwise its first 19
            // entries, which are CRs, digits and x. At rare = 400 a separator or LF comes up about
            // once in 2300 bytes, at rare = 1 in four of 23.
            for (char &c : bytes)
                c = alphabet[random() % (random() % rare == 0 ? sizeof alphabet - 1 : 19)];
            const PaletteColors expected = reference::readColors(bytes);
            const auto pieces = piecesOf(bytes, [&] { return 1 + random() % 700; });
            std::istringstream in(bytes);
            if (parsePaletteText(bytes) != expected || ReadPaletteFile(pieces) != expected ||
                ReadPaletteFile(in) != expected)
                QFAIL(qPrintable("differs on " +
                                 QByteArray::fromStdString(bytes).toPercentEncoding()));
        }
    }

    // Every split of lines with long runs of lone CRs into two pieces.
    void shouldReadTheSameWhereverThePiecesSplit_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray crs = QByteArray("\rx").repeated(150);
        QTest::newRow("comment") << "1,2,3\t" + crs + "\r\n4,5,6,\r\n";
        QTest::newRow("stopped field") << "1,x" + crs + ",3,\r\r\n4,5,6,\r\n";
        QTest::newRow("CR then digits")
            << "1,2," + QByteArray("\r42").repeated(100) + ",\r\n4,5,6,\r\n";
        QTest::newRow("CRs only") << "1,2,3\t" + QByteArray(600, '\r') + "\n4,5,6,\r\n";
    }

    void shouldReadTheSameWhereverThePiecesSplit()
    {
        QFETCH(QByteArray, text);
        const std::string bytes = text.toStdString();
        const PaletteColors expected = reference::readColors(bytes);
        // Makes sure the reference itself found the second line, so that a match below means
        // something.
        QVERIFY(expected[1] == (Rgb{4, 5, 6}));
        // Runs from 0 to the full size, so that an empty first piece and an empty second piece are
        // covered too.
        for (std::size_t split = 0; split <= bytes.size(); ++split) {
            // A parser carries its state from one feed to the next, so each split needs a fresh
            // one, and finish() comes after the last piece.
            PaletteFileParser parser;
            parser.feed(std::string_view(bytes).substr(0, split));
            parser.feed(std::string_view(bytes).substr(split));
            if (parser.finish() != expected)
                QFAIL(qPrintable(QString("differs when split at %1").arg(split)));
        }
    }

    // No row ever ends its first line, so the reader cannot stop early. A field without a
    // separator stays 0 however many digits it has.
    void shouldStreamAnEndlessLineInConstantMemory_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<char>("fill");
        QTest::addColumn<Rgb>("first");

        QTest::newRow("one endless digit field") << QByteArray("") << '7' << Rgb{0, 0, 0};
        QTest::newRow("endless blue digits") << QByteArray("1,2,") << '9' << Rgb{1, 2, 0};
        QTest::newRow("LF-only lines") << QByteArray("1,2,3,\n") << '\n' << Rgb{1, 2, 3};
        QTest::newRow("endless comment") << QByteArray("4,5,6\t// ") << 'x' << Rgb{4, 5, 6};
        QTest::newRow("endless CRs in the comment")
            << QByteArray("4,5,6\t") << '\r' << Rgb{4, 5, 6};
        QTest::newRow("endless CRs in green") << QByteArray("4,5") << '\r' << Rgb{4, 0, 0};
    }

    void shouldStreamAnEndlessLineInConstantMemory()
    {
        QFETCH(QByteArray, head);
        QFETCH(char, fill);
        QFETCH(Rgb, first);

        const std::size_t total = std::size_t(64) << 20;
        GeneratedBuffer buffer(head.toStdString(), fill, total);
        std::istream in(&buffer);
        // Sampled after the buffer and the stream are built, so their own memory, 64 KiB for the
        // chunk, is left out.
        const std::size_t before = allocatedBytes;
        const PaletteColors colors = ReadPaletteFile(in);
        const std::size_t allocated = allocatedBytes - before;

        // The reader must have gone to the very end, or the memory figure would be worthless.
        QCOMPARE(buffer.delivered(), total);
        QCOMPARE(colors[0], first);
        QCOMPARE(colors[1], (Rgb{}));
        // The limit is below one 16 KiB block, so a reader that got even its block through
        // operator new would fail here.
        QVERIFY2(allocated < 4096, qPrintable(QString("allocated %1 bytes").arg(allocated)));
    }
};

QTEST_GUILESS_MAIN(PaletteFileTest)
#include "tst_palettefile.moc"
