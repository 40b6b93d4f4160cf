#pragma once

#include "Palette.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class QIODevice;

// A palette file that could not be saved; the text names the file and the reason.
class SaveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the 23 colours from an open device in bounded memory, stopping after the 23rd line.
// A failed read counts as the end of the file.
prismoda::PaletteColors readPaletteColors(QIODevice &device);

// Opens an existing palette file for reading, following links; nullopt when it cannot be opened
// or is not a regular file (a FIFO, a device, a socket, a folder), with the reason in whyNot when
// given. onOpened runs only once a regular file is open, before it is read.
std::optional<prismoda::PaletteColors> readPaletteFileAt(const QString &fileName,
                                                         const std::function<void()> &onOpened,
                                                         QString *whyNot = nullptr);

// Replaces the file at fileName with the palette as replaceFileSafely does: atomically, keeping
// the old file's permissions, owner and group, or not at all. onCreated runs once the new file
// could be created and before anything is written; if it throws, nothing is replaced and the
// exception passes on. Throws SaveError on any failure.
void savePaletteFileAt(const QString &fileName, const prismoda::Palette &palette,
                       const std::function<void()> &onCreated);
