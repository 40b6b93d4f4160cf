/*
 * Tests the type bits of a stat mode one kind after another and answers with a translated sentence
 * for the first that fits.
 */
#include "FileType.h"

#include <QCoreApplication>

#include <sys/stat.h>

QString describeFileType(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileType", "It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileType", "It is not a regular file but a FIFO.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileType", "It is not a regular file but a device.");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileType", "It is not a regular file but a socket.");
    // Reached by modes that no test above matches, such as a symbolic link's from lstat.
    return QCoreApplication::translate("FileType", "It is not a regular file.");
}
