/*
 * Turns a file name into the folder text kept in the settings store, and that text back into a
 * folder to start from. Storing only cuts the text and never looks at the disk; the folder is
 * checked when it is resolved, so one deleted in between is noticed then.
 */
#include "RememberedFolder.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace prismoda {

namespace {

QChar folderSeparator(PathStyle style)
{
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

bool isDelimiter(QChar character, PathStyle style)
{
    return character == folderSeparator(style) ||
           (style == PathStyle::Windows && character == QLatin1Char(':'));
}

} // namespace

QString RememberedFolder::ResolveInitialFolder()
{
    QString folder = m_store.readPath();
    if (!TryEnterFolder(folder)) {
        const QChar separator = folderSeparator(NativePathStyle);
        // With "/home/a/gone" out of reach this leaves "/home/a/", which is not checked in turn.
        while (!folder.isEmpty() && !folder.endsWith(separator))
            folder.chop(1);
    }
    return folder;
}

void RememberedFolder::StoreFolderOf(const QString &fileName)
{
    m_store.writePath(FolderPart(fileName));
}

// Only asks; the working directory is shared with every thread of the process.
bool RememberedFolder::TryEnterFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return QFileInfo(folder).isDir() && ::access(QFile::encodeName(folder).constData(), X_OK) == 0;
}

QString RememberedFolder::FolderPart(const QString &fileName, PathStyle style)
{
    qsizetype last = fileName.size() - 1;
    while (last >= 0 && !isDelimiter(fileName[last], style))
        --last;
    if (last < 0)
        return {};
    // "/a/b.txt" stops at index 2 and gives "/a"; "/b.txt" stops at index 0 and keeps "/"; in
    // Windows style "C:\b.txt" keeps "C:\" because ":" precedes the separator.
    const bool dropSeparator = fileName[last] == folderSeparator(style) && last > 0 &&
                               !isDelimiter(fileName[last - 1], style);
    return fileName.left(dropSeparator ? last : last + 1);
}

QString RememberedFolder::FolderPart(const QString &fileName)
{
    return FolderPart(fileName, NativePathStyle);
}

} // namespace prismoda
