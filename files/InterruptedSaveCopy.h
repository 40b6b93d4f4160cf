#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A save that writes a file with other names in place first puts a complete copy of the old
// file beside it under this hidden name, and removes it once the new content is on the disk.
QByteArray interruptedSaveCopyName(const QByteArray &fileName);

// The copy of the file that an interrupted save left beside it, if a regular file of that name
// is there; the copy's own name is never followed.
std::optional<QString> interruptedSaveCopyOf(const QString &fileName);
