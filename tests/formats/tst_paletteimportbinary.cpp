// The binary readers: RIFF PAL, .act, .aco and .ase, on files built here byte by byte.

#include "ImportProblemName.h"
#include "PaletteImport.h"
#include "PaletteTestSupport.h"

#include <QTest>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

using namespace prismoda;

namespace {

// A file under construction, written field by field.
class Bytes
{
public:
    // Keeps the low eight bits only, so the wider writers can pass shifted values without masking
    // them. Taking qint64 lets sizes, unsigned fields and int literals through the same call, and
    // returning *this allows chaining.
    Bytes &u8(qint64 value)
    {
        data_.append(char(value & 0xFF));
        return *this;
    }
    Bytes &u16le(qint64 value) { return u8(value).u8(value >> 8); }
    // The low half goes first, and each half low byte first: 16 is written as 10 00 00 00. The
    // big-endian pair below mirrors this order.
    Bytes &u32le(qint64 value) { return u16le(value & 0xFFFF).u16le(value >> 16); }
    Bytes &u16be(qint64 value) { return u8(value >> 8).u8(value); }
    Bytes &u32be(qint64 value) { return u16be(value >> 16).u16be(value & 0xFFFF); }
    // Copies the float's bit pattern instead of converting its value, so 1.0f is written as 3F 80
    // 00 00.
    Bytes &f32be(float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return u32be(bits);
    }
    Bytes &text(const QByteArray &bytes)
    {
        data_.append(bytes);
        return *this;
    }
    // UTF-16BE code units, without a terminating 0.
    Bytes &utf16be(const QString &text)
    {
        // Goes through code units, not characters: U+1F3A8 is written as the pair D83C DFA8, and
        // an unpaired surrogate passes unchanged. QString::size() counts the same units, so the
        // length fields written by the builders agree with it.
        for (const QChar unit : text)
            u16be(unit.unicode());
        return *this;
    }
    Bytes &zeros(qsizetype count)
    {
        data_.append(count, '\0');
        return *this;
    }
    qsizetype size() const { return data_.size(); }
    // The implicit conversion lets a chain be handed to text() or returned as a file. Test rows
    // need it spelled out as QByteArray(...), because << into a row deduces the type and must
    // match the column.
    operator QByteArray() const { return data_; }

private:
    QByteArray data_;
};

// What a reader is expected to give: colours as #rrggbb and names, or a problem where.
struct Expect
{
    // The problem decides which half counts: with an empty one check() compares colours and names,
    // otherwise the problem, position and detail.
    QStringList colors;
    QStringList names;
    QByteArray problem; // empty when the file is read
    qsizetype position = 0;
    QByteArray detail;
};

Expect readAs(const QStringList &colors, QStringList names = {})
{
    // Readers give one name per colour, empty where the file has none. Leaving names out for three
    // colours therefore expects three empty strings, not an empty list.
    if (names.isEmpty())
        names = QStringList(colors.size(), QString());
    return Expect{colors, names, {}, 0, {}};
}

// The problem is given as the text that problemName() returns, so a failed comparison shows
// readable names.
Expect refused(const char *problem, qsizetype position, const QByteArray &detail = {})
{
    return Expect{{}, {}, problem, position, detail};
}

QString hex(const Rgb &color)
{
    return QString::asprintf("#%02x%02x%02x", color.red, color.green, color.blue);
}

using ReaderFunction = ImportResult (*)(std::string_view);

// Reads the file from a buffer of exactly its size, so that the sanitizers see any read past it.
ImportResult readExactly(ReaderFunction reader, const QByteArray &file, qsizetype length)
{
    // The length may be shorter than the file, which is how the cut tests make their prefixes. The
    // buffer is freed on return, so the result must own the text it carries.
    const auto buffer = std::make_unique<char[]>(std::size_t(length));
    std::memcpy(buffer.get(), file.constData(), std::size_t(length));
    return reader(std::string_view(buffer.get(), std::size_t(length)));
}

void check(ReaderFunction reader, PaletteFormat format, const QByteArray &file,
           const Expect &expect)
{
    // The test macros return from this helper only, not from the calling test, so callers make it
    // their last step.
    const ImportResult result = readExactly(reader, file, file.size());
    if (expect.problem.isEmpty()) {
        QVERIFY2(result, problemName(result.error.problem));
        QCOMPARE(result.palette->format, format);
        QStringList colors;
        for (const Rgb &color : result.palette->colors)
            colors << hex(color);
        QCOMPARE(colors, expect.colors);
        QStringList names;
        for (const std::string &name : result.palette->colorNames)
            names << QString::fromStdString(name);
        QCOMPARE(names, expect.names);
        return;
    }
    // A refusal must still name the format, and its position is an offset from the start of the
    // file.
    QVERIFY(!result);
    QCOMPARE(result.error.format, format);
    QCOMPARE(QByteArray(problemName(result.error.problem)), expect.problem);
    QCOMPARE(qsizetype(result.error.position), expect.position);
    QCOMPARE(QByteArray::fromStdString(result.error.detail), expect.detail);
}

// One byte over the limit, and all zeros. Such a file also lacks the signatures the readers look
// for, so expecting TooLarge shows that the size is tested before the content.
const QByteArray TooLargeFile(qsizetype(MaxImportBytes) + 1, '\0');

// RIFF PAL.

QByteArray riff(const QByteArray &chunks, std::optional<std::uint32_t> size = {})
{
    // The RIFF size counts the four bytes of "PAL " and the chunks, but not "RIFF" or the size
    // field itself. Chunks thus begin at offset 12, which the expected positions build on. Passing
    // a size writes a false one.
    return Bytes().text("RIFF").u32le(size.value_or(4 + chunks.size())).text("PAL ").text(chunks);
}

Bytes dataChunk(const QList<Rgb> &colors, std::optional<unsigned> count = {})
{
    // The chunk size covers version, count and four bytes per colour: three colours give 4 + 12 =
    // 16, and 24 bytes with the chunk header. A given count changes the announced number only, not
    // the size or the entries.
    Bytes chunk;
    chunk.text("data")
        .u32le(4 + 4 * colors.size())
        .u16le(0x0300)
        .u16le(count.value_or(colors.size()));
    for (const Rgb &color : colors)
        chunk.u8(color.red).u8(color.green).u8(color.blue).u8(0);
    return chunk;
}

// ACT.

QByteArray act(const QList<Rgb> &colors, std::optional<unsigned> count = {},
               unsigned transparent = 0xFFFF)
{
    Bytes file;
    for (const Rgb &color : colors)
        file.u8(color.red).u8(color.green).u8(color.blue);
    // Fills the table up to 256 * 3 = 768 bytes, so at most 256 colours may be passed. With a
    // count the file grows to 772 bytes; without one, the transparent index is not written.
    file.zeros(768 - file.size());
    if (count)
        file.u16be(*count).u16be(transparent);
    return file;
}

// ACO: an entry is a colour space and four values.
struct AcoEntry
{
    unsigned space;
    unsigned w, x, y, z;
    QString name;
};

Bytes acoSection(unsigned version, const QList<AcoEntry> &entries)
{
    // Four bytes of header and ten per entry, so three unnamed entries take 34 bytes. Only version
    // 2 appends a name, whose length counts the terminating 0: "Orange" is announced as 7 and
    // takes 14 bytes after the length.
    Bytes section;
    section.u16be(version).u16be(entries.size());
    for (const AcoEntry &entry : entries) {
        section.u16be(entry.space).u16be(entry.w).u16be(entry.x).u16be(entry.y).u16be(entry.z);
        if (version == 2)
            section.u32be(entry.name.size() + 1).utf16be(entry.name).u16be(0);
    }
    return section;
}

// Holds the same entries twice, first without and then with names.
QByteArray aco(const QList<AcoEntry> &entries)
{
    return Bytes().text(acoSection(1, entries)).text(acoSection(2, entries));
}

// ASE.

QByteArray ase(const QList<QByteArray> &blocks, std::optional<std::uint32_t> count = {})
{
    // Signature, two version numbers and the block count make 12 bytes, the value of AseHeader. A
    // given count may differ from the number of blocks that follow.
    Bytes file;
    file.text("ASEF").u16be(1).u16be(0).u32be(count.value_or(blocks.size()));
    for (const QByteArray &block : blocks)
        file.text(block);
    return file;
}

// Type and length take six bytes that the length does not count. A false length lets a test place
// the end of the block inside its content.
QByteArray block(unsigned type, const QByteArray &content, std::optional<std::uint32_t> length = {})
{
    return Bytes().u16be(type).u32be(length.value_or(content.size())).text(content);
}

QByteArray colorContent(const QString &name, const QByteArray &model, const QList<float> &values)
{
    Bytes content;
    // The name length includes the terminating 0. For "Orange" with three values the content is 2
    // + 14 + 4 + 12 + 2 = 34 bytes, so the whole block takes 40.
    content.u16be(name.size() + 1).utf16be(name).u16be(0).text(model);
    for (const float value : values)
        content.f32be(value);
    content.u16be(2);
    return content;
}

QByteArray colorBlock(const QString &name, const QByteArray &model, const QList<float> &values)
{
    return block(0x0001, colorContent(name, model, values));
}

QByteArray groupStart(const QString &name)
{
    return block(0xC001, Bytes().u16be(name.size() + 1).utf16be(name).u16be(0));
}

QByteArray groupEnd()
{
    return block(0xC002, {});
}

constexpr qsizetype AseHeader = 12;
// Offset of the first value of a colour block named `name` from the block's start.
qsizetype aseValuesOffset(const QString &name)
{
    // Adds the block header, the name length, the name with its terminator and the four-letter
    // model. For a name of one letter that is 6 + 2 + 4 + 4 = 16.
    return 6 + 2 + 2 * (name.size() + 1) + 4;
}

} // namespace

// Needed to keep an Expect in a test table column.
Q_DECLARE_METATYPE(Expect)

class PaletteImportBinaryTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadRiffPalettes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Expect>("expect");
        const QList<Rgb> three{{255, 136, 0}, {0, 0, 0}, {18, 52, 86}};
        const QStringList threeHex{"#ff8800", "#000000", "#123456"};
        const QByteArray data = dataChunk(three);
        // Three bytes of content and one pad byte that the size leaves out: 12 bytes in all. A
        // reader that forgot the pad would look for the next chunk one byte early.
        const QByteArray odd = Bytes().text("offl").u32le(3).text("abc").u8(0);

        QTest::newRow("three colours") << riff(data) << readAs(threeHex);
        QTest::newRow("flags ignored")
            << riff(Bytes().text("data").u32le(8).u16le(0x0300).u16le(1).u8(1).u8(2).u8(3).u8(0x04))
            << readAs({"#010203"});
        QTest::newRow("odd chunk before the data skipped with its pad byte")
            << riff(Bytes().text(odd).text(data)) << readAs(threeHex);
        QTest::newRow("chunk after the data")
            << riff(Bytes().text(data).text(odd)) << readAs(threeHex);
        // The two rows with a false RIFF size show that it does not limit the reading of chunks
        // that are really there.
        QTest::newRow("RIFF size past the end, chunks fit") << riff(data, 1000) << readAs(threeHex);
        QTest::newRow("RIFF size too small") << riff(data, 4) << readAs(threeHex);
        QTest::newRow("TooLarge") << TooLargeFile << refused("TooLarge", 0);

        QTest::newRow("empty") << QByteArray() << refused("Truncated", 0);
        QTest::newRow("wrong magic")
            << riff(data).replace(0, 4, "RIFX") << refused("BadHeader", 0, "RIFX");
        // The explicit length is needed because the literal starts with a 0 byte. In the detail
        // unprintable bytes become \xNN, and so does the backslash, which keeps the escapes
        // unambiguous.
        QTest::newRow("wrong magic, unprintable")
            << QByteArray("\x00\x01R\\", 4) << refused("BadHeader", 0, "\\x00\\x01R\\x5c");
        // Shorter than the signature, but the second byte already differs, so this is a wrong
        // header and not a cut one.
        QTest::newRow("short and wrong") << QByteArray("RX") << refused("BadHeader", 0, "RX");
        QTest::newRow("another RIFF form")
            << riff(data).replace(8, 4, "WAVE") << refused("BadHeader", 8, "WAVE");
        QTest::newRow("cut in the RIFF size")
            << QByteArray("RIFF\x10\x00", 6) << refused("Truncated", 6);
        // Here the RIFF size does matter: if the form ends where the chunks do, colours are
        // missing; if it announces more, as two rows below, the file counts as cut at 12 + 12 =
        // 24.
        QTest::newRow("no data chunk, form ended") << riff(odd) << refused("NoColors", 0);
        QTest::newRow("no data chunk, trailing bytes after the form")
            << riff(odd).append("xyz") << refused("NoColors", 0);
        QTest::newRow("no data chunk, form goes on") << riff(odd, 100) << refused("Truncated", 24);
        QTest::newRow("cut in a chunk header")
            << riff(Bytes().text(odd).text("da")) << refused("Truncated", 26);
        QTest::newRow("data chunk past the end")
            << riff(data).chopped(1) << refused("Truncated", 12 + data.size() - 1);
        // The chunk announces four colours but holds three. The chunk after it supplies enough
        // bytes for a fourth, so the reader must stop at the end of the data chunk, 12 + 24 = 36,
        // and not at the end of the file.
        QTest::newRow("count past the data chunk")
            << riff(Bytes().text(dataChunk(three, 4)).text(odd))
            << refused("Truncated", 12 + data.size());
        // The size of 2 covers the version only, so the count would have to come from the next
        // chunk. The position is the chunk's end, 12 + 8 + 2 = 22.
        QTest::newRow("data chunk shorter than its header")
            << riff(Bytes().text("data").u32le(2).u16le(0x0300).text(odd))
            << refused("Truncated", 22);
        QTest::newRow("count 0") << riff(dataChunk({}, 0)) << refused("NoColors", 0);
    }

    void shouldReadRiffPalettes()
    {
        QFETCH(QByteArray, file);
        QFETCH(Expect, expect);
        check(readRiffPalette, PaletteFormat::RiffPal, file, expect);
    }

    void shouldReadColorTables_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Expect>("expect");
        QList<Rgb> all;
        QStringList allHex;
        for (int k = 0; k < 256; ++k) {
            // Red alone differs in each entry, so a shifted or reordered table is noticed.
            all << Rgb{std::uint8_t(k), std::uint8_t(255 - k), std::uint8_t(k / 2)};
            allHex << hex(all.last());
        }

        QTest::newRow("768 bytes: 256 colours") << act(all) << readAs(allHex);
        // Index 0 is marked transparent here, yet its colour is still expected in the result.
        QTest::newRow("772 bytes: the count taken") << act(all, 3, 0) << readAs(allHex.mid(0, 3));
        QTest::newRow("772 bytes: 256, none transparent") << act(all, 256) << readAs(allHex);
        QTest::newRow("TooLarge") << TooLargeFile << refused("TooLarge", 0);

        QTest::newRow("empty") << QByteArray() << refused("Truncated", 0);
        QTest::newRow("767 bytes") << act(all).chopped(1) << refused("Truncated", 767);
        // Between 768 and 772 bytes the count and transparent index are incomplete, hence
        // Truncated. One byte past 772 fits no layout, and the next row reports it as BadHeader at
        // that byte.
        QTest::newRow("770 bytes") << act(all).append(2, '\0') << refused("Truncated", 770);
        QTest::newRow("773 bytes") << act(all, 3).append('\0') << refused("BadHeader", 772);
        // The count stands right after the table, at offset 768, and the detail gives it in
        // decimal. The accepted range is 1 to 256.
        QTest::newRow("count 0") << act(all, 0) << refused("ValueOutOfRange", 768, "0");
        QTest::newRow("count 257") << act(all, 257) << refused("ValueOutOfRange", 768, "257");
    }

    void shouldReadColorTables()
    {
        QFETCH(QByteArray, file);
        QFETCH(Expect, expect);
        check(readActPalette, PaletteFormat::Act, file, expect);
    }

    void shouldReadColorSwatches_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Expect>("expect");
        const QString palette = QStringLiteral("\U0001F3A8 Palette");
        // Values of 16 bits are scaled by 1/257 and rounded. 385 / 257 is just under 1.5 and gives
        // 1, 386 just over and gives 2; 65406 gives 254, or fe, and 32768 gives 128, or 80.
        const QList<AcoEntry> named{{0, 65535, 32768, 0, 0, "Orange"},
                                    {0, 385, 386, 65406, 0, QStringLiteral("Gr\u00fcn")},
                                    {0, 0, 0, 0, 0, palette}};
        const QStringList namedHex{"#ff8000", "#0102fe", "#000000"};
        const QStringList names{"Orange", QStringLiteral("Gr\u00fcn"), palette};
        const QByteArray first = acoSection(1, named);

        QTest::newRow("version 1 only, values rounded")
            << first << readAs(namedHex, QStringList(3, QString()));
        QTest::newRow("version 1 then 2, names from 2") << aco(named) << readAs(namedHex, names);
        QTest::newRow("version 2 alone")
            << QByteArray(acoSection(2, named)) << readAs(namedHex, names);
        // Each lone surrogate becomes one U+FFFD and the letter beside it survives, whether the
        // surrogate comes first or last.
        QTest::newRow("unpaired surrogates")
            << QByteArray(acoSection(2, {{0, 0, 0, 0, 0, QString(QChar(0xD800)) + "a"},
                                         {0, 0, 0, 0, 0, "b" + QString(QChar(0xDC00))}}))
            << readAs({"#000000", "#000000"}, {QStringLiteral("\uFFFDa"), "b\uFFFD"});
        // A length of 0 means that not even the terminating 0 follows.
        QTest::newRow("name length 0")
            << QByteArray(Bytes().u16be(2).u16be(1).u16be(0).zeros(8).u32be(0))
            << readAs({"#000000"});
        // One byte is too short to be a version number, so it is ignored. Two bytes that spell
        // version 2, as in the last row, start a second section that must then be complete.
        QTest::newRow("a byte after version 1")
            << first + QByteArray(1, '\2') << readAs(namedHex, QStringList(3, QString()));
        QTest::newRow("TooLarge") << TooLargeFile << refused("TooLarge", 0);

        QTest::newRow("empty") << QByteArray() << refused("Truncated", 0);
        QTest::newRow("cut in the header") << QByteArray("\0\1\0", 3) << refused("Truncated", 3);
        QTest::newRow("version 3")
            << QByteArray(acoSection(3, named)) << refused("BadHeader", 0, "3");
        QTest::newRow("count 0") << QByteArray(acoSection(1, {})) << refused("NoColors", 0);
        // The position is the start of the offending entry: 4 bytes of header and 10 of the first
        // entry give 14.
        QTest::newRow("HSB") << QByteArray(acoSection(1, {named[0], {1, 0, 0, 0, 0, {}}}))
                             << refused("UnsupportedColor", 14, "1");
        QTest::newRow("CMYK") << QByteArray(acoSection(1, {{2, 0, 0, 0, 0, {}}}))
                              << refused("UnsupportedColor", 4, "2");
        QTest::newRow("Lab") << QByteArray(acoSection(1, {{7, 0, 0, 0, 0, {}}}))
                             << refused("UnsupportedColor", 4, "7");
        QTest::newRow("grey") << QByteArray(acoSection(1, {{8, 0, 0, 0, 0, {}}}))
                              << refused("UnsupportedColor", 4, "8");
        // The readable first section does not rescue the file. The position skips it, then the
        // header (4), the first entry (10), its name length (4) and "Orange" with its terminator
        // (14).
        QTest::newRow("wide CMYK in version 2")
            << first + QByteArray(acoSection(2, {named[0], {9, 0, 0, 0, 0, "x"}}))
            << refused("UnsupportedColor", first.size() + 4 + 10 + 4 + 14, "9");
        QTest::newRow("cut in an entry")
            << first.chopped(1) << refused("Truncated", first.size() - 1);
        // Byte 3 is the low byte of the count, which goes from 3 to 4 while the entries stay the
        // same.
        QTest::newRow("count past the entries")
            << QByteArray(acoSection(1, named)).replace(3, 1, "\4")
            << refused("Truncated", first.size());
        // Three units are announced but one is present, so the data ends at 4 + 10 + 4 + 2 = 20.
        QTest::newRow("name length past the end")
            << QByteArray(Bytes().u16be(2).u16be(1).u16be(0).zeros(8).u32be(3).u16be('a'))
            << refused("Truncated", 20);
        QTest::newRow("version 2 cut after its version")
            << first + QByteArray("\0\2", 2) << refused("Truncated", first.size() + 2);
    }

    void shouldReadColorSwatches()
    {
        QFETCH(QByteArray, file);
        QFETCH(Expect, expect);
        check(readAcoPalette, PaletteFormat::Aco, file, expect);
    }

    void shouldReadSwatchExchangeFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Expect>("expect");
        const QString palette = QStringLiteral("\U0001F3A8 Palette");
        // Values from 0 to 1 are scaled to 255 and rounded: 0.5 gives 127.5 and so 80 in hex, and
        // the grey 0.2 gives 51, or 33, in all three channels.
        const QByteArray orange = colorBlock("Orange", "RGB ", {1.0f, 0.5f, 0.0f});
        const QByteArray grey = colorBlock(palette, "Gray", {0.2f});
        const QStringList hexes{"#ff8000", "#333333"};
        const QStringList names{"Orange", palette};

        QTest::newRow("RGB and grey") << ase({orange, grey}) << readAs(hexes, names);
        QTest::newRow("in a group")
            << ase({groupStart("Warm"), orange, grey, groupEnd()}) << readAs(hexes, names);
        // The five bytes of content can only be passed over by the block length, as their meaning
        // is unknown to the reader.
        QTest::newRow("other block types skipped")
            << ase({block(0x0003, "12345"), orange, grey}) << readAs(hexes, names);
        QTest::newRow("unnamed colour")
            << ase({block(0x0001,
                          Bytes().u16be(0).text("RGB ").f32be(0).f32be(0).f32be(1).u16be(0))})
            << readAs({"#0000ff"});
        // Reading ends with the announced number of blocks, so what follows them does not matter.
        QTest::newRow("bytes after the last block")
            << ase({orange, grey}).append("junk") << readAs(hexes, names);
        QTest::newRow("TooLarge") << TooLargeFile << refused("TooLarge", 0);

        QTest::newRow("empty") << QByteArray() << refused("Truncated", 0);
        QTest::newRow("wrong magic")
            << ase({orange}).replace(0, 4, "ASEX") << refused("BadHeader", 0, "ASEX");
        // Byte 5 is the low byte of the first version number and byte 7 that of the second; the
        // detail joins both with a dot.
        QTest::newRow("version 2.0")
            << ase({orange}).replace(5, 1, "\2") << refused("BadHeader", 4, "2.0");
        QTest::newRow("version 1.1")
            << ase({orange}).replace(7, 1, "\1") << refused("BadHeader", 4, "1.1");
        QTest::newRow("cut in the header") << ase({}).chopped(1) << refused("Truncated", 11);
        QTest::newRow("no blocks") << ase({}) << refused("NoColors", 0);
        QTest::newRow("groups alone")
            << ase({groupStart("Warm"), groupEnd()}) << refused("NoColors", 0);
        // A known model that cannot be converted is reported at the start of its block, here 12 +
        // 40 = 52. An unknown one, two rows below, is a BadEntry at the model field itself.
        QTest::newRow("CMYK") << ase({orange, colorBlock("c", "CMYK", {0, 0, 0, 0})})
                              << refused("UnsupportedColor", AseHeader + orange.size(), "CMYK");
        QTest::newRow("LAB") << ase({colorBlock("l", "LAB ", {50, 0, 0})})
                             << refused("UnsupportedColor", AseHeader, "LAB ");
        QTest::newRow("unknown model") << ase({colorBlock("u", "HS\x01V", {0, 0, 0})})
                                       << refused("BadEntry", AseHeader + 6 + 2 + 4, "HS\\x01V");
        // The position points at the value, not at the block: 12 + 16 for the first one and 4 more
        // for the second, so 32.
        QTest::newRow("RGB over 1")
            << ase({colorBlock("o", "RGB ", {0, 1.5f, 0})})
            << refused("ValueOutOfRange", AseHeader + aseValuesOffset("o") + 4, "1.5");
        QTest::newRow("RGB negative")
            << ase({colorBlock("n", "RGB ", {-0.25f, 0, 0})})
            << refused("ValueOutOfRange", AseHeader + aseValuesOffset("n"), "-0.25");
        // NaN compares false with everything, so a test for "below 0 or above 1" would let it
        // through.
        QTest::newRow("grey NaN")
            << ase({colorBlock("n", "Gray", {std::numeric_limits<float>::quiet_NaN()})})
            << refused("ValueOutOfRange", AseHeader + aseValuesOffset("n"), "nan");
        QTest::newRow("more blocks announced")
            << ase({orange, grey}, 3)
            << refused("Truncated", AseHeader + orange.size() + grey.size());
        QTest::newRow("block past the end")
            << ase({orange, grey}).chopped(1)
            << refused("Truncated", AseHeader + orange.size() + grey.size() - 1);
        // The content has 34 bytes but the block claims 20. The reader must stop at the claimed
        // end, 12 + 6 + 20 = 38, although more bytes follow.
        QTest::newRow("colour past its block length")
            << ase({block(0x0001, colorContent("Orange", "RGB ", {1, 0.5f, 0}), 20), grey})
            << refused("Truncated", AseHeader + 6 + 20);
        // Forty units are announced in a block of six bytes. The grey block behind it must not be
        // taken for the rest of the name.
        QTest::newRow("name past its block length")
            << ase({block(0x0001, Bytes().u16be(40).utf16be("ab")), grey})
            << refused("Truncated", AseHeader + 6 + 6);
    }

    void shouldReadSwatchExchangeFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(Expect, expect);
        check(readAsePalette, PaletteFormat::Ase, file, expect);
    }

    // Every prefix of a good file is read or refused as Truncated, within the bytes given.
    void shouldRefuseEveryCutAsTruncated_data()
    {
        // The number is an index into the readers array of the test below, so both must keep the
        // same order.
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("file");
        QList<Rgb> colors;
        for (int k = 0; k < 256; ++k)
            colors << Rgb{std::uint8_t(k), std::uint8_t(k), std::uint8_t(k)};
        const QByteArray odd = Bytes().text("offl").u32le(3).text("abc").u8(0);

        QTest::newRow("riff") << 0
                              << riff(
                                     Bytes().text(odd).text(dataChunk(colors.mid(0, 5))).text(odd));
        // Cut to 768 bytes, this file is a full table without a count. That is one reason why the
        // test accepts prefixes that can be read.
        QTest::newRow("act") << 1 << act(colors, 20, 3);
        // The cut right after the first section leaves a complete version 1 file, which may be
        // read without names.
        QTest::newRow("aco") << 2 << aco({{0, 1, 2, 3, 0, "one"}, {0, 65535, 0, 9, 9, "two"}});
        QTest::newRow("ase") << 3
                             << ase({groupStart("g"), colorBlock("a", "RGB ", {0.1f, 0.2f, 0.3f}),
                                     colorBlock("b", "Gray", {1}), groupEnd()});
    }

    void shouldRefuseEveryCutAsTruncated()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, file);
        const ReaderFunction readers[] = {readRiffPalette, readActPalette, readAcoPalette,
                                          readAsePalette};
        // The whole file has to be readable first, otherwise refused prefixes would prove nothing.
        QVERIFY(readExactly(readers[reader], file, file.size()));
        // Starts with the empty file and stops one byte short of the whole.
        for (qsizetype length = 0; length < file.size(); ++length) {
            const ImportResult result = readExactly(readers[reader], file, length);
            if (result) {
                QVERIFY(!result.palette->colors.empty());
                // A prefix that is read must still give a usable palette: at least one colour, and
                // a name entry for each.
                QCOMPARE(result.palette->colorNames.size(), result.palette->colors.size());
                continue;
            }
            QVERIFY2(result.error.problem == ImportProblem::Truncated,
                     qPrintable(QStringLiteral("%1 bytes: %2")
                                    .arg(length)
                                    .arg(problemName(result.error.problem))));
            // The position may equal the length, which means the end of the data, but not lie
            // beyond it.
            QVERIFY(qsizetype(result.error.position) <= length);
        }
    }
};

QTEST_APPLESS_MAIN(PaletteImportBinaryTest)
#include "tst_paletteimportbinary.moc"
