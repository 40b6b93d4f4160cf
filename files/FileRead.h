#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <sys/types.h>

// Told between pieces how many bytes were read so far and the file's size when the read
// began; returns whether to read on.
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;

// The bound of a file that is read in constant memory, however large it is.
constexpr qint64 NoSizeBound = std::numeric_limits<qint64>::max();

// Why a file was not read.
struct FileRefusal
{
    enum class Cause
    {
        // The system refused: error holds its errno.
        System,
        // Not a regular file: mode holds its type.
        NotRegular,
        // Larger than the bound, when opened or while read.
        TooLarge,
        // The progress stopped the read.
        Cancelled,
    };

    Cause cause = Cause::System;
    int error = 0;
    mode_t mode = 0;

    // The system's reason (such as "Permission denied") or what the file is instead of a
    // regular file (a whole sentence); empty for the causes each caller words itself.
    QString reason() const;
};

// A regular file open for reading, of at most maxBytes bytes when it was opened.
class ReadableFile
{
public:
    // Opens fileName for reading, following links: a file that is no regular file is refused
    // before it is opened, since opening some devices has side effects, and a FIFO put in its
    // place meanwhile cannot hang the open. One larger than maxBytes is refused unread. nullopt
    // with the refusal in whyNot, when given, otherwise.
    static std::optional<ReadableFile> open(const QString &fileName, qint64 maxBytes,
                                            FileRefusal *whyNot = nullptr);

    ReadableFile(ReadableFile &&other) noexcept;
    ReadableFile &operator=(ReadableFile &&other) noexcept;
    ~ReadableFile();

    // The size fstat gave when the file was opened.
    qint64 size() const { return m_size; }

    // Fills buffer as far as the file goes, through interrupted and short reads, and returns
    // how many bytes it holds: 0 at the end, -1 with errno set on a failed read. In all, a file
    // that grew after it was opened gives one byte more than the bound, never more.
    std::ptrdiff_t read(char *buffer, std::size_t size);

    // Up to size bytes from offset, through interrupted and short reads, without moving the
    // place read() reads from: how many, 0 at the end or at the bound, -1 with errno set on a
    // failed read or a negative offset. Nothing past the bound is read, however the file grew.
    std::ptrdiff_t readAt(qint64 offset, char *buffer, std::size_t size) const;

    // The rest of the file, read in pieces; progress, when given, is told between them.
    // Refused as TooLarge when the file grew past the bound.
    std::optional<std::string> readAll(FileRefusal *whyNot = nullptr,
                                       const ReadProgress &progress = {});

private:
    ReadableFile(int fd, qint64 size, qint64 maxBytes);

    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_maxBytes = 0;
    qint64 m_done = 0;
};

// The whole of the regular file fileName, of at most maxBytes bytes, as ReadableFile::open
// and readAll give it.
std::optional<std::string> readFileAt(const QString &fileName, qint64 maxBytes,
                                      FileRefusal *whyNot = nullptr,
                                      const ReadProgress &progress = {});
