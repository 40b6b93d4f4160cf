#pragma once

#include "FileRead.h"
#include "Palette.h"
#include "SaveError.h"

#include <QString>

#include <optional>

class QIODevice;

// Reads the 23 colours from an open device as prismoda::ReadPaletteFile does, calling progress,
// when given, between chunks; nullopt when progress stopped the read.
std::optional<prismoda::PaletteColors> readPaletteColors(QIODevice &device,
                                                         const ReadProgress &progress = {});

// Opens an existing palette file for reading, following links; nullopt when it cannot be opened
// or is not a regular file (a FIFO, a device, a socket, a folder), with the reason in whyNot when
// given. progress, when given, is called between chunks; when it stops the read, the result is
// nullopt and whyNot is left empty.
std::optional<prismoda::PaletteColors> readPaletteFileAt(const QString &fileName,
                                                         QString *whyNot = nullptr,
                                                         const ReadProgress &progress = {});

// Replaces the file at fileName with the palette as replaceFileSafely does: atomically, keeping
// the old file's permissions, owner and group, or not at all. Throws SaveError on any failure.
void savePaletteFileAt(const QString &fileName, const prismoda::Palette &palette);
