#pragma once

#include <QString>

#include <sys/types.h>

// The kinds of file that are neither read nor replaced by a palette, and the regular file.
enum class FileKind
{
    Regular,
    Folder,
    Fifo,
    Device,
    Socket,
    Other,
};

FileKind fileKindOf(mode_t mode);

// What a file of this type is, as the reason it is neither read nor replaced by a palette; empty
// for a regular file. Opening and saving say the same for the same kind of file.
QString describeFileType(mode_t mode);
