/*
 * Overwrites an open file in place, going on after short writes and interrupts, and separately
 * cuts and syncs it.
 */
#include "Descriptor.h"

#include <cerrno>
#include <cstddef>

bool writeOver(int fd, std::string_view bytes)
{
    for (off_t offset = 0; !bytes.empty();) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of nothing sets no errno, so the caller is given one.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
        offset += off_t(written);
    }
    return true;
}

bool cutAndSync(int fd, off_t length)
{
    return ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0;
}
