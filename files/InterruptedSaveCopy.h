#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

#include <sys/stat.h>

// A save that writes a file with other names in place first puts a complete copy of the old
// file beside it under this hidden name, and removes it once the new content is on the disk.
QByteArray interruptedSaveCopyName(const QByteArray &fileName);

// Beside the copy, a note of the rewrite that follows it: which file it writes and what, so that
// a file the rewrite left half done can be told from one somebody else changed since.
QByteArray interruptedSaveNoteName(const QByteArray &fileName);

// The note's bytes for a rewrite of file with written.
QByteArray interruptedSaveNote(const struct stat &file, std::string_view written);

// Whether the file, open as file, the copy beside it, open as copy, and the note in folder are
// what a rewrite of the program left when it was interrupted: the copy of the file as it was,
// and the file itself with the note's new bytes written over its old ones from the start, some
// or all of them, cut to the new length or not yet.
bool isOwnInterruptedSave(int folder, const QByteArray &name, int file, int copy);

// The copy of the file that an interrupted save left beside it, if a regular file of that name
// is there; the copy's own name is never followed.
std::optional<QString> interruptedSaveCopyOf(const QString &fileName);

// Where the program's own interrupted rewrite left the file, puts the old bytes back from the
// copy, through the file's own inode so that every name has them, and removes the copy and its
// note; a copy of the file's very bytes just goes. False, with nothing changed, where there is
// no such rewrite or the program cannot tell.
bool restoreOwnInterruptedSave(const QString &fileName);
