// Import and export between the palette and other colour tools' files: round trips through
// every format that holds colours, the swatch strip, the refusals and their messages, what a
// drop imports.

#include "FileBytes.h"
#include "PaletteFileIo.h"
#include "PaletteTestSupport.h"
#include "PaletteTransfer.h"
#include "SaveError.h"
#include "SaveTestSupport.h"
#include "ScratchMount.h"
#include "SlotName.h"
#include "TemporaryHome.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace prismoda;

namespace {

QByteArray encoded(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

QByteArray bigEndian16(unsigned value)
{
    return QByteArray(1, char(value >> 8 & 0xFF)) + char(value & 0xFF);
}

QByteArray bigEndian32(quint32 value)
{
    return bigEndian16(value >> 16) + bigEndian16(value & 0xFFFF);
}

QByteArray littleEndian16(unsigned value)
{
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8 & 0xFF);
}

QByteArray littleEndian32(quint32 value)
{
    return littleEndian16(value & 0xFFFF) + littleEndian16(value >> 16);
}

// A RIFF palette of three colours whose data chunk claims more bytes than the file holds.
QByteArray truncatedRiff()
{
    QByteArray data = "data" + littleEndian32(4 + 4 * 3) + littleEndian16(0x0300) +
                      littleEndian16(3) + QByteArray("\xff\0\0\0\0\xff\0\0", 8);
    return "RIFF" + littleEndian32(quint32(4 + data.size() + 4)) + "PAL " + data;
}

QByteArray rgbRiff()
{
    QByteArray data = "data" + littleEndian32(4 + 4 * 2) + littleEndian16(0x0300) +
                      littleEndian16(2) + QByteArray("\xff\0\0\0\0\xff\0\0", 8);
    return "RIFF" + littleEndian32(quint32(4 + data.size())) + "PAL " + data;
}

// An Adobe colour table with a count that no table has.
QByteArray actWithCount(unsigned count)
{
    return QByteArray(768, '\x40') + bigEndian16(count) + bigEndian16(0xFFFF);
}

// Version 1 colour swatches, each entry a colour space and four values.
QByteArray aco(const QList<unsigned> &spaces)
{
    QByteArray file = bigEndian16(1) + bigEndian16(unsigned(spaces.size()));
    for (const unsigned space : spaces)
        file += bigEndian16(space) + bigEndian16(0xFFFF) + bigEndian16(0) + bigEndian16(0) +
                bigEndian16(0);
    return file;
}

// A swatch exchange file of one colour named "a" in the model given (4 bytes).
QByteArray ase(const QByteArray &model, int values)
{
    QByteArray content = bigEndian16(2) + bigEndian16('a') + bigEndian16(0) + model;
    for (int i = 0; i < values; ++i)
        content += bigEndian32(0x3F000000); // 0.5f
    content += bigEndian16(2);
    return "ASEF" + bigEndian16(1) + bigEndian16(0) + bigEndian32(1) + bigEndian16(0x0001) +
           bigEndian32(quint32(content.size())) + content;
}

QList<Rgb> colorsOf(const ImportedPalette &palette)
{
    return QList<Rgb>(palette.colors.begin(), palette.colors.end());
}

QList<Rgb> colorsOf(const Palette &palette)
{
    const PaletteColors colors = palette.colors();
    return QList<Rgb>(colors.begin(), colors.end());
}

// The swatch strip's layout: 24 by 48 pixels a slot, 8 between the groups.
int swatchLeft(int slot)
{
    const int gaps = slot >= 19 ? 2 : slot >= 3 ? 1 : 0;
    return (slot - 1) * 24 + gaps * 8;
}

} // namespace

Q_DECLARE_METATYPE(ImportError)
Q_DECLARE_METATYPE(ExportFormat)
Q_DECLARE_METATYPE(PaletteFormat)
Q_DECLARE_METATYPE(DroppedFile::Action)

class PaletteTransferTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_temporary;

    QString path(const QString &name) const { return m_temporary->filePath(name); }

private slots:
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
        QCOMPARE(::chmod(encoded(m_temporary->path()).constData(), 0755), 0);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void roundTripGivesTheSameColours_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<PaletteFormat>("readAs");
        QTest::newRow("own file") << ExportFormat::PaletteFile << PaletteFormat::PaletteFile;
        QTest::newRow("GIMP palette") << ExportFormat::Gimp << PaletteFormat::Gimp;
        QTest::newRow("CSS") << ExportFormat::Css << PaletteFormat::ColorList;
        QTest::newRow("hex list") << ExportFormat::HexList << PaletteFormat::ColorList;
    }

    void roundTripGivesTheSameColours()
    {
        QFETCH(ExportFormat, format);
        QFETCH(PaletteFormat, readAs);
        const Palette palette = distinctPalette();
        const QString fileName = path("round." + QString::fromUtf8(exportExtension(format)));

        exportPaletteFile(fileName, palette, format);
        QString whyNot;
        const std::optional<ImportedPalette> fromFile = importPaletteFile(fileName, &whyNot);
        QVERIFY2(fromFile, qPrintable(whyNot));
        QCOMPARE(fromFile->format, readAs);
        QCOMPARE(colorsOf(*fromFile), colorsOf(palette));
        if (format == ExportFormat::Gimp) {
            QCOMPARE(fromFile->name, std::string("round"));
            QCOMPARE(fromFile->colorNames.size(), std::size_t(SlotCount));
            for (int slot = 1; slot <= SlotCount; ++slot)
                QCOMPARE(QString::fromStdString(fromFile->colorNames[std::size_t(slot - 1)]),
                         slotName(slot));
        }

        // The same bytes pasted as text, and read from a device.
        const QByteArray bytes = exportPaletteBytes(palette, format, QStringLiteral("round"));
        QCOMPARE(fileBytes(fileName), bytes);
        const std::optional<ImportedPalette> fromText =
            importPaletteText(QString::fromUtf8(bytes), &whyNot);
        QVERIFY2(fromText, qPrintable(whyNot));
        QCOMPARE(colorsOf(*fromText), colorsOf(palette));
        QBuffer device;
        device.setData(bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const std::optional<ImportedPalette> fromDevice =
            importPaletteDevice(device, QString(), &whyNot);
        QVERIFY2(fromDevice, qPrintable(whyNot));
        QCOMPARE(colorsOf(*fromDevice), colorsOf(palette));
    }

    void pngStripShowsEverySlotInOrder()
    {
        const Palette palette = distinctPalette();
        const QByteArray bytes = exportPaletteBytes(palette, ExportFormat::Png, "strip");
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(23 * 24 + 2 * 8, 48));
        for (int slot = 1; slot <= SlotCount; ++slot) {
            const Rgb color = palette.SlotColor(slot);
            const QRgb expected = qRgb(color.red, color.green, color.blue);
            for (const QPoint corner : {QPoint(0, 0), QPoint(23, 47), QPoint(12, 24)}) {
                const QPoint at = corner + QPoint(swatchLeft(slot), 0);
                QVERIFY2(image.pixel(at) == expected,
                         qPrintable(QStringLiteral("slot %1 at %2,%3: %4")
                                        .arg(slot)
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(image.pixel(at), 8, 16)));
            }
        }
        // The gaps between the groups are see-through.
        for (const int x : {2 * 24, 2 * 24 + 7, swatchLeft(19) - 1})
            QCOMPARE(qAlpha(image.pixel(x, 20)), 0);

        const QString fileName = path("strip.png");
        exportPaletteFile(fileName, palette, ExportFormat::Png);
        QCOMPARE(QImage(fileName, "PNG").pixel(swatchLeft(7) + 3, 3),
                 image.pixel(swatchLeft(7) + 3, 3));
    }

    void refusalsNameTheFileTheFormatAndThePlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("GIMP, a line that is no colour")
            << "warm.gpl" << QByteArray("GIMP Palette\nName: warm\n#\n255 0 0 red\n12 34\n")
            << QStringList{"The GIMP palette \"", "warm.gpl\" cannot be imported: line 5, "
                                                  "\"12 34\", is not a colour."};
        QTest::newRow("JASC, a value over 255")
            << "paint.pal" << QByteArray("JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 300 0\r\n")
            << QStringList{"The JASC palette \"", "paint.pal\"", "line 5"};
        QTest::newRow("RIFF, cut short")
            << "cut.pal" << truncatedRiff()
            << QStringList{"The RIFF palette \"", "cut.pal\"", "it ends at byte 32"};
        QTest::newRow("Adobe colour table, a count over 256")
            << "table.act" << actWithCount(300)
            << QStringList{"The Adobe colour table \"", "table.act\"", "byte 768", "\"300\""};
        QTest::newRow("Adobe colour swatches, CMYK")
            << "swatches.aco" << aco({0, 2})
            << QStringList{"The Adobe colour swatches \"", "swatches.aco\"", "byte 14", "\"2\""};
        QTest::newRow("Adobe swatch exchange, CMYK")
            << "exchange.ase" << ase("CMYK", 4)
            << QStringList{"The Adobe swatch exchange \"", "exchange.ase\"", "byte 12", "\"CMYK\""};
        QTest::newRow("colour list, a word")
            << "list.hex" << QByteArray("#ff0000\n#00ff00\norangey\n")
            << QStringList{"The colour list \"", "list.hex\"", "line 3", "\"orangey\""};
        QTest::newRow("nothing Import reads")
            << "noise.bin" << QByteArray("\x01\x02\x03\xff\xfe\x00\x07", 7)
            << QStringList{"noise.bin\" cannot be imported"};
        QTest::newRow("empty") << "empty.gpl" << QByteArray()
                               << QStringList{"empty.gpl\" cannot be imported"};
    }

    void refusalsNameTheFileTheFormatAndThePlace()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        const QString fileName = path(name);
        QVERIFY(writeFileBytes(fileName, bytes));

        QString whyNot;
        QVERIFY(!importPaletteFile(fileName, &whyNot));
        QVERIFY2(whyNot.contains(fileName), qPrintable(whyNot));
        for (const QString &part : expected)
            QVERIFY2(whyNot.contains(part), qPrintable(whyNot + " lacks " + part));
    }

    void refusesWhatIsNoFileItCanRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << "folder"
                                << "It is a folder, not a file.";
        QTest::newRow("FIFO") << "fifo"
                              << "It is not a regular file but a FIFO.";
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        QTest::newRow("too large") << "large"
                                   << "it is larger than 1.00 MiB";
    }

    void refusesWhatIsNoFileItCanRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QString fileName = path("palette.gpl");
        if (kind == "folder")
            QVERIFY(QDir().mkpath(fileName));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(encoded(fileName).constData(), 0600), 0);
        else if (kind == "large") {
            // Sparse: its length alone must refuse it, before a byte is read.
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("GIMP Palette\n") > 0);
            QVERIFY(file.resize(qint64(MaxImportBytes) + 1));
        }

        QElapsedTimer timer;
        timer.start();
        QString whyNot;
        QVERIFY(!importPaletteFile(fileName, &whyNot));
        qInfo("refused in %lld ms", timer.elapsed());
        QVERIFY2(whyNot.startsWith("The file \"" + fileName + "\" cannot be imported"),
                 qPrintable(whyNot));
        QVERIFY2(whyNot.contains(expected), qPrintable(whyNot));
        QVERIFY(readDroppedFile(fileName).action != DroppedFile::Action::Import);
    }

    void refusesAFileItMayNotRead()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to become another user");
        const QString fileName = path("private.gpl");
        QVERIFY(writeFileBytes(fileName, "GIMP Palette\n1 2 3\n4 5 6\n"));
        QCOMPARE(::chmod(encoded(fileName).constData(), 0600), 0);

        const QByteArray report = reportFromChild(UserIdentity{OtherUser, OtherGroup, {}}, [&] {
            QString whyNot;
            return importPaletteFile(fileName, &whyNot) ? std::string("read")
                                                        : whyNot.toStdString();
        });
        QCOMPARE(QString::fromUtf8(report),
                 "The file \"" + fileName + "\" cannot be imported: Permission denied.");
    }

    void deviceIsReadNoFurtherThanTheLimit()
    {
        QByteArray bytes = "#102030\n#405060\n";
        bytes += QByteArray(qsizetype(MaxImportBytes) * 3, '\n');
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QString whyNot;
        QVERIFY(!importPaletteDevice(device, QString(), &whyNot));
        QCOMPARE(device.pos(), qint64(MaxImportBytes) + 1);
        QCOMPARE(whyNot, "The palette cannot be imported: it is larger than 1.00 MiB.");

        // Exactly at the limit, it is read.
        bytes.truncate(qsizetype(MaxImportBytes));
        QBuffer atLimit(&bytes);
        QVERIFY(atLimit.open(QIODevice::ReadOnly));
        const std::optional<ImportedPalette> read = importPaletteDevice(atLimit, {}, &whyNot);
        QVERIFY2(read, qPrintable(whyNot));
        QCOMPARE(read->colors, (std::vector<Rgb>{{0x10, 0x20, 0x30}, {0x40, 0x50, 0x60}}));
    }

    void pastedTextIsReadByTheTextReadersOnly()
    {
        QString whyNot;
        const auto gimp =
            importPaletteText("GIMP Palette\nName: Pasted\n1 2 3 one\n4 5 6\n", &whyNot);
        QVERIFY2(gimp, qPrintable(whyNot));
        QCOMPARE(gimp->format, PaletteFormat::Gimp);
        QCOMPARE(gimp->name, std::string("Pasted"));

        const auto list = importPaletteText(":root { --a: #010203; --b: rgb(4, 5, 6); }", &whyNot);
        QVERIFY2(list, qPrintable(whyNot));
        QCOMPARE(list->colors, (std::vector<Rgb>{{1, 2, 3}, {4, 5, 6}}));

        // Text that starts as a binary palette does is no palette as text.
        QVERIFY(!importPaletteText(QString::fromLatin1(rgbRiff()), &whyNot));
        QVERIFY2(whyNot.startsWith("The colour list cannot be imported: line 1"),
                 qPrintable(whyNot));

        QVERIFY(!importPaletteText(QString(qsizetype(MaxImportBytes) + 1, u' '), &whyNot));
        QCOMPARE(whyNot, "The palette cannot be imported: it is larger than 1.00 MiB.");
    }

    void errorTextsAreWholeSentences_data()
    {
        QTest::addColumn<ImportError>("error");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");

        QTest::newRow("text format, detail, file")
            << ImportError{PaletteFormat::Gimp, ImportProblem::BadEntry, 7, "12 34"} << "warm.gpl"
            << "The GIMP palette \"warm.gpl\" cannot be imported: line 7, \"12 34\", is not a "
               "colour.";
        QTest::newRow("text format, no detail, no file")
            << ImportError{PaletteFormat::JascPal, ImportProblem::Truncated, 12345, {}} << QString()
            << "The JASC palette cannot be imported: it ends at line 12,345, before all that "
               "its header announces.";
        QTest::newRow("binary format, detail, file")
            << ImportError{PaletteFormat::Ase, ImportProblem::UnsupportedColor, 24, "LAB "}
            << "x.ase"
            << "The Adobe swatch exchange \"x.ase\" cannot be imported: the colour at byte 24 "
               "is in the colour model \"LAB\", which Import does not read.";
        QTest::newRow("binary format, header")
            << ImportError{PaletteFormat::RiffPal, ImportProblem::BadHeader, 0, "RIFX"} << QString()
            << "The RIFF palette cannot be imported: at byte 0, \"RIFX\" is not the header the "
               "format begins with.";
        QTest::newRow("binary format, value")
            << ImportError{PaletteFormat::Act, ImportProblem::ValueOutOfRange, 768, "300"}
            << "t.act"
            << "The Adobe colour table \"t.act\" cannot be imported: the value at byte 768, "
               "\"300\", is outside what the format allows.";
        QTest::newRow("control characters made visible")
            << ImportError{PaletteFormat::ColorList, ImportProblem::BadEntry, 2,
                           "a\tb\x1b[31m\xe2\x80\xae"}
            << "l.txt"
            << "The colour list \"l.txt\" cannot be imported: line 2, "
               "\"a\u2409b\u241b[31m\ufffd\", "
               "is not a colour.";
        QTest::newRow("no colours")
            << ImportError{PaletteFormat::Aco, ImportProblem::NoColors, 0, {}} << "s.aco"
            << "The Adobe colour swatches \"s.aco\" cannot be imported: it holds no colour.";
        QTest::newRow("not recognised")
            << ImportError{PaletteFormat::ColorList, ImportProblem::NotRecognised, 0, {}} << "n.bin"
            << "The file \"n.bin\" cannot be imported: it is in none of the formats Import "
               "reads.";
    }

    void errorTextsAreWholeSentences()
    {
        QFETCH(ImportError, error);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        QCOMPARE(importErrorText(error, fileName), expected);
    }

    void droppedFileIsImportedWhenItsFormatIsClear_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("imported");

        const QByteArray gimp = "GIMP Palette\nName: a\n1 2 3\n4 5 6\n";
        const QByteArray table(768, '\x7f');
        const QByteArray list = "#ff0000\n#00ff00\n#0000ff\n";
        QTest::newRow("GIMP palette") << "a.gpl" << gimp << true;
        QTest::newRow("GIMP palette named .txt") << "prismoda.txt" << gimp << true;
        QTest::newRow("JASC palette")
            << "a.pal" << QByteArray("JASC-PAL\n0100\n1\n1 2 3\n") << true;
        QTest::newRow("RIFF palette") << "b.pal" << rgbRiff() << true;
        QTest::newRow("colour table .act") << "a.act" << table << true;
        QTest::newRow("colour table .ACT") << "a.ACT" << table << true;
        QTest::newRow("768 bytes named otherwise") << "a.bin" << table << false;
        QTest::newRow("colour swatches") << "a.aco" << aco({0, 0}) << true;
        QTest::newRow("swatch exchange") << "a.ase" << ase("RGB ", 3) << true;
        QTest::newRow("CSS") << "a.css" << QByteArray(":root { --a: #010203; }\n") << true;
        QTest::newRow("hex list") << "a.hex" << list << true;
        QTest::newRow("hex list named .txt") << "list.txt" << list << false;
        QTest::newRow("own palette file")
            << "prismoda.txt"
            << exportPaletteBytes(distinctPalette(), ExportFormat::PaletteFile, {}) << false;
        QTest::newRow("own palette file named .gpl")
            << "own.gpl" << exportPaletteBytes(distinctPalette(), ExportFormat::PaletteFile, {})
            << false;
        QTest::newRow("empty .gpl") << "e.gpl" << QByteArray() << false;
    }

    void droppedFileIsImportedWhenItsFormatIsClear()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, imported);
        const QString fileName = path(name);
        QVERIFY(writeFileBytes(fileName, bytes));
        QCOMPARE(readDroppedFile(fileName).action == DroppedFile::Action::Import, imported);
    }

    void droppedFileGoesThroughImportsRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<DroppedFile::Action>("action");
        // Import: the colours read; Refuse: the message, %1 the file.
        QTest::addColumn<int>("colors");
        QTest::addColumn<QString>("refusal");

        using Action = DroppedFile::Action;
        const QByteArray own = exportPaletteBytes(distinctPalette(), ExportFormat::PaletteFile, {});
        QTest::newRow("GIMP palette")
            << "a.gpl" << QByteArray("GIMP Palette\nName: a\n1 2 3\n4 5 6\n") << Action::Import << 2
            << QString();
        QTest::newRow("JASC palette") << "a.pal" << QByteArray("JASC-PAL\n0100\n1\n1 2 3\n")
                                      << Action::Import << 1 << QString();
        QTest::newRow("RIFF palette") << "b.pal" << rgbRiff() << Action::Import << 2 << QString();
        QTest::newRow("colour table")
            << "a.act" << QByteArray(768, '\x7f') << Action::Import << 256 << QString();
        QTest::newRow("colour swatches")
            << "a.aco" << aco({0, 0, 0}) << Action::Import << 3 << QString();
        QTest::newRow("swatch exchange")
            << "a.ase" << ase("RGB ", 3) << Action::Import << 1 << QString();
        QTest::newRow("CSS") << "a.css" << QByteArray(":root { --a: #010203; --b: #fff; }\n")
                             << Action::Import << 2 << QString();
        QTest::newRow("hex list") << "a.hex" << QByteArray("#ff0000\n#00ff00\n#0000ff\n")
                                  << Action::Import << 3 << QString();
        QTest::newRow("swatches of another colour space")
            << "cmyk.aco" << aco({0, 2}) << Action::Refuse << 0
            << "The Adobe colour swatches \"%1\" cannot be imported: the colour at byte 14 is in "
               "the colour model \"2\", "
               "which Import does not read.";
        QTest::newRow("swatches cut short")
            << "short.aco" << aco({0, 0}).chopped(3) << Action::Refuse << 0
            << "The file \"%1\" cannot be imported: it is in none of the formats Import reads.";
        QTest::newRow("colour table cut short")
            << "short.act" << QByteArray(700, '\x02') << Action::Refuse << 0
            << "The file \"%1\" cannot be imported: it is in none of the formats Import reads.";
        QTest::newRow("colour table with a count past its end")
            << "count.act" << actWithCount(300) << Action::Refuse << 0
            << "The Adobe colour table \"%1\" cannot be imported: the value at byte 768, \"300\", "
               "is outside what the format allows.";
        QTest::newRow("GIMP palette with a bad line")
            << "bad.gpl" << QByteArray("GIMP Palette\n1 2 3\n12 34\n") << Action::Refuse << 0
            << "The GIMP palette \"%1\" cannot be imported: line 3, \"12 34\", is not a colour.";
        QTest::newRow("own palette file")
            << "prismoda.txt" << own << Action::Open << 0 << QString();
        QTest::newRow("own palette file named .gpl")
            << "own.gpl" << own << Action::Open << 0 << QString();
        QTest::newRow("text of no format named .txt")
            << "notes.txt" << QByteArray("shopping: milk, bread\n") << Action::Open << 0
            << QString();
        QByteArray noise(4096, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << "noise.bin" << noise << Action::Open << 0 << QString();
        QTest::newRow("random bytes named .ase")
            << "noise.ase" << noise << Action::Refuse << 0
            << "The file \"%1\" cannot be imported: it is in none of the formats Import reads.";
    }

    void droppedFileGoesThroughImportsRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(DroppedFile::Action, action);
        QFETCH(int, colors);
        QFETCH(QString, refusal);
        const QString fileName = path(name);
        QVERIFY(writeFileBytes(fileName, bytes));

        const DroppedFile dropped = readDroppedFile(fileName);
        QCOMPARE(dropped.action, action);
        QCOMPARE(dropped.refusal, refusal.isEmpty() ? refusal : refusal.arg(fileName));
        QCOMPARE(dropped.palette.has_value(), action == DroppedFile::Action::Import);
        if (dropped.palette)
            QCOMPARE(int(dropped.palette->colors.size()), colors);
        // A file opened is read once: the window takes the colours as Open reads them.
        QCOMPARE(dropped.colors.has_value(), action == DroppedFile::Action::Open);
        if (dropped.colors)
            QCOMPARE(*dropped.colors, *readPaletteFileAt(fileName));
        // A refusal is the one the command line gives for the same file.
        if (action == DroppedFile::Action::Refuse) {
            QString whyNot;
            QVERIFY(!importPaletteFile(fileName, &whyNot));
            QCOMPARE(whyNot, dropped.refusal);
        }
    }

    void droppedFileTooLargeIsRefusedByItsStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("refused");
        QTest::newRow("GIMP palette") << "big.gpl" << QByteArray("GIMP Palette\n") << true;
        QTest::newRow("GIMP palette named .txt")
            << "prismoda.txt" << QByteArray("GIMP Palette\n") << true;
        QTest::newRow("swatch exchange") << "big.ase" << QByteArray("ASEF") << true;
        QTest::newRow("named .aco") << "big.aco" << QByteArray("\0\x01") << true;
        QTest::newRow("own palette file")
            << "prismoda.txt" << QByteArray("255,136,0\t// 0\n") << false;
        QTest::newRow("of no format") << "big.bin" << QByteArray("\x01\x02") << false;
    }

    void droppedFileTooLargeIsRefusedByItsStart()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QFETCH(bool, refused);
        const QString fileName = path(name);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(start), start.size());
        // The rest of the bytes of the size a palette file could have: spaces.
        QVERIFY(file.write(QByteArray(qsizetype(MaxImportBytes) * 11, ' ')) > 0);
        file.close();

        const DroppedFile dropped = readDroppedFile(fileName);
        QCOMPARE(dropped.action, refused ? DroppedFile::Action::Refuse : DroppedFile::Action::Open);
        QVERIFY(!dropped.palette);
        // The window reads a large file itself, showing its progress.
        QVERIFY(!dropped.colors);
        if (refused) {
            QString whyNot;
            QVERIFY(!importPaletteFile(fileName, &whyNot));
            QCOMPARE(dropped.refusal, whyNot);
            QVERIFY2(dropped.refusal.endsWith("cannot be imported: it is larger than 1.00 MiB."),
                     qPrintable(dropped.refusal));
        }
    }

    void countsThatCannotBeMapped_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << qsizetype(0)
                           << "The palette holds no colour; at least 2 are needed to fill the "
                              "slots.";
        QTest::newRow("1") << qsizetype(1)
                           << "The palette holds only one colour; at least 2 are needed to fill "
                              "the slots.";
        QTest::newRow("2") << qsizetype(2) << QString();
        QTest::newRow("23") << qsizetype(23) << QString();
        QTest::newRow("256") << qsizetype(256) << QString();
        QTest::newRow("257") << qsizetype(257)
                             << "The palette holds 257 colours; at most 256 can be placed on "
                                "the slots.";
        QTest::newRow("4096") << qsizetype(4096)
                              << "The palette holds 4,096 colours; at most 256 can be placed on "
                                 "the slots.";
    }

    void countsThatCannotBeMapped()
    {
        QFETCH(qsizetype, count);
        QFETCH(QString, expected);
        QCOMPARE(unmappableCountText(count), expected);
    }

    void exportOntoAReadOnlyFolderKeepsTheOldFile()
    {
        if (!privateMountsAvailable())
            QSKIP(qPrintable(privateMountsRefusal()));
        const QString folder = path("readonly");
        auto scratch = std::make_unique<ScratchFileSystem>(folder, 64);
        QVERIFY(scratch->isMounted());
        const QString fileName = folder + "/palette.gpl";
        QVERIFY(writeFileBytes(fileName, "old bytes"));
        QVERIFY(scratch->makeReadOnly());

        for (const ExportFormat format : {ExportFormat::Gimp, ExportFormat::Png}) {
            try {
                exportPaletteFile(fileName, distinctPalette(), format);
                QFAIL("exported onto a read-only file system");
            } catch (const SaveError &error) {
                const QString message = QString::fromLocal8Bit(error.what());
                QVERIFY2(message.contains(fileName), qPrintable(message));
            }
            QCOMPARE(fileBytes(fileName), QByteArray("old bytes"));
        }
    }
};

int main(int argc, char *argv[])
{
    return runWithTemporaryHome<PaletteTransferTest>(argc, argv, Mounts::Private);
}

#include "tst_palettetransfer.moc"
