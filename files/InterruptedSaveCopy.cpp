#include "InterruptedSaveCopy.h"

#include "Descriptor.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A palette file is a few hundred bytes; anything far bigger is not the program's.
constexpr qsizetype BytesMax = 1024 * 1024;
const QByteArray NoteStart = "prismoda interrupted save\n";

// All of a regular file open as fd, when it has at most BytesMax.
std::optional<QByteArray> bytesOf(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > BytesMax)
        return std::nullopt;
    QByteArray bytes(qsizetype(status.st_size) + 1, '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::pread(fd, bytes.data() + done, std::size_t(bytes.size() - done), off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        done += count;
    }
    // One byte more than its size came: it grew meanwhile.
    if (done > status.st_size)
        return std::nullopt;
    bytes.truncate(done);
    return bytes;
}

QByteArray identity(const struct stat &file)
{
    return QByteArray::number(qulonglong(file.st_dev)) + ' ' +
           QByteArray::number(qulonglong(file.st_ino)) + '\n';
}

// Whether file is written with the first bytes of written, and the rest of old after them,
// or is written whole, cut to its length or not yet.
bool isPartlyWritten(const QByteArray &file, const QByteArray &old, const QByteArray &written)
{
    if (file == written)
        return true;
    qsizetype same = 0; // how far the file starts as the new bytes do
    while (same < file.size() && same < written.size() && file[same] == written[same])
        ++same;
    if (file.size() != old.size())
        return file.size() > old.size() && same == file.size();
    qsizetype tail = file.size(); // from where on the file ends as the old bytes do
    while (tail > 0 && file[tail - 1] == old[tail - 1])
        --tail;
    return tail <= same;
}

} // namespace

QByteArray interruptedSaveCopyName(const QByteArray &fileName)
{
    return '.' + fileName + ".prismoda-backup";
}

QByteArray interruptedSaveNoteName(const QByteArray &fileName)
{
    return '.' + fileName + ".prismoda-note";
}

QByteArray interruptedSaveNote(const struct stat &file, std::string_view written)
{
    return NoteStart + identity(file) + QByteArray(written.data(), qsizetype(written.size()));
}

bool isOwnInterruptedSave(int folder, const QByteArray &name, int file, int copy)
{
    const Descriptor noteFile(::openat(folder, interruptedSaveNoteName(name).constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (!noteFile.isValid() || ::fstat(file, &status) != 0)
        return false;
    const std::optional<QByteArray> note = bytesOf(noteFile.get());
    const QByteArray head = NoteStart + identity(status);
    if (!note || !note->startsWith(head))
        return false;
    const std::optional<QByteArray> fileBytes = bytesOf(file);
    const std::optional<QByteArray> old = bytesOf(copy);
    return fileBytes && old && isPartlyWritten(*fileBytes, *old, note->mid(head.size()));
}

std::optional<QString> interruptedSaveCopyOf(const QString &fileName)
{
    // Beside the file that a save writes: the one at the end of the links.
    const QString path = QFileInfo(fileName).canonicalFilePath();
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo file(path);
    const QString copy =
        file.absolutePath() + QLatin1Char('/') +
        QFile::decodeName(interruptedSaveCopyName(QFile::encodeName(file.fileName())));
    struct stat status;
    if (::lstat(QFile::encodeName(copy).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return copy;
}

bool restoreOwnInterruptedSave(const QString &fileName)
{
    const QString path = QFileInfo(fileName).canonicalFilePath();
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const Descriptor folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray name = QFile::encodeName(info.fileName());
    const QByteArray copyName = interruptedSaveCopyName(name);
    if (!folder.isValid())
        return false;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const Descriptor copy(::openat(folder.get(), copyName.constData(), O_RDONLY | flags));
    const Descriptor file(::openat(folder.get(), name.constData(), O_RDWR | flags));
    struct stat copyStatus, fileStatus, named;
    // A save that is still running holds the copy's lock.
    if (!copy.isValid() || !file.isValid() || ::fstat(copy.get(), &copyStatus) != 0 ||
        !S_ISREG(copyStatus.st_mode) || ::fstat(file.get(), &fileStatus) != 0 ||
        !S_ISREG(fileStatus.st_mode) || ::flock(copy.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    const std::optional<QByteArray> old = bytesOf(copy.get());
    if (!old)
        return false;
    const auto putBack = [&] {
        return writeOver(file.get(),
                         std::string_view(old->constData(), std::size_t(old->size()))) &&
               cutAndSync(file.get(), off_t(old->size()));
    };
    // A copy of the file's very bytes needs nothing put back: the save stopped before writing.
    if (bytesOf(file.get()) != old &&
        (!isOwnInterruptedSave(folder.get(), name, file.get(), copy.get()) || !putBack()))
        return false;
    if (::fstatat(folder.get(), copyName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == copyStatus.st_dev && named.st_ino == copyStatus.st_ino)
        ::unlinkat(folder.get(), copyName.constData(), 0);
    ::unlinkat(folder.get(), interruptedSaveNoteName(name).constData(), 0);
    ::fsync(folder.get());
    return true;
}
