#include "QSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <memory>
#include <optional>

namespace prismoda {

namespace {

enum class Access
{
    Read,
    Write,
};

// Size and time of a file, which Qt compares to decide whether to parse the file again.
struct FileStamp
{
    QString fileName;
    qint64 size = 0;
    QDateTime modified;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// Qt reports a damaged file only while parsing it, and within a process parses it again only
// once its size or time changed; until then the file is still the damaged one.
std::optional<FileStamp> damagedFile;

FileStamp stampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    return {fileName, info.size(), info.lastModified()};
}

// How long an access waits for a lock that another process holds.
constexpr int LockWaitMilliseconds = 2000;

QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

SettingsError cannotAccess(Access access, const QString &fileName, const QString &reason)
{
    return SettingsError(
        QStringLiteral("Cannot %1 the settings file \"%2\": %3.")
            .arg(access == Access::Read ? QStringLiteral("read") : QStringLiteral("write"),
                 shownName(fileName), reason));
}

QSettings *newSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvado"),
                         QStringLiteral("Prismoda"));
}

// Qt fixes the location at the first settings of the process, which cannot yet hold a change.
const QString &settingsFileName()
{
    static const QString fileName = std::unique_ptr<QSettings>(newSettings())->fileName();
    return fileName;
}

// Qt waits without end for the lock beside the file whenever it writes, and so on every use
// of the file while it holds a change it could not write. So the lock must be free first.
void throwUnlessLockable(Access access, const QString &fileName)
{
    const QString lockName = fileName + QStringLiteral(".lock");
    const auto locked = [&] {
        return cannotAccess(access, fileName,
                            QStringLiteral("it is locked (%1)").arg(shownName(lockName)));
    };
    const QFileInfo lockInfo(lockName);
    if (lockInfo.exists() && !lockInfo.isFile())
        throw locked();
    QLockFile lock(lockName);
    if (lock.tryLock(LockWaitMilliseconds))
        return;
    // Where no lock can be made, Qt gives up at once too.
    if (lock.error() == QLockFile::LockFailedError)
        throw locked();
}

std::unique_ptr<QSettings> openSettings(Access access)
{
    throwUnlessLockable(access, settingsFileName());
    std::unique_ptr<QSettings> settings(newSettings());
    settings->setFallbacksEnabled(false);
    // Parses every section, so damage anywhere in the file shows in the status.
    settings->allKeys();
    return settings;
}

SettingsError damagedError(const QString &fileName)
{
    return SettingsError(
        QStringLiteral("The settings file \"%1\" is damaged; it was left unchanged.")
            .arg(shownName(fileName)));
}

void throwOnError(const QSettings &settings, Access access)
{
    const QString fileName = settings.fileName();
    switch (settings.status()) {
    case QSettings::AccessError:
        throw cannotAccess(access, fileName, QStringLiteral("access denied"));
    case QSettings::FormatError:
        damagedFile = stampOf(fileName);
        throw damagedError(fileName);
    case QSettings::NoError:
        if (damagedFile && *damagedFile == stampOf(fileName))
            throw damagedError(fileName);
        damagedFile.reset();
        break;
    }
}

// Qt may answer from what it parsed before, even when the file can no longer be read.
void throwUnlessReadable(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (file.exists() && !(file.isFile() && file.isReadable()))
        throw cannotAccess(Access::Read, fileName, QStringLiteral("access denied"));
}

// Qt keeps a change it failed to write and tries it again on every later use of the file,
// failing reads too; so a file that cannot take the change is refused before it is made.
void throwUnlessWritable(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder))
        throw cannotAccess(Access::Write, fileName, QStringLiteral("its folder cannot be created"));
    // Qt also creates a lock file beside it.
    const bool writable =
        QFileInfo(folder).isWritable() &&
        (!file.exists() || (file.isFile() && file.isReadable() && file.isWritable()));
    if (!writable)
        throw cannotAccess(Access::Write, fileName, QStringLiteral("access denied"));
}

QString readValue(const QString &key)
{
    const auto settings = openSettings(Access::Read);
    const QString value = settings->value(key).toString();
    throwOnError(*settings, Access::Read);
    throwUnlessReadable(settings->fileName());
    return value;
}

void writeValue(const QString &key, const QString &value)
{
    const auto settings = openSettings(Access::Write);
    throwOnError(*settings, Access::Write);
    throwUnlessWritable(settings->fileName());
    settings->setValue(key, value);
    settings->sync();
    throwOnError(*settings, Access::Write);
}

} // namespace

QString QSettingsStore::readPath()
{
    return readValue(QStringLiteral("Path"));
}

void QSettingsStore::writePath(const QString &folder)
{
    writeValue(QStringLiteral("Path"), folder);
}

QString QSettingsStore::readVision()
{
    return readValue(QStringLiteral("Vision"));
}

void QSettingsStore::writeVision(const QString &name)
{
    writeValue(QStringLiteral("Vision"), name);
}

} // namespace prismoda
