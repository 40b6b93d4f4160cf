/*
 * Turns palette files, device streams, clipboard text and dropped files into an ImportedPalette,
 * and a Palette into bytes or a file. The import functions first gather bytes and hold them to
 * MaxImportBytes, then pass them to the format readers; on failure they return nullopt and put a
 * translated sentence in whyNot. A drop gets a DroppedFile instead, which says whether to open,
 * import or refuse. Both paths word a refusal with importErrorText, so the same fault reads the
 * same everywhere. Export builds all its bytes in memory before the target file is replaced.
 * Nothing is kept between calls.
 */
#include "PaletteTransfer.h"

#include "FileRead.h"
#include "PaletteClipboard.h"
#include "PaletteFile.h"
#include "PaletteMapping.h"
#include "SafeSave.h"
#include "SaveError.h"
#include "SlotName.h"
#include "SwatchStrip.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <climits>
#include <string>

using namespace prismoda;

namespace {

// Looks up a text held as a plain pointer. The lookup finds a translation only if the literal was
// marked for the same "PaletteTransfer" context, as QT_TRANSLATE_NOOP does below; otherwise Qt
// returns the source text unchanged.
QString translated(const char *text)
{
    return QCoreApplication::translate("PaletteTransfer", text);
}

// The sentences of one problem at a place: with a file name (%1 the format, %2 the file, %3
// the place, %4 the detail) and without (%1 the format, %2 the place, %3 the detail), each
// with and without the detail.
struct PlacedSentences
{
    // The two sentences with a detail must be both set or both null, since importErrorText tests
    // only the one without a file name before it uses either.
    const char *fileDetail;
    const char *file;
    const char *detail;
    const char *plain;
};

// Gives untranslated literals, so that only the one sentence chosen later is looked up. With lines
// true the place is worded as a line number, for text formats; otherwise as a byte offset. Whole
// sentences are kept for each case rather than joined from parts, so a translation can order its
// words and placeholders freely.
PlacedSentences placedSentences(ImportProblem problem, bool lines)
{
    switch (problem) {
    case ImportProblem::BadHeader:
        if (lines)
            return {QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3, \"%4\", is not "
                                      "the header the format begins with."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3 is not the header "
                                      "the format begins with."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2, \"%3\", is not the "
                                      "header the format begins with."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2 is not the header the "
                                      "format begins with.")};
        return {QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 \"%2\" cannot be imported: at byte %3, \"%4\" is not the "
                                  "header the format begins with."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 \"%2\" cannot be imported: at byte %3 it lacks the "
                                  "header the format begins with."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 cannot be imported: at byte %2, \"%3\" is not the header "
                                  "the format begins with."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 cannot be imported: at byte %2 it lacks the header the "
                                  "format begins with.")};
    // A file that ends too early has nothing at its end to quote, so both detail sentences are
    // null and importErrorText falls back to the plain ones even if the error carries a detail.
    case ImportProblem::Truncated:
        if (lines)
            return {nullptr,
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: it ends at line %3, "
                                      "before all that its header announces."),
                    nullptr,
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: it ends at line %2, before all "
                                      "that its header announces.")};
        return {nullptr,
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 \"%2\" cannot be imported: it ends at byte %3, before "
                                  "all that its header announces."),
                nullptr,
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 cannot be imported: it ends at byte %2, before all that "
                                  "its header announces.")};
    case ImportProblem::ValueOutOfRange:
        if (lines)
            return {QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3, \"%4\", holds a "
                                      "value outside what the format allows."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3 holds a value "
                                      "outside what the format allows."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2, \"%3\", holds a value "
                                      "outside what the format allows."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2 holds a value outside "
                                      "what the format allows.")};
        return {QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 \"%2\" cannot be imported: the value at byte %3, \"%4\", "
                                  "is outside what the format allows."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 \"%2\" cannot be imported: the value at byte %3 is "
                                  "outside what the format allows."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 cannot be imported: the value at byte %2, \"%3\", is "
                                  "outside what the format allows."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 cannot be imported: the value at byte %2 is outside "
                                  "what the format allows.")};
    // Here the detail is the name of a colour model, not the text of the faulty line as in the
    // neighbouring cases.
    case ImportProblem::UnsupportedColor:
        if (lines)
            return {QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3 holds a colour in "
                                      "the colour model \"%4\", which Import does not read."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3 holds a colour in "
                                      "a colour model that Import does not read."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2 holds a colour in the "
                                      "colour model \"%3\", which Import does not read."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2 holds a colour in a "
                                      "colour model that Import does not read.")};
        return {QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 \"%2\" cannot be imported: the colour at byte %3 is in "
                                  "the colour model \"%4\", which Import does not read."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 \"%2\" cannot be imported: the colour at byte %3 is in a "
                                  "colour model that Import does not read."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 cannot be imported: the colour at byte %2 is in the "
                                  "colour model \"%3\", which Import does not read."),
                QT_TRANSLATE_NOOP("PaletteTransfer",
                                  "The %1 cannot be imported: the colour at byte %2 is in a colour "
                                  "model that Import does not read.")};
    case ImportProblem::BadEntry:
    // Shares the wording of BadEntry so that every value returns a set of sentences. TooLarge,
    // NotRecognised and NoColors do not get here, as importErrorText answers them first; a newly
    // added problem would read as a bad entry until it has a case of its own.
    default:
        if (lines)
            return {QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3, \"%4\", is not a "
                                      "colour."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 \"%2\" cannot be imported: line %3 is not a colour."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2, \"%3\", is not a "
                                      "colour."),
                    QT_TRANSLATE_NOOP("PaletteTransfer",
                                      "The %1 cannot be imported: line %2 is not a colour.")};
        return {
            QT_TRANSLATE_NOOP("PaletteTransfer",
                              "The %1 \"%2\" cannot be imported: the entry at byte %3, \"%4\", "
                              "cannot be read."),
            QT_TRANSLATE_NOOP("PaletteTransfer",
                              "The %1 \"%2\" cannot be imported: the entry at byte %3 cannot be "
                              "read."),
            QT_TRANSLATE_NOOP("PaletteTransfer",
                              "The %1 cannot be imported: the entry at byte %2, \"%3\", cannot "
                              "be read."),
            QT_TRANSLATE_NOOP("PaletteTransfer",
                              "The %1 cannot be imported: the entry at byte %2 cannot be "
                              "read.")};
    }
}

// For messages only: on Windows "C:/art/warm.gpl" is shown with backslashes. Opening the file and
// finding its extension use the name as it was given.
QString shownFileName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// The limit in the sentence is formatted from MaxImportBytes, so the message follows the constant
// when that changes. An empty name, as for the clipboard, picks the sentence that mentions no
// file.
QString tooLargeText(const QString &fileName)
{
    const QString limit = QLocale().formattedDataSize(qint64(MaxImportBytes));
    if (fileName.isEmpty())
        return QCoreApplication::translate("PaletteTransfer",
                                           "The palette cannot be imported: it is larger than %1.")
            .arg(limit);
    return QCoreApplication::translate("PaletteTransfer",
                                       "The file \"%1\" cannot be imported: it is larger than %2.")
        .arg(shownFileName(fileName), limit);
}

// Lets whyNot be null: the import functions hand the caller's pointer on unchecked, and this is
// where it is tested before the write.
QString failure(QString *whyNot, const QString &reason)
{
    if (whyNot)
        *whyNot = reason;
    return reason;
}

// The common last step of the import functions. The error is read only when the result failed, and
// whyNot is left untouched on success, so a caller must judge by the returned optional and not by
// whether whyNot is empty.
std::optional<ImportedPalette> imported(const ImportResult &result, const QString &fileName,
                                        QString *whyNot)
{
    if (result)
        return result.palette;
    failure(whyNot, importErrorText(result.error, fileName));
    return std::nullopt;
}

// Takes what follows the last dot, without the dot and in the case it was written: "warm.v2.gpl"
// gives "gpl". A name without a dot, or an empty name, gives an empty string.
std::string extensionOf(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toStdString();
}

// Enough of a file's start for the headers that detection looks for.
constexpr std::size_t DroppedHeadBytes = 64 * 1024;

// The bytes of a regular file for Import, read as Open reads a file and refused when larger
// than Import takes; nullopt with the reason in whyNot (a whole sentence) otherwise.
std::optional<std::string> readImportedFile(const QString &fileName, QString *whyNot)
{
    // Filled in by readFileAt when it gives no bytes; its cause chooses the sentence below.
    FileRefusal refusal;
    std::optional<std::string> bytes = readFileAt(fileName, qint64(MaxImportBytes), &refusal);
    if (bytes)
        return bytes;
    // The sentences differ in how they take the reason: for a file that is not regular it follows
    // as a sentence of its own, while a system failure or a cancelled read puts it after a colon
    // and adds the full stop. A file that is too large gets the same words as an oversized device
    // or clipboard text.
    switch (refusal.cause) {
    case FileRefusal::Cause::NotRegular:
        failure(whyNot, QCoreApplication::translate("PaletteTransfer",
                                                    "The file \"%1\" cannot be imported. %2")
                            .arg(shownFileName(fileName), refusal.reason()));
        break;
    case FileRefusal::Cause::TooLarge:
        failure(whyNot, tooLargeText(fileName));
        break;
    case FileRefusal::Cause::System:
    case FileRefusal::Cause::Cancelled:
        failure(whyNot, QCoreApplication::translate("PaletteTransfer",
                                                    "The file \"%1\" cannot be imported: %2.")
                            .arg(shownFileName(fileName), refusal.reason()));
        break;
    }
    return std::nullopt;
}

// The strip: 23 swatches in slot order, a gap between the backgrounds, the spectrum and the
// traces.
constexpr int SwatchWidth = 24;
constexpr int SwatchHeight = 48;
constexpr int GroupGap = 8;

// Draws the picture that PNG export writes, with a fixed size that depends only on the number of
// slots.
QImage swatchStrip(const Palette &palette)
{
    // With 23 slots the width is 23 * 24 + 2 * 8 = 568 pixels, by 48 high. The two gaps counted
    // here separate three groups, so the width must change along with the number of groups or the
    // GroupGap passed to the painting below.
    QImage image(SlotCount * SwatchWidth + 2 * GroupGap, SwatchHeight, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without this fill the gaps between the groups could show
    // random colours instead of being transparent.
    image.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which ends the painting, before the image is
        // returned.
        QPainter painter(&image);
        paintSwatchStrip(painter, image.rect(), slotGroupColors(palette.colors()), GroupGap);
    }
    return image;
}

// Encodes into memory rather than straight to a file, so a failed encoding throws SaveError before
// exportPaletteFile has touched the target.
QByteArray pngBytes(const QImage &image, const QString &paletteName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The text has to be set before write(), which puts it into the PNG as it encodes. An unnamed
    // palette gets no Title entry at all.
    if (!paletteName.isEmpty())
        writer.setText(QStringLiteral("Title"), paletteName);
    if (!writer.write(image))
        throw SaveError(
            QCoreApplication::translate("PaletteTransfer", "The swatch strip cannot be made: %1.")
                .arg(writer.errorString())
                .toStdString());
    return bytes;
}

} // namespace

// Looks the name up in the "PaletteTransfer" context, unlike the phrases of importedFormatsText,
// which are looked up under "FormatList". A name in the table of formats must be marked for the
// matching context to be translated.
QString paletteFormatText(PaletteFormat format)
{
    return translated(formatRow(format).displayName);
}

// A format appears only if its row is both imported and has a phrase in listedAs; a row without a
// phrase can still be imported but goes unmentioned.
QString importedFormatsText()
{
    QStringList phrases;
    for (const FormatRow &row : formatTable()) {
        if (row.imported && row.listedAs)
            phrases << QCoreApplication::translate("FormatList", row.listedAs);
    }
    // Joined with "or", as any one of them is read, so not by the locale's list, which says
    // "and".
    QString list = phrases.value(0);
    // Three phrases A, B and C grow as "A", then "A, B" at i = 1, as 2 < 3, then "A, B or C" at i
    // = 2. Two phrases give "A or B", one stands alone, and with none the list stays empty.
    for (qsizetype i = 1; i < phrases.size(); ++i) {
        list = i + 1 < phrases.size()
                   //: Joins a format to those before it in a list that goes on.
                   ? QCoreApplication::translate("FormatList", "%1, %2").arg(list, phrases[i])
                   //: Joins the last format to those before it.
                   : QCoreApplication::translate("FormatList", "%1 or %2").arg(list, phrases[i]);
    }
    return list;
}

// Answers first the problems that have no place in the file, then fills one of the four sentences
// of placedSentences, chosen by whether there is a file name and whether there is a detail to
// quote.
QString importErrorText(const ImportError &error, const QString &fileName)
{
    const QString shownName = shownFileName(fileName);
    const bool named = !fileName.isEmpty();
    const QString format = paletteFormatText(error.format);
    switch (error.problem) {
    case ImportProblem::TooLarge:
        return tooLargeText(fileName);
    // The format is left out of the sentence because none was found; error.format would name
    // nothing useful here.
    case ImportProblem::NotRecognised:
        if (named)
            return QCoreApplication::translate(
                       "PaletteTransfer",
                       "The file \"%1\" cannot be imported: it is in none of the formats "
                       "Import reads.")
                .arg(shownName);
        return QCoreApplication::translate(
            "PaletteTransfer",
            "The palette cannot be imported: it is in none of the formats Import "
            "reads.");
    case ImportProblem::NoColors:
        if (named)
            return QCoreApplication::translate(
                       "PaletteTransfer", "The %1 \"%2\" cannot be imported: it holds no colour.")
                .arg(format, shownName);
        return QCoreApplication::translate("PaletteTransfer",
                                           "The %1 cannot be imported: it holds no colour.")
            .arg(format);
    default:
        break;
    }
    const PlacedSentences sentences = placedSentences(error.problem, isTextFormat(error.format));
    const QString place = QLocale().toString(qulonglong(error.position));
    const QString detail = quotedStart(QString::fromUtf8(error.detail));
    // Needs both something to quote and a sentence with room for it; a truncated file has no such
    // sentence, and translating its null pointer must be avoided.
    const bool withDetail = !detail.isEmpty() && sentences.detail;
    // All values go into one arg() call, which replaces the placeholders in a single pass. With
    // chained calls, a file named "a%3.gpl" would have the %3 in its own name replaced by the
    // place.
    if (named && withDetail)
        return translated(sentences.fileDetail).arg(format, shownName, place, detail);
    if (named)
        return translated(sentences.file).arg(format, shownName, place);
    if (withDetail)
        return translated(sentences.detail).arg(format, place, detail);
    return translated(sentences.plain).arg(format, place);
}

// The extension goes along with the bytes as a hint for telling the format; a failed read has
// already filled whyNot.
std::optional<ImportedPalette> importPaletteFile(const QString &fileName, QString *whyNot)
{
    const std::optional<std::string> bytes = readImportedFile(fileName, whyNot);
    if (!bytes)
        return std::nullopt;
    return imported(importPalette(*bytes, extensionOf(fileName)), fileName, whyNot);
}

// Reads until the end or the limit, without asking the device for its size, which a pipe cannot
// tell. It blocks while a sequential device has no data yet but may still deliver some.
std::optional<ImportedPalette> importPaletteDevice(QIODevice &device, const QString &sourceName,
                                                   QString *whyNot)
{
    // One byte over the bound is enough to tell an input of exactly MaxImportBytes, which is
    // accepted, from a longer one, and it stops an endless stream from being read on.
    constexpr qint64 Limit = qint64(MaxImportBytes) + 1;
    std::string bytes(std::size_t(Limit), '\0');
    qint64 done = 0;
    while (done < Limit) {
        const qint64 count = device.read(bytes.data() + done, Limit - done);
        // An error drops the bytes read so far, so that the start of a palette is not imported as
        // if it were the whole.
        if (count < 0) {
            const QString reason = device.errorString();
            if (sourceName.isEmpty())
                failure(whyNot, QCoreApplication::translate("PaletteTransfer",
                                                            "The palette cannot be read: %1.")
                                    .arg(reason));
            else
                failure(whyNot, QCoreApplication::translate(
                                    "PaletteTransfer", "The file \"%1\" cannot be imported: %2.")
                                    .arg(shownFileName(sourceName), reason));
            return std::nullopt;
        }
        // A file gives 0 at its end; a pipe or a socket may give 0 before more comes.
        if (count == 0 && !device.waitForReadyRead(-1))
            break;
        done += count;
    }
    // Cuts off the unused zero bytes of the buffer, which the format readers would otherwise take
    // as content. It must come before the size test, since the buffer starts out one byte over the
    // bound.
    bytes.resize(std::size_t(done));
    if (bytes.size() > MaxImportBytes) {
        failure(whyNot, tooLargeText(sourceName));
        return std::nullopt;
    }
    return imported(importPalette(bytes, extensionOf(sourceName)), sourceName, whyNot);
}

std::optional<ImportedPalette> importPaletteText(const QString &text, QString *whyNot)
{
    const QByteArray utf8 = text.toUtf8();
    // The bound counts UTF-8 bytes, not characters: an "é" counts as two. The same measure thus
    // holds for the clipboard as for a file.
    if (std::size_t(utf8.size()) > MaxImportBytes) {
        failure(whyNot, tooLargeText({}));
        return std::nullopt;
    }
    // Only a view into utf8, which must stay alive and unchanged until the import below has
    // returned.
    const std::string_view bytes(utf8.constData(), std::size_t(utf8.size()));
    // Detection settles the text formats; text that looks like a binary header, or like
    // nothing, is read as a colour list, whose refusal names the line that is no colour.
    const std::optional<PaletteFormat> format = detectPaletteFormat(bytes);
    if (format && isTextFormat(*format))
        return imported(importPalette(bytes), {}, whyNot);
    return imported(readColorList(bytes), {}, whyNot);
}

// Starts from the default answer Open and changes it only once the content or the extension shows
// a palette that a drop imports. Returning early therefore leaves the file to be opened as the
// program's own.
DroppedFile readDroppedFile(const QString &fileName)
{
    DroppedFile dropped;
    // Opened without a bound, since of a file too large to import its start is enough to tell
    // a palette of another format.
    std::optional<ReadableFile> file = ReadableFile::open(fileName, NoSizeBound);
    // A file that cannot be opened, or read below, is not refused here: it stays with Open, whose
    // own reading then reports the trouble.
    if (!file)
        return dropped;
    // Uses the size at the time of opening. A large file has only its first 64 KiB read, while any
    // other gets a buffer for the whole.
    const bool large = file->size() > qint64(MaxImportBytes);
    // One byte more than Import takes, to see a file that grew after it was opened.
    std::string bytes(large ? DroppedHeadBytes : MaxImportBytes + 1, '\0');
    const std::ptrdiff_t count = file->read(bytes.data(), bytes.size());
    if (count < 0)
        return dropped;
    bytes.resize(std::size_t(count));
    const std::string extension = extensionOf(fileName);
    // The extension counts as well as the content, so a damaged file named as a palette is still
    // refused with Import's message instead of being opened.
    if (!importsWhenDropped(detectPaletteFormat(bytes, extension), extension)) {
        // The colours are passed on only when bytes holds the complete file. A large file was read
        // only at its start, and one that grew past the bound was cut off, so parsing either would
        // judge a fragment.
        if (!large && bytes.size() <= MaxImportBytes)
            dropped.colors = parsePaletteText(bytes);
        return dropped;
    }
    // Tested only after the file is known to be one a drop imports: a large file of another kind
    // is left to Open and not refused as too large a palette. The second test catches a file that
    // grew after its size was taken.
    if (large || bytes.size() > MaxImportBytes) {
        dropped.action = DroppedFile::Action::Refuse;
        dropped.refusal = tooLargeText(fileName);
        return dropped;
    }
    if (const ImportResult result = importPalette(bytes, extension)) {
        dropped.action = DroppedFile::Action::Import;
        dropped.palette = result.palette;
    } else {
        dropped.action = DroppedFile::Action::Refuse;
        dropped.refusal = importErrorText(result.error, fileName);
    }
    return dropped;
}

// The order of the tests matters: zero and negative counts leave first, so the later cast to
// std::size_t cannot turn a negative count into a huge one.
QString unmappableCountText(qsizetype count)
{
    const QLocale locale;
    if (count <= 0)
        return QCoreApplication::translate(
                   "PaletteTransfer",
                   "The palette holds no colour; at least %1 are needed to fill the "
                   "slots.")
            .arg(locale.toString(qulonglong(MinMappedColors)));
    // Covers every count below the minimum together with the test above only as long as
    // MinMappedColors is 2; a higher minimum would need a sentence for the counts in between.
    if (count == 1)
        return QCoreApplication::translate(
                   "PaletteTransfer",
                   "The palette holds only one colour; at least %1 are needed to fill "
                   "the slots.")
            .arg(locale.toString(qulonglong(MinMappedColors)));
    if (std::size_t(count) > MaxMappedColors) {
        // Worked out first: lupdate hangs on a count argument with a comma in parentheses.
        const int shownCount = int(qMin(count, qsizetype(INT_MAX)));
        return QCoreApplication::translate(
                   "PaletteTransfer",
                   "The palette holds %Ln colours; at most %1 can be placed on the slots.", nullptr,
                   shownCount)
            .arg(locale.toString(qulonglong(MaxMappedColors)));
    }
    // Empty means that the count can be mapped; callers can test for that instead of comparing
    // with the bounds themselves.
    return {};
}

QByteArray exportPaletteBytes(const Palette &palette, ExportFormat format,
                              const QString &paletteName)
{
    // A format whose row has a writer is exported through it; one without falls through to the PNG
    // strip. A new format that is not a picture therefore needs a writer in its row.
    if (const auto write = formatRow(format).write) {
        SlotNames names;
        // Slots count from 1 but the array from 0: slot 1 goes to names[0] and slot 23 to
        // names[22].
        for (int slot = 1; slot <= SlotCount; ++slot)
            names[std::size_t(slot - 1)] = slotName(slot).toStdString();
        return QByteArray::fromStdString(write(palette, paletteName.toStdString(), names));
    }
    return pngBytes(swatchStrip(palette), paletteName);
}

void exportPaletteFile(const QString &fileName, const Palette &palette, ExportFormat format)
{
    // The palette is named after the file without its last extension only: "warm.v2.gpl" gives
    // "warm.v2".
    const QByteArray bytes =
        exportPaletteBytes(palette, format, QFileInfo(fileName).completeBaseName());
    // Comes last, when all bytes exist, so an export that throws while making them leaves an
    // existing file as it was. The view borrows from bytes, which lives until the call is over.
    replaceFileSafely(fileName, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
