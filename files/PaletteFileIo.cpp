/*
 * Connects palette reading and saving to devices and files: both readers hand ReadPaletteFile one
 * function that fetches bytes and one that asks whether to go on, and saving formats the palette
 * in memory before any file is touched.
 */
#include "PaletteFileIo.h"

#include "PaletteFile.h"
#include "SafeSave.h"

#include <QIODevice>

using namespace prismoda;

std::optional<PaletteColors> readPaletteColors(QIODevice &device, const ReadProgress &progress)
{
    const qint64 total = device.size();
    const auto read = [&device](char *buffer, std::size_t size) {
        return std::ptrdiff_t(device.read(buffer, qint64(size)));
    };
    // An empty progress counts as true, since calling an empty std::function would throw.
    return ReadPaletteFile(
        read, [&](std::uint64_t done) { return !progress || progress(qint64(done), total); });
}

std::optional<PaletteColors> readPaletteFileAt(const QString &fileName, QString *whyNot,
                                               const ReadProgress &progress)
{
    // A palette file is read in constant memory, so however large it is, it is not refused.
    FileRefusal refusal;
    std::optional<ReadableFile> file = ReadableFile::open(fileName, NoSizeBound, &refusal);
    if (!file) {
        if (whyNot)
            *whyNot = refusal.reason();
        return std::nullopt;
    }
    // Taken once, so progress is told the same total throughout, even if the file grows meanwhile.
    const qint64 total = file->size();
    return ReadPaletteFile(
        [&file](char *buffer, std::size_t size) { return file->read(buffer, size); },
        [&](std::uint64_t done) { return !progress || progress(qint64(done), total); });
}

void savePaletteFileAt(const QString &fileName, const Palette &palette)
{
    replaceFileSafely(fileName, formatPaletteFile(palette));
}
