#pragma once

#include "PulseConnection.h"

#include <QString>

// The sentences the sound sources tell people, each whole, naming the sound server and the
// reason libpulse gives, and the file where there is one.
namespace SoundWords {

QString systemSoundFailed(PulseConnection::Failure failure, const QString &server,
                          const QString &reason);
QString fileFailed(PulseConnection::Failure failure, const QString &fileName, const QString &server,
                   const QString &reason);
QString fileSilent(const QString &fileName);
QString fileNoLongerPlays(const QString &fileName);
QString fileDamaged(const QString &fileName);

} // namespace SoundWords
