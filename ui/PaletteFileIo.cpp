#include "PaletteFileIo.h"

#include "PaletteFile.h"
#include "SafeSave.h"

#include <QFile>
#include <QFileInfo>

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

void savePaletteFileAt(const QString &fileName, const Palette &palette,
                       const std::function<void()> &onCreated)
{
    replaceFileSafely(fileName, formatPaletteFile(palette), onCreated);
}
