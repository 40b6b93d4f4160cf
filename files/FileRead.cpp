/*
 * Opens regular files under a size bound and reads them through a descriptor the object owns,
 * either in sequence or at a given offset. Type and size are checked by path before opening and
 * again on the descriptor, so the checks hold for the file that is read. Sequential reads add to a
 * running count that is measured against the bound, while reads at an offset leave it alone.
 * Failures come back as an empty optional with a cause, or as -1 with errno.
 */
#include "FileRead.h"

#include "FileType.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t PieceBytes = 64 * 1024;

// whyNot may be null; the caller then learns only that there is no result.
template <typename Result> std::optional<Result> refused(FileRefusal *whyNot, FileRefusal refusal)
{
    if (whyNot)
        *whyNot = refusal;
    return std::nullopt;
}

FileRefusal systemRefusal(int error)
{
    return {FileRefusal::Cause::System, error, 0};
}

FileRefusal typeRefusal(mode_t mode)
{
    return {FileRefusal::Cause::NotRegular, 0, mode};
}

} // namespace

QString FileRefusal::reason() const
{
    switch (cause) {
    case Cause::System:
        return qt_error_string(error);
    case Cause::NotRegular:
        return describeFileType(mode);
    case Cause::TooLarge:
    case Cause::Cancelled:
        break;
    }
    return {};
}

std::optional<ReadableFile> ReadableFile::open(const QString &fileName, qint64 maxBytes,
                                               FileRefusal *whyNot)
{
    using Result = ReadableFile;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return refused<Result>(whyNot, systemRefusal(errno));
    if (!S_ISREG(status.st_mode))
        return refused<Result>(whyNot, typeRefusal(status.st_mode));
    // A size equal to the bound is accepted, and with NoSizeBound no size can exceed it.
    if (status.st_size > maxBytes)
        return refused<Result>(whyNot, {FileRefusal::Cause::TooLarge, 0, status.st_mode});

    // O_NONBLOCK keeps the open from waiting for a writer if a FIFO has taken the name since the
    // stat, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refused<Result>(whyNot, systemRefusal(errno));
    // From here the object owns fd, so each refusal below also closes it; errno is copied into the
    // refusal before that close can change it.
    ReadableFile file(fd, 0, maxBytes);
    if (::fstat(fd, &status) != 0)
        return refused<Result>(whyNot, systemRefusal(errno));
    if (!S_ISREG(status.st_mode))
        return refused<Result>(whyNot, typeRefusal(status.st_mode));
    if (status.st_size > maxBytes)
        return refused<Result>(whyNot, {FileRefusal::Cause::TooLarge, 0, status.st_mode});
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refused<Result>(whyNot, systemRefusal(errno));
    file.m_size = qint64(status.st_size);
    return file;
}

ReadableFile::ReadableFile(int fd, qint64 size, qint64 maxBytes)
    : m_fd(fd), m_size(size), m_maxBytes(maxBytes)
{}

// The source is left with -1, so its destructor does not close the descriptor that moved here.
ReadableFile::ReadableFile(ReadableFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size), m_maxBytes(other.m_maxBytes),
      m_done(other.m_done)
{}

ReadableFile &ReadableFile::operator=(ReadableFile &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
        m_maxBytes = other.m_maxBytes;
        m_done = other.m_done;
    }
    return *this;
}

ReadableFile::~ReadableFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// With a bound of 10 and 10 bytes already read, size is cut to 1; if that byte comes, the next
// call has 0 left to ask for and returns 0.
std::ptrdiff_t ReadableFile::read(char *buffer, std::size_t size)
{
    // One byte past the bound shows that the file grew past it.
    if (m_maxBytes != NoSizeBound)
        size = std::min(size, std::size_t(m_maxBytes + 1 - m_done));
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = ::read(m_fd, buffer + filled, size - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Left non-blocking by someone else sharing the open file: wait instead of spinning.
            pollfd wanted{m_fd, POLLIN, 0};
            if (::poll(&wanted, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        filled += std::size_t(count);
    }
    m_done += qint64(filled);
    return std::ptrdiff_t(filled);
}

std::ptrdiff_t ReadableFile::readAt(qint64 offset, char *buffer, std::size_t size) const
{
    if (offset < 0) {
        errno = EINVAL;
        return -1;
    }
    if (offset >= m_maxBytes)
        return 0;
    // With a bound of 100, an offset of 90 and a size of 64, 10 bytes are asked for; the last
    // limit keeps the count within the return type.
    size = std::min({size, std::size_t(m_maxBytes - offset),
                     std::size_t(std::numeric_limits<std::ptrdiff_t>::max())});
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count =
            ::pread(m_fd, buffer + filled, size - filled, off_t(offset + qint64(filled)));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        filled += std::size_t(count);
    }
    return std::ptrdiff_t(filled);
}

// A file of 150000 bytes comes as 65536, 65536 and 18928 bytes, with progress told after each, and
// then a read of 0 ends the loop.
std::optional<std::string> ReadableFile::readAll(FileRefusal *whyNot, const ReadProgress &progress)
{
    using Result = std::string;
    std::string bytes;
    bytes.reserve(std::size_t(m_size));
    for (;;) {
        const std::size_t done = bytes.size();
        bytes.resize(done + PieceBytes);
        const std::ptrdiff_t count = read(bytes.data() + done, PieceBytes);
        if (count < 0)
            return refused<Result>(whyNot, systemRefusal(errno));
        bytes.resize(done + std::size_t(count));
        // Tested before the end of the file and before progress, so a byte past the bound is
        // neither returned nor reported.
        if (m_maxBytes != NoSizeBound && m_done > m_maxBytes)
            return refused<Result>(whyNot, {FileRefusal::Cause::TooLarge, 0, S_IFREG});
        if (count == 0)
            break;
        if (progress && !progress(m_done, m_size))
            return refused<Result>(whyNot, {FileRefusal::Cause::Cancelled, 0, S_IFREG});
    }
    return bytes;
}

std::optional<std::string> readFileAt(const QString &fileName, qint64 maxBytes, FileRefusal *whyNot,
                                      const ReadProgress &progress)
{
    std::optional<ReadableFile> file = ReadableFile::open(fileName, maxBytes, whyNot);
    if (!file)
        return std::nullopt;
    return file->readAll(whyNot, progress);
}
