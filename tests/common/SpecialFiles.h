#pragma once

// Files that are not regular files, for tests that put one where a file belongs.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Leaves a Unix socket file at fileName.
inline bool makeSocketAt(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Makes a device node (type S_IFCHR or S_IFBLK) at fileName; only root may.
inline bool makeDeviceAt(const QString &fileName, mode_t type, dev_t device)
{
    return ::mknod(QFile::encodeName(fileName).constData(), type | 0600, device) == 0;
}

// The type of what lies at the path, links not followed.
inline mode_t nodeType(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}
