#pragma once

// Small tmpfs file systems for fault tests. File modes stop nothing for root, but a read-only
// or full file system does. Needs root and a private mount namespace, entered before any
// thread starts; elsewhere the tests that need it skip.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

inline bool &privateMountsAvailable()
{
    static bool available = false;
    return available;
}

inline QString &privateMountsRefusal()
{
    static QString reason = QStringLiteral("not tried");
    return reason;
}

inline void enterPrivateMountNamespace()
{
    if (geteuid() != 0) {
        privateMountsRefusal() = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    if (unshare(CLONE_NEWNS) != 0 ||
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        privateMountsRefusal() = QStringLiteral("no private mount namespace: %1")
                                     .arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    privateMountsAvailable() = true;
}

class ScratchFileSystem
{
public:
    ScratchFileSystem(const QString &folder, int kibibytes) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        m_mounted = mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                          options.constData()) == 0;
    }
    ~ScratchFileSystem()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    ScratchFileSystem(const ScratchFileSystem &) = delete;
    ScratchFileSystem &operator=(const ScratchFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }

    bool makeReadOnly()
    {
        return mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs",
                     MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Writes a filler file until no byte more fits; true when the file system ended up full.
    bool fillUp()
    {
        const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        bool full = false;
        for (int size = 4096; size >= 1 && !full;) {
            const ssize_t written = ::write(fd, block.constData(), std::size_t(size));
            if (written < 0 && errno == ENOSPC)
                size /= 2, full = size < 1;
            else if (written < 0)
                break;
        }
        ::close(fd);
        return full;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};
