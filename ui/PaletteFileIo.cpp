#include "PaletteFileIo.h"

#include "PaletteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

using namespace prismoda;

PaletteColors readPaletteColors(QIODevice &device)
{
    PaletteFileParser parser;
    std::array<char, 16 * 1024> chunk;
    while (!parser.isDone()) {
        const qint64 count = device.read(chunk.data(), qint64(chunk.size()));
        if (count <= 0)
            break; // a failed read counts as the end of the file
        parser.feed({chunk.data(), std::size_t(count)});
    }
    return parser.finish();
}

std::optional<PaletteColors>
readPaletteFileAt(const QString &fileName, const std::function<void()> &onOpened, QString *whyNot)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir()) {
        if (whyNot)
            *whyNot = QStringLiteral("It is a folder, not a file.");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (whyNot)
            *whyNot = file.errorString();
        return std::nullopt;
    }
    onOpened();
    return readPaletteColors(file);
}

namespace {

[[noreturn]] void fail(const QString &what, const QString &fileName, const QString &reason)
{
    throw SaveError(QStringLiteral("%1 \"%2\".\n%3")
                        .arg(what, QDir::toNativeSeparators(fileName), reason)
                        .toStdString());
}

} // namespace

void savePaletteFileAt(const QString &fileName, const Palette &palette,
                       const std::function<void()> &onCreated)
{
    if (QFileInfo(fileName).isDir())
        fail(QStringLiteral("Cannot save the palette as"), fileName,
             QStringLiteral("A folder of that name is in the way."));

    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    // Unbuffered, so a write that falls short shows in its own result rather than being lost
    // in a flush at commit time.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(QStringLiteral("Cannot create the file"), fileName, file.errorString());

    onCreated();

    // A short write on a full disk sets no error, so every write's length is checked.
    const bool written = WritePaletteFile(
        [&file](std::string_view bytes) {
            return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
        },
        palette);
    if (!written) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("Not all of it could be written; the disk may be full.");
        file.cancelWriting();
        fail(QStringLiteral("Cannot write the file"), fileName, reason);
    }
    if (!file.commit())
        fail(QStringLiteral("Cannot save the file"), fileName, file.errorString());
}
