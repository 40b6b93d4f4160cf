#pragma once

#include "SettingsStore.h"

namespace prismoda {

// Far more than any settings file holds; a larger one reads as damaged.
constexpr qint64 MaxSettingsFileBytes = 1024 * 1024;

// How many accesses of this process so far found the settings lock held by another process and
// waited for it.
int settingsLockWaits();

// The values "Path", "Vision", "FindGradientsAfterOpen", "Fill", "MarkTraces", "AcceptedMarks"
// and "SuggestFor" of the user's native settings of organisation "Kelvado", application
// "Prismoda"; on Linux the file Kelvado/Prismoda.conf in the user's configuration folder. Every
// read or write uses the settings for that one access only. A lock on the file that another
// process holds is tried again for a tenth of a second at most, then the access fails as locked;
// one that is no regular file is not waited for.
class QSettingsStore : public SettingsStore
{
public:
    // Throws SettingsError when the file cannot be read or is damaged; a missing file or value
    // reads as empty.
    QString readPath() override;
    // Throws SettingsError when the file cannot be written or is damaged; a damaged file is
    // left as it is.
    void writePath(const QString &folder) override;
    // As readPath and writePath, for the value "Vision".
    QString readVision() override;
    void writeVision(const QString &name) override;
    // As readPath and writePath, for the value "FindGradientsAfterOpen": "true" or "false".
    bool readFindGradientsAfterOpen() override;
    void writeFindGradientsAfterOpen(bool on) override;
    // As readPath and writePath, for the value "Fill": "oklab" or "bytes".
    bool readPerceptualFill() override;
    void writePerceptualFill(bool on) override;
    // As readPath and writePath, for the value "MarkTraces": "true" or "false".
    bool readMarkTraces() override;
    void writeMarkTraces(bool on) override;
    // As readPath and writePath, for the value "AcceptedMarks": slot numbers separated by
    // commas, such as "7, 21". Numbers outside 1 to 23 are left out; anything that is not a
    // list of at most 64 numbers reads as none.
    QList<int> readAcceptedMarks() override;
    void writeAcceptedMarks(const QList<int> &slotNumbers) override;
    // As readPath and writePath, for the value "SuggestFor": names separated by commas, such as
    // "protanopia, deuteranopia".
    QStringList readSuggestFor() override;
    void writeSuggestFor(const QStringList &visionNames) override;
    // As readPath and writePath, for the values "Sound" and "SoundFile".
    QString readSound() override;
    void writeSound(const QString &name) override;
    QString readSoundFile() override;
    void writeSoundFile(const QString &fileName) override;
};

} // namespace prismoda
