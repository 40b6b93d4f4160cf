/*
 * Sorts the type bits of a file mode into a few kinds and words each kind but the regular file as
 * a translated sentence.
 */
#include "FileType.h"

#include <QCoreApplication>

#include <sys/stat.h>

FileKind fileKindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    // A symbolic link's own mode, as lstat gives it, ends here, since no test above matches it.
    return FileKind::Other;
}

QString describeFileType(mode_t mode)
{
    switch (fileKindOf(mode)) {
    case FileKind::Regular:
        return {};
    case FileKind::Folder:
        return QCoreApplication::translate("FileType", "It is a folder, not a file.");
    case FileKind::Fifo:
        return QCoreApplication::translate("FileType", "It is not a regular file but a FIFO.");
    case FileKind::Device:
        return QCoreApplication::translate("FileType", "It is not a regular file but a device.");
    case FileKind::Socket:
        return QCoreApplication::translate("FileType", "It is not a regular file but a socket.");
    case FileKind::Other:
        break;
    }
    // Other leaves the switch to get this general sentence, which names no kind.
    return QCoreApplication::translate("FileType", "It is not a regular file.");
}
