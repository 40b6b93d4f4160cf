#include "QSettingsStore.h"

#include "FileRead.h"
#include "FileType.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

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

FileStamp stampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    return {fileName, info.size(), info.lastModified()};
}

// Qt reports a damaged file only while parsing it, and parses it again only once its size or
// time changed: what it parsed it keeps for the whole process, for every QSettings. So the
// damage is kept as long, for every store; until the file changes it is still the damaged one.
class DamagedFileRecord
{
public:
    static DamagedFileRecord &ofProcess()
    {
        static DamagedFileRecord record;
        return record;
    }

    void markDamaged(const QString &fileName)
    {
        const FileStamp stamp = stampOf(fileName);
        const QMutexLocker locker(&m_mutex);
        m_damaged = stamp;
    }

    // Whether the file is as it was when found damaged; once it is not, the record is cleared.
    bool isStillDamaged(const QString &fileName)
    {
        const FileStamp stamp = stampOf(fileName);
        const QMutexLocker locker(&m_mutex);
        if (m_damaged && *m_damaged == stamp)
            return true;
        m_damaged.reset();
        return false;
    }

private:
    QMutex m_mutex;
    std::optional<FileStamp> m_damaged;
};

// The pauses between the tries of a lock that another process holds: an instance that writes
// its few bytes frees it within them, and a window waits no longer than their sum.
constexpr std::chrono::milliseconds LockRetryPauses[] = {
    std::chrono::milliseconds(10), std::chrono::milliseconds(20), std::chrono::milliseconds(30),
    std::chrono::milliseconds(40)};

QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Why a settings file cannot be read or written.
enum class Denial
{
    AccessDenied,
    FolderNotCreated
};

SettingsError cannotAccess(Access access, const QString &fileName, Denial denial)
{
    const char *text = nullptr;
    if (denial == Denial::FolderNotCreated)
        text = QT_TRANSLATE_NOOP("QSettingsStore", "Cannot write the settings file \"%1\": its "
                                                   "folder cannot be created.");
    else if (access == Access::Read)
        text = QT_TRANSLATE_NOOP("QSettingsStore",
                                 "Cannot read the settings file \"%1\": access denied.");
    else
        text = QT_TRANSLATE_NOOP("QSettingsStore",
                                 "Cannot write the settings file \"%1\": access denied.");
    return SettingsError(
        QCoreApplication::translate("QSettingsStore", text).arg(shownName(fileName)));
}

SettingsError lockedError(Access access, const QString &fileName, const QString &lockName)
{
    const QString text =
        access == Access::Read
            ? QCoreApplication::translate("QSettingsStore",
                                          "Cannot read the settings file \"%1\": it is locked "
                                          "(%2).")
            : QCoreApplication::translate("QSettingsStore",
                                          "Cannot write the settings file \"%1\": it is locked "
                                          "(%2).");
    return SettingsError(text.arg(shownName(fileName), shownName(lockName)));
}

QSettings *newSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvado"),
                         QStringLiteral("Prismoda"));
}

// The files Qt parses for these settings, the one it writes first: the application's and the
// organisation's file in the user's configuration folder, then in each of the system's. Qt
// fixes the folders at the first settings of the process, so they are taken once here too.
const QStringList &settingsFileNames()
{
    static const QStringList fileNames = [] {
        QStringList names;
        const QStringList folders =
            QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
        for (const QString &folder : folders)
            names << folder + QStringLiteral("/Kelvado/Prismoda.conf")
                  << folder + QStringLiteral("/Kelvado.conf");
        return names;
    }();
    return fileNames;
}

const QString &settingsFileName()
{
    return settingsFileNames().constFirst();
}

// What a settings file of a type that is not a regular file is refused with, for a read and
// for a write; the last row takes any type the others do not name.
struct Refusal
{
    FileKind kind;
    const char *read;
    const char *write;
};

const Refusal Refusals[] = {
    {FileKind::Folder,
     QT_TRANSLATE_NOOP("QSettingsStore",
                       "Cannot read the settings file \"%1\": it is a folder, not a file."),
     QT_TRANSLATE_NOOP("QSettingsStore",
                       "Cannot write the settings file \"%1\": it is a folder, not a file.")},
    {FileKind::Fifo,
     QT_TRANSLATE_NOOP("QSettingsStore", "Cannot read the settings file \"%1\": it is not a "
                                         "regular file but a FIFO."),
     QT_TRANSLATE_NOOP("QSettingsStore", "Cannot write the settings file \"%1\": it is not a "
                                         "regular file but a FIFO.")},
    {FileKind::Device,
     QT_TRANSLATE_NOOP("QSettingsStore", "Cannot read the settings file \"%1\": it is not a "
                                         "regular file but a device."),
     QT_TRANSLATE_NOOP("QSettingsStore", "Cannot write the settings file \"%1\": it is not a "
                                         "regular file but a device.")},
    {FileKind::Socket,
     QT_TRANSLATE_NOOP("QSettingsStore", "Cannot read the settings file \"%1\": it is not a "
                                         "regular file but a socket."),
     QT_TRANSLATE_NOOP("QSettingsStore", "Cannot write the settings file \"%1\": it is not a "
                                         "regular file but a socket.")},
    {FileKind::Other,
     QT_TRANSLATE_NOOP("QSettingsStore",
                       "Cannot read the settings file \"%1\": it is not a regular file."),
     QT_TRANSLATE_NOOP("QSettingsStore",
                       "Cannot write the settings file \"%1\": it is not a regular file.")},
};

SettingsError notRegular(Access access, const QString &fileName, mode_t mode)
{
    const FileKind kind = fileKindOf(mode);
    const Refusal *refusal = std::find_if(std::begin(Refusals), std::end(Refusals),
                                          [kind](const Refusal &row) { return row.kind == kind; });
    if (refusal == std::end(Refusals))
        refusal = &Refusals[std::size(Refusals) - 1];
    const char *text = access == Access::Read ? refusal->read : refusal->write;
    return SettingsError(
        QCoreApplication::translate("QSettingsStore", text).arg(shownName(fileName)));
}

SettingsError damagedError(const QString &fileName)
{
    return SettingsError(
        QCoreApplication::translate("QSettingsStore",
                                    "The settings file \"%1\" is damaged; it was left unchanged.")
            .arg(shownName(fileName)));
}

// Qt opens a settings file with a blocking open and reads a device as a file: a FIFO would
// hang it for ever. And it reads and parses all of a file, however large, again at every
// change: one far larger than any settings is taken as damaged before Qt sees it. A missing
// file is fine, and one out of reach Qt gives up on at once.
void throwUnlessUsable(Access access, const QString &fileName)
{
    FileRefusal refusal;
    if (ReadableFile::open(fileName, MaxSettingsFileBytes, &refusal))
        return;
    switch (refusal.cause) {
    case FileRefusal::Cause::NotRegular:
        throw notRegular(access, fileName, refusal.mode);
    case FileRefusal::Cause::TooLarge:
        throw damagedError(fileName);
    case FileRefusal::Cause::System:
    case FileRefusal::Cause::Cancelled:
        break;
    }
}

std::atomic<int> lockWaits{0};

// The program makes its locks as regular files only, so a link where the lock belongs holds no
// lock of it. One the user made that leads nowhere is taken over; any other link is left alone
// and never followed, as is anything else that is no regular file.
enum class LockNode
{
    Missing,
    Regular,
    OwnDanglingLink,
    Foreign,
};

LockNode lockNodeAt(const QByteArray &lockName)
{
    struct stat status;
    if (::lstat(lockName.constData(), &status) != 0)
        return LockNode::Missing;
    if (S_ISREG(status.st_mode))
        return LockNode::Regular;
    struct stat target;
    if (S_ISLNK(status.st_mode) && status.st_uid == ::geteuid() &&
        ::stat(lockName.constData(), &target) != 0 && errno == ENOENT)
        return LockNode::OwnDanglingLink;
    return LockNode::Foreign;
}

// Under the lock Qt takes to remove a stale lock, so that two instances taking the same link
// over do not remove the lock the first one made in its place.
bool takeOverDanglingLink(const QString &lockName)
{
    QLockFile removal(lockName + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0))
        return false;
    const QByteArray name = QFile::encodeName(lockName);
    return lockNodeAt(name) == LockNode::OwnDanglingLink && ::unlink(name.constData()) == 0;
}

// Qt waits without end for the lock beside the file whenever it writes, and so on every use
// of the file while it holds a change it could not write. So the lock must be free first.
void throwUnlessLockable(Access access, const QString &fileName)
{
    const QString lockName = fileName + QStringLiteral(".lock");
    const auto locked = [&] { return lockedError(access, fileName, lockName); };
    switch (lockNodeAt(QFile::encodeName(lockName))) {
    case LockNode::Missing:
    case LockNode::Regular:
        break;
    case LockNode::OwnDanglingLink:
        if (!takeOverDanglingLink(lockName))
            throw locked();
        break;
    case LockNode::Foreign:
        throw locked();
    }
    QLockFile lock(lockName);
    // Each try takes over a lock whose process is gone; where no lock can be made, Qt gives up
    // at once too.
    const auto noLongerBusy = [&lock] {
        return lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
    };
    if (noLongerBusy())
        return;
    lockWaits.fetch_add(1, std::memory_order_relaxed);
    for (const std::chrono::milliseconds pause : LockRetryPauses) {
        std::this_thread::sleep_for(pause);
        if (noLongerBusy())
            return;
    }
    throw locked();
}

std::unique_ptr<QSettings> openSettings(Access access)
{
    for (const QString &fileName : settingsFileNames())
        throwUnlessUsable(access, fileName);
    throwUnlessLockable(access, settingsFileName());
    std::unique_ptr<QSettings> settings(newSettings());
    settings->setFallbacksEnabled(false);
    // Parses every section, so damage anywhere in the file shows in the status.
    settings->allKeys();
    return settings;
}

void throwOnError(const QSettings &settings, Access access)
{
    const QString fileName = settings.fileName();
    switch (settings.status()) {
    case QSettings::AccessError:
        throw cannotAccess(access, fileName, Denial::AccessDenied);
    case QSettings::FormatError:
        DamagedFileRecord::ofProcess().markDamaged(fileName);
        throw damagedError(fileName);
    case QSettings::NoError:
        if (DamagedFileRecord::ofProcess().isStillDamaged(fileName))
            throw damagedError(fileName);
        break;
    }
}

// Qt may answer from what it parsed before, even when the file can no longer be read.
void throwUnlessReadable(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (file.exists() && !(file.isFile() && file.isReadable()))
        throw cannotAccess(Access::Read, fileName, Denial::AccessDenied);
}

// Qt keeps a change it failed to write and tries it again on every later use of the file,
// failing reads too; so a file that cannot take the change is refused before it is made.
void throwUnlessWritable(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder))
        throw cannotAccess(Access::Write, fileName, Denial::FolderNotCreated);
    // Qt also creates a lock file beside it.
    const bool writable =
        QFileInfo(folder).isWritable() &&
        (!file.exists() || (file.isFile() && file.isReadable() && file.isWritable()));
    if (!writable)
        throw cannotAccess(Access::Write, fileName, Denial::AccessDenied);
}

QVariant readVariant(const QString &key)
{
    const auto settings = openSettings(Access::Read);
    QVariant value = settings->value(key);
    throwOnError(*settings, Access::Read);
    throwUnlessReadable(settings->fileName());
    return value;
}

QString readValue(const QString &key)
{
    return readVariant(key).toString();
}

void writeValue(const QString &key, const QVariant &value)
{
    const auto settings = openSettings(Access::Write);
    throwOnError(*settings, Access::Write);
    throwUnlessWritable(settings->fileName());
    settings->setValue(key, value);
    settings->sync();
    throwOnError(*settings, Access::Write);
}

constexpr int HighestSlot = 23;
// Far more than the slots, so that no list a person writes is cut, and bounded all the same.
constexpr qsizetype MostAcceptedMarks = 64;
constexpr qsizetype LongestAcceptedMarks = 1024;

// Qt reads "7, 21" as a list and "7" as a text.
QList<int> acceptedMarksIn(const QVariant &value)
{
    QStringList items;
    if (value.typeId() == QMetaType::QStringList) {
        items = value.toStringList();
    } else if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.size() > LongestAcceptedMarks)
            return {};
        if (!text.trimmed().isEmpty())
            items = text.split(QLatin1Char(','));
    } else {
        return {};
    }
    if (items.size() > MostAcceptedMarks)
        return {};
    QList<int> slotNumbers;
    for (const QString &item : items) {
        const QString digits = item.trimmed();
        if (digits.isEmpty() || digits.size() > 9 ||
            !std::all_of(digits.cbegin(), digits.cend(),
                         [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            return {};
        const int slot = digits.toInt();
        if (slot >= 1 && slot <= HighestSlot && !slotNumbers.contains(slot))
            slotNumbers.append(slot);
    }
    std::sort(slotNumbers.begin(), slotNumbers.end());
    return slotNumbers;
}

} // namespace

int settingsLockWaits()
{
    return lockWaits.load(std::memory_order_relaxed);
}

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

bool QSettingsStore::readFindGradientsAfterOpen()
{
    return readValue(QStringLiteral("FindGradientsAfterOpen")) == QLatin1String("true");
}

void QSettingsStore::writeFindGradientsAfterOpen(bool on)
{
    writeValue(QStringLiteral("FindGradientsAfterOpen"),
               on ? QStringLiteral("true") : QStringLiteral("false"));
}

bool QSettingsStore::readPerceptualFill()
{
    return readValue(QStringLiteral("Fill")) == QLatin1String("oklab");
}

void QSettingsStore::writePerceptualFill(bool on)
{
    writeValue(QStringLiteral("Fill"), on ? QStringLiteral("oklab") : QStringLiteral("bytes"));
}

bool QSettingsStore::readMarkTraces()
{
    return readValue(QStringLiteral("MarkTraces")) != QLatin1String("false");
}

void QSettingsStore::writeMarkTraces(bool on)
{
    writeValue(QStringLiteral("MarkTraces"), on ? QStringLiteral("true") : QStringLiteral("false"));
}

QList<int> QSettingsStore::readAcceptedMarks()
{
    return acceptedMarksIn(readVariant(QStringLiteral("AcceptedMarks")));
}

void QSettingsStore::writeAcceptedMarks(const QList<int> &slotNumbers)
{
    QStringList numbers;
    for (const int slot : slotNumbers)
        numbers.append(QString::number(slot));
    // Written as one text: Qt writes a list of one as that item alone, and none as invalid.
    writeValue(QStringLiteral("AcceptedMarks"), numbers.join(QStringLiteral(", ")));
}

QStringList QSettingsStore::readSuggestFor()
{
    // Qt reads "a, b" written by hand as a list, and one name or a quoted text as a text.
    const QVariant value = readVariant(QStringLiteral("SuggestFor"));
    const QStringList items = value.typeId() == QMetaType::QStringList
                                  ? value.toStringList()
                                  : value.toString().split(QLatin1Char(','));
    QStringList names;
    for (const QString &item : items) {
        const QString name = item.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void QSettingsStore::writeSuggestFor(const QStringList &visionNames)
{
    // An empty list would be written as "@Invalid()".
    if (visionNames.isEmpty())
        writeValue(QStringLiteral("SuggestFor"), QString());
    else
        writeValue(QStringLiteral("SuggestFor"), visionNames);
}

QString QSettingsStore::readSound()
{
    return readValue(QStringLiteral("Sound"));
}

void QSettingsStore::writeSound(const QString &name)
{
    writeValue(QStringLiteral("Sound"), name);
}

QString QSettingsStore::readSoundFile()
{
    return readValue(QStringLiteral("SoundFile"));
}

void QSettingsStore::writeSoundFile(const QString &fileName)
{
    writeValue(QStringLiteral("SoundFile"), fileName);
}

} // namespace prismoda
