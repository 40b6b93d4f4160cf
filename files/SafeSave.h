#pragma once

#include <QString>

#include <string_view>

// Replaces the regular file at fileName, or creates it, with bytes: the old file stays byte for
// byte as it was unless every byte of the new one reached the disk, and the new one keeps the
// old one's permissions, owner, group, access list and extended attributes. Refuses where that
// cannot be done: a folder that takes no new file, a file that would change owner, an extended
// attribute the new file cannot be given, a symbolic link anywhere in the path that belongs to
// neither the user nor root in a folder that others may write to, anything but a regular file.
// Throws SaveError on any failure. POSIX only.
void replaceFileSafely(const QString &fileName, std::string_view bytes);
