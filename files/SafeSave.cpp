#include "SafeSave.h"

#include "Descriptor.h"
#include "FileType.h"
#include "InterruptedSaveCopy.h"
#include "SaveError.h"
#include "SaveFaultInjection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// What could not be done, as the first sentence of the message: %1 the file, %2 the reason.
const char *const CannotSave =
    QT_TRANSLATE_NOOP("SafeSave", "Cannot save the palette as \"%1\".\n%2");
const char *const CannotCreate =
    QT_TRANSLATE_NOOP("SafeSave", "Cannot create the file \"%1\".\n%2");
const char *const CannotWrite = QT_TRANSLATE_NOOP("SafeSave", "Cannot write the file \"%1\".\n%2");
const char *const CannotReplace = QT_TRANSLATE_NOOP("SafeSave", "Cannot save the file \"%1\".\n%2");

[[noreturn]] void fail(const char *what, const QString &fileName, const QString &reason)
{
    throw SaveError(QCoreApplication::translate("SafeSave", what)
                        .arg(QDir::toNativeSeparators(fileName), reason)
                        .toStdString());
}

QString changedWhileSaving()
{
    return QCoreApplication::translate("SafeSave",
                                       "The file was changed while it was being saved. Try again.");
}

} // namespace

// The new file is written beside the old one and renamed over it, so every moment leaves
// either the old file or the new one complete. Where the file system offers O_TMPFILE, the new
// file has no name until it is complete, is then linked under a hidden name and at once renamed
// over the target, so a crash leaves nothing behind except in that short gap; elsewhere it is a
// hidden named file. Either way a save holds an flock on its file, and a later save in the same
// folder removes the user's own leftovers whose lock it can take.

namespace {

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
}

QString shown(const QByteArray &path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Why the file cannot be replaced when it is not a regular file: what it is, after where the
// link led when the name was one.
QString notReplaceable(mode_t mode, const QString &linkedTo)
{
    QString reason = describeFileType(mode) + QLatin1Char(' ') +
                     QCoreApplication::translate(
                         "SafeSave", "Only a regular file can be replaced by a palette.");
    if (!linkedTo.isEmpty())
        reason.prepend(
            QCoreApplication::translate("SafeSave", "The link leads to \"%1\".").arg(linkedTo) +
            QLatin1Char(' '));
    return reason;
}

// Why a file of another owner is not rewritten in place; linkedTo names the file a link leads
// to, empty when the name was no link.
QString ownerCannotBeKept(const QString &linkedTo)
{
    if (linkedTo.isEmpty())
        return QCoreApplication::translate(
            "SafeSave", "It belongs to another user or group. Save it in another folder.");
    return QCoreApplication::translate(
               "SafeSave", "\"%1\" belongs to another user or group. Save it in another folder.")
        .arg(linkedTo);
}

// Why a file of another owner is not replaced by a new one, which would be the user's.
QString ownerWouldChange(const QString &linkedTo)
{
    if (linkedTo.isEmpty())
        return QCoreApplication::translate("SafeSave",
                                           "It belongs to another user or group, and saving would "
                                           "give it to you instead. Save it in another folder.");
    return QCoreApplication::translate("SafeSave",
                                       "\"%1\" belongs to another user or group, and saving would "
                                       "give it to you instead. Save it in another folder.")
        .arg(linkedTo);
}

// A link is followed only where nobody but the user and root could have put it: a link of the
// user or of root, or any link in a folder that only the user and root may write to.
bool mayFollow(const struct stat &link, const struct stat &folder)
{
    const uid_t user = ::geteuid();
    if (link.st_uid == user || link.st_uid == 0)
        return true;
    const bool ownFolder = folder.st_uid == user || folder.st_uid == 0;
    return ownFolder && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString userName(uid_t uid)
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    for (std::size_t size = suggested > 0 ? std::size_t(suggested) : 1024; size <= 1024 * 1024;
         size *= 2) {
        QByteArray buffer(qsizetype(size), '\0');
        struct passwd entry;
        struct passwd *found = nullptr;
        const int error = ::getpwuid_r(uid, &entry, buffer.data(), size, &found);
        if (error == ERANGE)
            continue;
        if (error == 0 && found && found->pw_name && *found->pw_name)
            return QString::fromLocal8Bit(found->pw_name);
        break;
    }
    return QString::number(uid);
}

#if defined(O_PATH)
constexpr int Walking = O_PATH;
#elif defined(O_SEARCH)
constexpr int Walking = O_SEARCH;
#else
constexpr int Walking = O_RDONLY;
#endif

// Opens name in folder without following a link there and reads its status and, for a link, its
// target, all from the same entry even if another one takes its name meanwhile; a folder comes
// back open to walk on from. False with errno on failure.
bool inspect(int folder, const QByteArray &name, bool inner, Descriptor &node, struct stat &status,
             QByteArray &target)
{
#if defined(O_PATH) && defined(AT_EMPTY_PATH)
    // Asking for a folder mounts one that is mounted on demand, as a path walked by the kernel
    // would.
    if (inner)
        node = Descriptor(
            ::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
    if (!inner || (!node.isValid() && (errno == ENOTDIR || errno == ELOOP)))
        node = Descriptor(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!node.isValid() || ::fstat(node.get(), &status) != 0)
        return false;
    const auto readTarget = [&](char *into) {
        return ::readlinkat(node.get(), "", into, std::size_t(PATH_MAX));
    };
#else
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISDIR(status.st_mode)) {
        node = Descriptor(
            ::openat(folder, name.constData(), Walking | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!node.isValid() || ::fstat(node.get(), &status) != 0)
            return false;
    }
    const auto readTarget = [&](char *into) {
        return ::readlinkat(folder, name.constData(), into, std::size_t(PATH_MAX));
    };
#endif
    target.clear();
    if (!S_ISLNK(status.st_mode))
        return true;
    target = QByteArray(PATH_MAX, '\0');
    const ssize_t length = readTarget(target.data());
    if (length < 0)
        return false;
    if (length >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    target.truncate(length);
    return true;
}

struct Target
{
    QByteArray path;   // after following the links of its last part
    QByteArray folder; // its folder, without links
    QByteArray name;
    Descriptor opened; // the folder
};

// Walks the path one part at a time from descriptors, so that every link on the way, in the
// folders as well as at the end, is judged where it stands and nothing can be swapped in between.
Target resolveTarget(const QString &fileName)
{
    QByteArray path = QFile::encodeName(QFileInfo(fileName).absoluteFilePath());
    // What is left to walk, the next part at the back.
    std::vector<QByteArray> parts;
    const auto walkAlso = [&](const QByteArray &more) {
        const QList<QByteArray> split = more.split('/');
        for (auto part = split.rbegin(); part != split.rend(); ++part)
            if (!part->isEmpty() && *part != ".")
                parts.push_back(*part);
    };
    // A name that can only be a folder: empty, "." or "..", or ending in a slash.
    const auto refuseFolderName = [&](const QByteArray &named) {
        const QByteArray last = named.mid(named.lastIndexOf('/') + 1);
        if (last.isEmpty() || last == "." || last == "..")
            fail(CannotSave, fileName, notReplaceable(S_IFDIR, {}));
    };
    refuseFolderName(path);
    walkAlso(path);

    const auto openRoot = [&] {
        Descriptor root(::open("/", Walking | O_DIRECTORY | O_CLOEXEC));
        if (!root.isValid())
            fail(CannotCreate, fileName, errorText(errno));
        return root;
    };
    Descriptor folder = openRoot();
    QByteArray real; // the folder's path without links, empty for the root
    QByteArray name;
    for (int links = 0;;) {
        const QByteArray part = parts.back();
        parts.pop_back();
        const bool last = parts.empty();
        if (part == "..") {
            Descriptor up(::openat(folder.get(), "..", Walking | O_DIRECTORY | O_CLOEXEC));
            if (!up.isValid())
                fail(CannotCreate, fileName, errorText(errno));
            folder = std::move(up);
            real.truncate(std::max(qsizetype(0), real.lastIndexOf('/')));
            continue;
        }
        Descriptor node;
        struct stat status;
        QByteArray target;
        if (!inspect(folder.get(), part, !last, node, status, target)) {
            if (errno == ENOENT && last) {
                name = part; // a new file
                break;
            }
            fail(CannotCreate, fileName, errorText(errno));
        }
        if (S_ISLNK(status.st_mode)) {
            if (++links > 40)
                fail(CannotCreate, fileName, errorText(ELOOP));
            struct stat folderStatus;
            if (::fstat(folder.get(), &folderStatus) != 0)
                fail(CannotCreate, fileName, errorText(errno));
            if (!mayFollow(status, folderStatus)) {
                if (last)
                    fail(
                        CannotSave, fileName,
                        QCoreApplication::translate(
                            "SafeSave",
                            "\"%1\" is a symbolic link to \"%2\" that belongs to the user %3, in a "
                            "folder that others may write to, so saving through it could "
                            "overwrite a file you did not choose. Save it under another name.")
                            .arg(shown(path), shown(target), userName(status.st_uid)));
                fail(CannotSave, fileName,
                     QCoreApplication::translate(
                         "SafeSave",
                         "\"%1\" is a symbolic link to \"%2\" that belongs to the user %3, in a "
                         "folder that others may write to, so saving through it could put the "
                         "file in a folder you did not choose. Save it in another folder.")
                         .arg(shown(real + '/' + part), shown(target), userName(status.st_uid)));
            }
            if (last) {
                path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
                refuseFolderName(path);
            }
            if (target.startsWith('/')) {
                folder = openRoot();
                real.clear();
            }
            walkAlso(target);
            continue;
        }
        if (last) {
            name = part;
            break;
        }
        if (!S_ISDIR(status.st_mode))
            fail(CannotCreate, fileName, errorText(ENOTDIR));
        folder = std::move(node);
        real += '/' + part;
    }

    Descriptor opened(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.isValid())
        fail(CannotCreate, fileName, errorText(errno));
    return {path, real.isEmpty() ? QByteArray("/") : real, name, std::move(opened)};
}

mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line; !(line = status.readLine()).isEmpty();) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

QByteArray temporaryNameFor(const QByteArray &name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray result = '.' + name + '.';
    for (int i = 0; i < 6; ++i)
        result += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return result;
}

bool isTemporaryNameFor(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray prefix = '.' + name + '.';
    if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes what interrupted saves of this file left behind: the user's own regular files of the
// temporary name whose lock no running save holds.
void removeLeftovers(int folder, const QByteArray &name)
{
    const int listed = ::dup(folder);
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    ::rewinddir(entries);
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray leftover(entry->d_name);
        if (!isTemporaryNameFor(leftover, name))
            continue;
        struct stat before;
        if (::fstatat(folder, leftover.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(before.st_mode) || before.st_uid != geteuid() || before.st_nlink != 1)
            continue;
        const Descriptor file(
            ::openat(folder, leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened;
        if (!file.isValid() || ::fstat(file.get(), &opened) != 0 || !sameFile(before, opened) ||
            ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat now;
        if (::fstatat(folder, leftover.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(now, opened))
            ::unlinkat(folder, leftover.constData(), 0);
    }
    ::closedir(entries);
}

// Creates a new file under a temporary name for name in folder, open with access (O_WRONLY or
// O_RDWR) and locked, its name in created; invalid with errno when none can be made.
Descriptor openLockedTemporary(int folder, const QByteArray &name, int access, QByteArray &created)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temporary = temporaryNameFor(name);
        Descriptor file(::openat(folder, temporary.constData(),
                                 access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.isValid()) {
            if (errno == EEXIST)
                continue;
            return file;
        }
        // A cleanup in another save may have taken the new file for a leftover before the lock
        // was ours.
        struct stat opened, named;
        if (::flock(file.get(), LOCK_EX) != 0 || ::fstat(file.get(), &opened) != 0)
            return Descriptor();
        if (::fstatat(folder, temporary.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !sameFile(opened, named))
            continue;
        created = temporary;
        return file;
    }
    errno = EEXIST;
    return Descriptor();
}

class Temporary
{
public:
    Temporary(int folder, const QByteArray &name) : m_folder(folder), m_targetName(name) {}
    ~Temporary() { discard(); }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    // False when the file system has no unnamed files; errno tells why it failed otherwise.
    bool openUnnamed()
    {
#if defined(O_TMPFILE) && defined(AT_EMPTY_PATH)
        m_file = Descriptor(::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (!m_file.isValid())
            return false;
        ::flock(m_file.get(), LOCK_EX); // nobody else can see it yet
        m_unnamed = true;
        return true;
#else
        errno = EOPNOTSUPP;
        return false;
#endif
    }

    bool openNamed()
    {
        m_file = openLockedTemporary(m_folder, m_targetName, O_WRONLY, m_name);
        m_unnamed = false;
        return m_file.isValid();
    }

    int fd() const
    {
        return m_file.get();
    }
    bool isUnnamed() const
    {
        return m_unnamed;
    }

    // Gives the unnamed file its hidden name; false with errno when it cannot be linked.
    bool link()
    {
#if defined(O_TMPFILE) && defined(AT_EMPTY_PATH)
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = temporaryNameFor(m_targetName);
            int result = ::linkat(m_file.get(), "", m_folder, name.constData(), AT_EMPTY_PATH);
            if (result != 0 && (errno == ENOENT || errno == EPERM)) {
                // Linking a descriptor needs a capability; its /proc name does not.
                const QByteArray proc = "/proc/self/fd/" + QByteArray::number(m_file.get());
                result = ::linkat(AT_FDCWD, proc.constData(), m_folder, name.constData(),
                                  AT_SYMLINK_FOLLOW);
            }
            if (result == 0) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        errno = EEXIST;
        return false;
#else
        errno = EOPNOTSUPP;
        return false;
#endif
    }

    bool renameOver(const QByteArray &target)
    {
        if (::renameat(m_folder, m_name.constData(), m_folder, target.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

    void discard()
    {
        if (!m_name.isEmpty())
            ::unlinkat(m_folder, m_name.constData(), 0);
        m_name.clear();
        m_file.reset();
    }

private:
    int m_folder;
    QByteArray m_targetName;
    Descriptor m_file;
    QByteArray m_name; // empty while unnamed or once renamed
    bool m_unnamed = false;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The kernel's limit on a list of extended attribute names and on one value (XATTR_LIST_MAX,
// XATTR_SIZE_MAX).
constexpr ssize_t AttributeBytesMax = 64 * 1024;

// Reads what query gives (a list of names or one value) into bytes; false with errno. What it
// gives may grow between asking for its size and reading it.
template <typename Query> bool readAttributeBytes(QByteArray &bytes, Query query)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = query(nullptr, 0);
        if (size < 0)
            return false;
        if (size > AttributeBytesMax) {
            errno = E2BIG;
            return false;
        }
        bytes.resize(size);
        if (size == 0)
            return true;
        const ssize_t read = query(bytes.data(), std::size_t(size));
        if (read >= 0) {
            bytes.truncate(read);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

struct LostAttribute
{
    QByteArray name; // empty when the names could not be read
    int error;
};

// Gives file every extended attribute of original, access list included, and takes off an access
// list that the folder's default gave the new file and the original does not have.
std::optional<LostAttribute> copyAttributes(int original, int file)
{
    static const QByteArray AccessList = "system.posix_acl_access";
    QByteArray names;
    if (!readAttributeBytes(names, [&](char *into, std::size_t size) {
            return ::flistxattr(original, into, size);
        }))
        return errno == ENOTSUP ? std::nullopt : std::optional(LostAttribute{{}, errno});
    bool hasAccessList = false;
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        hasAccessList = hasAccessList || name == AccessList;
        const auto valueOf = [&](int fd, QByteArray &value) {
            return readAttributeBytes(value, [&](char *into, std::size_t size) {
                return ::fgetxattr(fd, name.constData(), into, size);
            });
        };
        QByteArray value, present;
        if (!valueOf(original, value)) {
            if (errno == ENODATA)
                continue; // removed meanwhile
            return LostAttribute{name, errno};
        }
        if (valueOf(file, present) && present == value)
            continue;
        if (::fsetxattr(file, name.constData(), value.constData(), std::size_t(value.size()), 0) !=
            0)
            return LostAttribute{name, errno};
    }
    if (!hasAccessList && ::fgetxattr(file, AccessList.constData(), nullptr, 0) >= 0 &&
        ::fremovexattr(file, AccessList.constData()) != 0 && errno != ENODATA)
        return LostAttribute{AccessList, errno};
    return std::nullopt;
}

// Gives the new file the extended attributes of the old one, which is name in folder and was
// found as old; refuses, naming the attribute, where one cannot be kept.
void keepAttributes(const QString &fileName, int folder, const QByteArray &name,
                    const struct stat &old, int file)
{
    Descriptor original(::openat(folder, name.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!original.isValid() && errno == EACCES)
        original = Descriptor(::openat(folder, name.constData(),
                                       O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened;
    if (!original.isValid() || ::fstat(original.get(), &opened) != 0 || !sameFile(opened, old))
        fail(CannotSave, fileName, changedWhileSaving());

    if (const std::optional<LostAttribute> lost = copyAttributes(original.get(), file)) {
        const QString shownName = QDir::toNativeSeparators(fileName);
        const QString reason = QString::fromLocal8Bit(std::strerror(lost->error));
        throw SaveError((lost->name.isEmpty()
                             ? QCoreApplication::translate(
                                   "SafeSave", "Cannot save \"%1\": its extended attributes cannot "
                                               "be read (%2). The file is unchanged.")
                                   .arg(shownName, reason)
                             : QCoreApplication::translate(
                                   "SafeSave", "Cannot save \"%1\": its extended attribute \"%2\" "
                                               "cannot be kept (%3). The file is unchanged.")
                                   .arg(shownName, QString::fromLocal8Bit(lost->name), reason))
                            .toStdString());
    }
}

void writeAndSync(int fd, std::string_view bytes, const QString &fileName)
{
    if (!writeAll(fd, bytes))
        fail(CannotWrite, fileName,
             errno == ENOSPC || errno == EDQUOT
                 ? QCoreApplication::translate(
                       "SafeSave", "Not all of it could be written; the disk may be full.")
                 : errorText(errno));
    if (::fsync(fd) != 0)
        fail(CannotWrite, fileName, errorText(errno));
}

} // namespace

// A file with other names is written in place, through its own inode, so that every name shows
// the new content. A complete copy of the old file goes beside it first and stays until the new
// content is on the disk. The new bytes go over the old ones and the file is cut to its new
// length only at the end, so it is never empty: every moment leaves the old file, the new one,
// or a mix of the two with the old one's copy beside it. A save holds an flock on its copy; a
// copy nobody holds was left by a save that did not end, and a later save neither overwrites nor
// deletes it unless it holds the file's very bytes, or the note that save put beside it shows
// the file as that save left it.

namespace {

constexpr std::size_t Chunk = 64 * 1024;

// Reads up to size bytes at offset; fewer only at the end of the file, -1 on an error.
ssize_t readAt(int fd, char *into, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::pread(fd, into + done, size - done, offset + off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        done += std::size_t(count);
    }
    return ssize_t(done);
}

bool sameBytes(int one, int other)
{
    struct stat a, b;
    if (::fstat(one, &a) != 0 || ::fstat(other, &b) != 0 || !S_ISREG(a.st_mode) ||
        !S_ISREG(b.st_mode) || a.st_size != b.st_size)
        return false;
    std::vector<char> left(Chunk), right(Chunk);
    for (off_t offset = 0;; offset += off_t(Chunk)) {
        const ssize_t count = readAt(one, left.data(), Chunk, offset);
        if (count < 0 || readAt(other, right.data(), Chunk, offset) != count)
            return false;
        if (count == 0)
            return true;
        if (std::memcmp(left.data(), right.data(), std::size_t(count)) != 0)
            return false;
    }
}

// Writes every byte of from into to, which is empty, and syncs it; false with errno on failure.
bool copyAll(int from, int to)
{
    std::vector<char> buffer(Chunk);
    for (off_t offset = 0;; offset += off_t(Chunk)) {
        const ssize_t count = readAt(from, buffer.data(), Chunk, offset);
        if (count < 0)
            return false;
        if (count == 0)
            return ::fsync(to) == 0;
        if (!writeAll(to, std::string_view(buffer.data(), std::size_t(count))))
            return false;
    }
}

[[noreturn]] void refuseOverCopy(const QString &fileName, const QByteArray &copy)
{
    throw SaveError(QCoreApplication::translate(
                        "SafeSave",
                        "Cannot save \"%1\": a copy of it from an interrupted save is at \"%2\". "
                        "Compare the two, keep the one you want and delete the copy, then save "
                        "again.")
                        .arg(QDir::toNativeSeparators(fileName), shown(copy))
                        .toStdString());
}

void syncFolder(int folder)
{
    ::fsync(folder);
}

// A copy that holds the file's very bytes goes silently, since nothing is lost with it, and so
// does one that the program's own rewrite left with the file as that rewrite left it, since the
// save replaces both; any other stops the save and is named.
void settleLeftCopy(int folder, const Target &target, const QString &fileName)
{
    const QByteArray name = interruptedSaveCopyName(target.name);
    const QByteArray path = target.folder + '/' + name;
    const QByteArray noteName = interruptedSaveNoteName(target.name);
    struct stat found, note;
    const bool present = ::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    // A note outlives its copy only where a save ended between removing the two.
    if (!present && errno == ENOENT &&
        ::fstatat(folder, noteName.constData(), &note, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(note.st_mode) && ::unlinkat(folder, noteName.constData(), 0) == 0)
        syncFolder(folder);
    if (!present || !S_ISREG(found.st_mode))
        return;
    const Descriptor copy(::openat(folder, name.constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened;
    if (!copy.isValid() || ::fstat(copy.get(), &opened) != 0 || !sameFile(found, opened))
        refuseOverCopy(fileName, path);
    if (::flock(copy.get(), LOCK_EX | LOCK_NB) != 0)
        fail(CannotSave, fileName,
             QCoreApplication::translate("SafeSave", "Another save of this file is running. Try "
                                                     "again once it has ended."));
    const Descriptor file(::openat(folder, target.name.constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat now;
    if (!file.isValid() ||
        (!sameBytes(file.get(), copy.get()) &&
         !isOwnInterruptedSave(folder, target.name, file.get(), copy.get())) ||
        ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameFile(now, opened) || ::unlinkat(folder, name.constData(), 0) != 0)
        refuseOverCopy(fileName, path);
    ::unlinkat(folder, noteName.constData(), 0);
    syncFolder(folder);
}

// Whether the user could give a new file the old one's owner and group, as a replacing save
// must: a save in place refuses where that one would.
bool mayKeepOwner(const struct stat &old, int folder)
{
    const uid_t user = ::geteuid();
    if (user == 0)
        return true;
    struct stat status;
    if (old.st_uid != user || ::fstat(folder, &status) != 0)
        return false;
    const gid_t group = (status.st_mode & S_ISGID) ? status.st_gid : ::getegid();
    if (old.st_gid == group)
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(std::size_t(count), 0);
    const int listed = ::getgroups(count, groups.data());
    return listed > 0 && std::find(groups.begin(), groups.begin() + listed, old.st_gid) !=
                             groups.begin() + listed;
}

// The complete copy of the old file beside it, removed when it goes unless kept. It is filled
// under a temporary name and takes its own only once every byte is on the disk, so a copy under
// that name is always whole.
class BesideCopy
{
public:
    BesideCopy(int folder, const QByteArray &name) : m_folder(folder), m_name(name) {}
    ~BesideCopy() { remove(); }
    BesideCopy(const BesideCopy &) = delete;
    BesideCopy &operator=(const BesideCopy &) = delete;

    // Opens the temporary copy; false with errno when it cannot be made, EEXIST when something
    // has the copy's name.
    bool create()
    {
        struct stat named;
        if (::fstatat(m_folder, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0) {
            errno = EEXIST;
            return false;
        }
        if (errno != ENOENT)
            return false;
        m_file = openLockedTemporary(m_folder, m_name, O_RDWR, m_temporaryName);
        return m_file.isValid();
    }

    // Gives the complete copy its name, never over anything that has it; false with errno,
    // EEXIST when something took the name meanwhile.
    bool publish()
    {
        int result = ::renameat2(m_folder, m_temporaryName.constData(), m_folder,
                                 m_name.constData(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // No such rename here: a second name cannot take another's place either.
            result =
                ::linkat(m_folder, m_temporaryName.constData(), m_folder, m_name.constData(), 0);
            if (result == 0)
                ::unlinkat(m_folder, m_temporaryName.constData(), 0);
        }
        if (result != 0)
            return false;
        m_published = true;
        m_temporaryName.clear();
        return true;
    }

    int fd() const { return m_file.get(); }
    void keep() { m_kept = true; }

    void remove()
    {
        const QByteArray &named = m_published ? m_name : m_temporaryName;
        if (m_file.isValid() && !m_kept && !named.isEmpty() &&
            ::unlinkat(m_folder, named.constData(), 0) == 0)
            syncFolder(m_folder);
        m_file.reset();
    }

private:
    int m_folder;
    QByteArray m_name;
    QByteArray m_temporaryName;
    Descriptor m_file;
    bool m_published = false;
    bool m_kept = false;
};

// Puts every byte of the copy back over the file; false with errno on failure.
bool writeBack(int copy, int file)
{
    std::vector<char> buffer(Chunk);
    for (off_t offset = 0;; offset += off_t(Chunk)) {
        const ssize_t count = readAt(copy, buffer.data(), Chunk, offset);
        if (count < 0)
            return false;
        if (count > 0 && ::pwrite(file, buffer.data(), std::size_t(count), offset) != count)
            return false;
        if (std::size_t(count) < Chunk)
            return cutAndSync(file, offset + off_t(count));
    }
}

void rewriteInPlace(int folder, const Target &target, const QString &fileName,
                    const struct stat &old, const QString &linkedTo, std::string_view bytes,
                    const SaveFaultInjection &faults, const std::function<void(int)> &failToCreate)
{
    if (!mayKeepOwner(old, folder))
        fail(CannotSave, fileName, ownerCannotBeKept(linkedTo));
    const Descriptor file(::openat(folder, target.name.constData(),
                                   O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isValid())
        fail(CannotWrite, fileName, errorText(errno));
    struct stat opened;
    if (::fstat(file.get(), &opened) != 0)
        fail(CannotWrite, fileName, errorText(errno));
    if (!S_ISREG(opened.st_mode) || !sameFile(opened, old))
        fail(CannotSave, fileName, changedWhileSaving());
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        fail(CannotWrite, fileName, errorText(errno));

    const QByteArray copyName = interruptedSaveCopyName(target.name);
    const auto inTheWay = [&] {
        fail(CannotSave, fileName,
             QCoreApplication::translate("SafeSave",
                                         "\"%1\" is in the way of the copy of the old file "
                                         "that the save makes first. Move it away, then save "
                                         "again.")
                 .arg(shown(target.folder + '/' + copyName)));
    };
    BesideCopy copy(folder, copyName);
    if (!copy.create()) {
        if (errno == EEXIST)
            inTheWay();
        failToCreate(errno);
    }
    if (!copyAll(file.get(), copy.fd()) || ::fchmod(copy.fd(), opened.st_mode & 0777) != 0)
        fail(CannotCreate, fileName, errorText(errno));
    if (!copy.publish()) {
        if (errno == EEXIST)
            inTheWay();
        fail(CannotCreate, fileName, errorText(errno));
    }
    // The owner last: until the copy has its name, a leftover of it is the user's to remove.
    struct stat made;
    if (::fstat(copy.fd(), &made) != 0 ||
        ((made.st_uid != opened.st_uid || made.st_gid != opened.st_gid) &&
         ::fchown(copy.fd(), opened.st_uid, opened.st_gid) != 0) ||
        (::fsync(folder) != 0 && errno != EINVAL))
        fail(CannotCreate, fileName, errorText(errno));
    // The note after the copy and gone before it, so a note is never alone with a copy it does
    // not describe.
    BesideCopy note(folder, interruptedSaveNoteName(target.name));
    if (!note.create() || !writeAll(note.fd(), interruptedSaveNote(opened, bytes).toStdString()) ||
        ::fsync(note.fd()) != 0 || !note.publish() || (::fsync(folder) != 0 && errno != EINVAL))
        fail(CannotCreate, fileName, errorText(errno));
    if (faults.afterCreated)
        faults.afterCreated();

    try {
        if (!writeOver(file.get(), bytes))
            fail(CannotWrite, fileName,
                 errno == ENOSPC || errno == EDQUOT
                     ? QCoreApplication::translate(
                           "SafeSave", "Not all of it could be written; the disk may be full.")
                     : errorText(errno));
        if (faults.afterWritten)
            faults.afterWritten();
        if (!cutAndSync(file.get(), off_t(bytes.size())))
            fail(CannotWrite, fileName, errorText(errno));
    } catch (...) {
        // Puts the old bytes back; where that fails too, the copy stays and is named.
        if (writeBack(copy.fd(), file.get()))
            throw;
        copy.keep();
        note.keep();
        QString reason;
        try {
            throw;
        } catch (const std::exception &error) {
            reason = QString::fromLocal8Bit(error.what());
        } catch (...) {
        }
        throw SaveError(QCoreApplication::translate(
                            "SafeSave",
                            "Cannot save \"%1\", and its old content could not be put back: it is "
                            "in the copy at \"%2\". Put the copy in the file's place or delete it, "
                            "then save again.\n%3")
                            .arg(QDir::toNativeSeparators(fileName),
                                 shown(target.folder + '/' + copyName), reason)
                            .toStdString());
    }
    copy.remove();
    note.remove();
}

} // namespace

void replaceFileSafely(const QString &fileName, std::string_view bytes)
{
    replaceFileSafely(fileName, bytes, SaveFaultInjection{});
}

void replaceFileSafely(const QString &fileName, std::string_view bytes,
                       const SaveFaultInjection &faults)
{
    const Target target = resolveTarget(fileName);
    const Descriptor &folder = target.opened;

    struct stat old;
    std::optional<struct stat> existing;
    if (::fstatat(folder.get(), target.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0)
        existing = old;
    else if (errno != ENOENT)
        fail(CannotCreate, fileName, errorText(errno));
    const bool linked = QFile::encodeName(QFileInfo(fileName).absoluteFilePath()) != target.path;
    // The file a link leads to, named where the refusals speak of it; empty without a link.
    const QString linkedTo = linked ? shown(target.path) : QString();
    if (existing) {
        if (S_ISLNK(old.st_mode))
            fail(CannotSave, fileName, changedWhileSaving());
        if (!S_ISREG(old.st_mode))
            fail(CannotSave, fileName, notReplaceable(old.st_mode, linkedTo));
        if (::faccessat(folder.get(), target.name.constData(), W_OK, AT_EACCESS) != 0)
            fail(CannotCreate, fileName,
                 QCoreApplication::translate("SafeSave", "The existing file is not writable: %1")
                     .arg(errorText(errno)));
    }

    removeLeftovers(folder.get(), target.name);
    removeLeftovers(folder.get(), interruptedSaveCopyName(target.name));
    removeLeftovers(folder.get(), interruptedSaveNoteName(target.name));

    const auto failToCreate = [&](int error) {
        if (existing && (error == EACCES || error == EPERM || error == EROFS))
            fail(CannotSave, fileName,
                 QCoreApplication::translate("SafeSave",
                                             "The folder does not allow a new file beside the old "
                                             "one, so the file cannot be replaced safely. Save it "
                                             "in another folder."));
        fail(CannotCreate, fileName, errorText(error));
    };
    if (existing) {
        settleLeftCopy(folder.get(), target, fileName);
        if (old.st_nlink > 1)
            return rewriteInPlace(folder.get(), target, fileName, old, linkedTo, bytes, faults,
                                  failToCreate);
    }
    const auto open = [&](Temporary &temporary, bool unnamed) {
        if (unnamed && temporary.openUnnamed())
            return;
        if (unnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            failToCreate(errno);
        if (!temporary.openNamed())
            failToCreate(errno);
    };
    // Permissions, owner and group go on before the new file can take the old one's place.
    const auto takeOver = [&](Temporary &temporary) {
        struct stat made;
        if (::fstat(temporary.fd(), &made) != 0)
            fail(CannotCreate, fileName, errorText(errno));
        if (!existing) {
            if (::fchmod(temporary.fd(), 0666 & ~currentUmask()) != 0)
                fail(CannotCreate, fileName, errorText(errno));
            return;
        }
        if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
            ::fchown(temporary.fd(), old.st_uid, old.st_gid) != 0) {
            if (errno == EPERM)
                fail(CannotSave, fileName, ownerWouldChange(linkedTo));
            fail(CannotCreate, fileName, errorText(errno));
        }
        if (::fchmod(temporary.fd(), old.st_mode & 07777) != 0)
            fail(CannotCreate, fileName, errorText(errno));
        keepAttributes(fileName, folder.get(), target.name, old, temporary.fd());
    };
    const auto fill = [&](Temporary &temporary) { writeAndSync(temporary.fd(), bytes, fileName); };

    Temporary temporary(folder.get(), target.name);
    open(temporary, !faults.namedTemporary);
    takeOver(temporary);
    if (faults.afterCreated)
        faults.afterCreated();
    fill(temporary);

    if (temporary.isUnnamed() && !temporary.link()) {
        // No way to name the unnamed file here: start again with a named one.
        temporary.discard();
        open(temporary, false);
        takeOver(temporary);
        fill(temporary);
    }
    if (!temporary.renameOver(target.name))
        fail(CannotReplace, fileName, errorText(errno));
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        fail(CannotReplace, fileName, errorText(errno));
}
