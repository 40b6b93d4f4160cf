#include "InterruptedSaveCopy.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

QByteArray interruptedSaveCopyName(const QByteArray &fileName)
{
    return '.' + fileName + ".prismoda-backup";
}

std::optional<QString> interruptedSaveCopyOf(const QString &fileName)
{
    // Beside the file that a save writes: the one at the end of the links.
    const QString path = QFileInfo(fileName).canonicalFilePath();
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo file(path);
    const QString copy =
        file.absolutePath() + QLatin1Char('/') +
        QFile::decodeName(interruptedSaveCopyName(QFile::encodeName(file.fileName())));
    struct stat status;
    if (::lstat(QFile::encodeName(copy).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return copy;
}
