#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace prismoda {

// A settings store that cannot be read or written; the text names the file and the reason.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const QString &message)
        : std::runtime_error(message.toLocal8Bit().toStdString())
    {}
};

// Keeps one folder text, the preview's colour-vision choice, whether Open finds the gradients,
// how the gradients are filled, which hard-to-see colours are accepted and the visions a
// suggested colour must stand out for, and what the preview plays, per user between runs.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored folder, or an empty text when none is stored. Throws SettingsError.
    virtual QString readPath() = 0;
    // Throws SettingsError.
    virtual void writePath(const QString &folder) = 0;
    // The stored name of the preview's colour vision, or an empty text when none is stored.
    // Throws SettingsError.
    virtual QString readVision() = 0;
    // Throws SettingsError.
    virtual void writeVision(const QString &name) = 0;
    // Whether an opened palette gets its gradients found; false when nothing or anything but
    // "true" is stored. Throws SettingsError.
    virtual bool readFindGradientsAfterOpen() = 0;
    // Throws SettingsError.
    virtual void writeFindGradientsAfterOpen(bool on) = 0;
    // Whether the gradients are filled in even steps of perceived colour; false, the fill in
    // steps of the file's bytes, when nothing or anything but "oklab" is stored. Throws
    // SettingsError.
    virtual bool readPerceptualFill() = 0;
    // Throws SettingsError.
    virtual void writePerceptualFill(bool on) = 0;
    // Whether the oscilloscope traces get marks when hard to see; true when nothing or anything
    // but "false" is stored. Throws SettingsError.
    virtual bool readMarkTraces() = 0;
    // Throws SettingsError.
    virtual void writeMarkTraces(bool on) = 0;
    // The slots, 1 to 23 in ascending order, whose hard-to-see colour is accepted without a
    // mark; none when nothing is stored or the stored list is malformed. Throws SettingsError.
    virtual QList<int> readAcceptedMarks() = 0;
    // Throws SettingsError.
    virtual void writeAcceptedMarks(const QList<int> &slotNumbers) = 0;
    // The stored names of the colour visions that suggested colours must stand out for, as
    // written, empty ones left out; none when nothing is stored. Throws SettingsError.
    virtual QStringList readSuggestFor() = 0;
    // Throws SettingsError.
    virtual void writeSuggestFor(const QStringList &visionNames) = 0;
    // The stored name of what the preview plays ("test", "file" or "system"), or an empty text
    // when none is stored. Throws SettingsError.
    virtual QString readSound() = 0;
    // Throws SettingsError.
    virtual void writeSound(const QString &name) = 0;
    // The audio file the preview plays, or an empty text when none is stored. Throws
    // SettingsError.
    virtual QString readSoundFile() = 0;
    // Throws SettingsError.
    virtual void writeSoundFile(const QString &fileName) = 0;
};

} // namespace prismoda
