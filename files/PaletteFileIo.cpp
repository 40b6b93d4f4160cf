/*
 * Connects the palette reader and formatter to files. Opening checks the path, opens it, checks
 * the descriptor again and hands it as a QFile to the device reader, which feeds ReadPaletteFile.
 * Saving formats the whole palette first and leaves the replacement to replaceFileSafely.
 */
#include "PaletteFileIo.h"

#include "FileType.h"
#include "PaletteFile.h"
#include "SafeSave.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace prismoda;

std::optional<PaletteColors> readPaletteColors(QIODevice &device, const ReadProgress &progress)
{
    const qint64 total = device.size();
    const auto read = [&device](char *buffer, std::size_t size) {
        return std::ptrdiff_t(device.read(buffer, qint64(size)));
    };
    // An empty progress function counts as leave to read on.
    return ReadPaletteFile(
        read, [&](std::uint64_t done) { return !progress || progress(qint64(done), total); });
}

std::optional<PaletteColors> readPaletteFileAt(const QString &fileName, QString *whyNot,
                                               const ReadProgress &progress)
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
    if (const QString reason = describeFileType(status.st_mode); !reason.isEmpty())
        return refuse(reason);

    // Non-blocking, so that a FIFO put in the file's place meanwhile cannot hang the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refuse(qt_error_string(errno));
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    // Checks the file that is really open, since the path may have come to name another one after
    // the first look.
    if (::fstat(fd, &status) != 0)
        return refuse(qt_error_string(errno));
    if (const QString reason = describeFileType(status.st_mode); !reason.isEmpty())
        return refuse(reason);
    // Once the type is known, the descriptor goes back to ordinary blocking reads.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(qt_error_string(errno));

    QFile file;
    // The guard above owns the descriptor; DontCloseHandle keeps QFile from closing it a second
    // time.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return refuse(file.errorString());
    return readPaletteColors(file, progress);
}

void savePaletteFileAt(const QString &fileName, const Palette &palette)
{
    replaceFileSafely(fileName, formatPaletteFile(palette));
}
