#pragma once

#include <QString>

#include <functional>
#include <string_view>

// How the new file is made before it replaces the old one.
enum class SaveTemporary
{
    // An unnamed file that a crash cannot leave behind, where the file system offers it;
    // otherwise a hidden named one.
    PreferUnnamed,
    // Always the hidden named file.
    Named,
};

// Replaces the regular file at fileName, or creates it, with bytes: the old file stays byte for
// byte as it was unless every byte of the new one reached the disk, and the new one keeps the
// old one's permissions, owner and group. Refuses where that cannot be done: a folder that
// takes no new file, a file that would change owner, a symbolic link that belongs to neither the
// user nor root in a folder that others may write to, anything but a regular file. onCreated
// runs once the new file could be created and before it replaces anything; if it throws,
// nothing is replaced and the exception passes on. Throws SaveError on any failure.
void replaceFileSafely(const QString &fileName, std::string_view bytes,
                       const std::function<void()> &onCreated,
                       SaveTemporary temporary = SaveTemporary::PreferUnnamed);
