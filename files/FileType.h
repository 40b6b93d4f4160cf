#pragma once

#include <QString>

#include <sys/types.h>

// What a file of this type is, as the reason it is neither read nor replaced by a palette; empty
// for a regular file. Opening and saving say the same for the same kind of file.
QString describeFileType(mode_t mode);
