#pragma once

#include <QString>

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

// Keeps one folder text, the preview's colour-vision choice and whether Open finds the
// gradients per user between runs.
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
};

} // namespace prismoda
