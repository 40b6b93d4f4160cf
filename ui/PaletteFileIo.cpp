#include "PaletteFileIo.h"

#include "PaletteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <array>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Why a file of this type is not read; empty for a regular file.
QString notRegularReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is not a regular file but a FIFO.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is not a regular file but a device.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is not a regular file but a socket.");
    return QStringLiteral("It is not a regular file.");
}

} // namespace

std::optional<PaletteColors>
readPaletteFileAt(const QString &fileName, const std::function<void()> &onOpened, QString *whyNot)
{
    const auto refuse = [whyNot](const QString &reason) {
        if (whyNot)
            *whyNot = reason;
        return std::nullopt;
    };
    const QByteArray path = QFile::encodeName(fileName);

    // Looked at first so that a device is not even opened: opening some has side effects.
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return refuse(qt_error_string(errno));
    if (const QString reason = notRegularReason(status.st_mode); !reason.isEmpty())
        return refuse(reason);

    // Non-blocking, so that a FIFO put in the file's place meanwhile cannot hang the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refuse(qt_error_string(errno));
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &status) != 0)
        return refuse(qt_error_string(errno));
    if (const QString reason = notRegularReason(status.st_mode); !reason.isEmpty())
        return refuse(reason);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(qt_error_string(errno));

    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return refuse(file.errorString());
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
