/*
 * Builds the translated sentences that tell the user why sound failed, stopped or is silent. The
 * functions keep no state: each picks a sentence from the failure and from whether a server name
 * is known, then fills in the values. Every text is looked up in the "SoundSource" context, and
 * the values go in after translation, so a translation can move the numbered places.
 */
#include "SoundWords.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SoundWords {

namespace {

// By its name alone, as the title and the refusals of AudioFile name it.
QString file(const QString &fileName)
{
    // Drops the directories: "/music/live/song.ogg" becomes "song.ogg".
    return QFileInfo(fileName).fileName();
}

} // namespace

QString systemSoundFailed(PulseConnection::Failure failure, const QString &server,
                          const QString &reason)
{
    using Failure = PulseConnection::Failure;
    // With no server name the sentences are worded without one, rather than leaving a gap after
    // "at".
    if (server.isEmpty()) {
        switch (failure) {
        case Failure::NotAnswering:
            return QCoreApplication::translate("SoundSource",
                                               "No sound server answers (%1), so the preview "
                                               "cannot listen to the system sound.")
                .arg(reason);
        case Failure::WentAway:
            return QCoreApplication::translate("SoundSource",
                                               "The sound server went away (%1), so the preview no "
                                               "longer hears the system sound.")
                .arg(reason);
        // Leaves the switch for the sentence below it, so every path returns a text. With no
        // default case, a compiler can warn when a new Failure is not handled.
        case Failure::Refused:
            break;
        }
        return QCoreApplication::translate(
                   "SoundSource",
                   "The sound server does not let the preview listen to the system sound: %1")
            .arg(reason);
    }
    // Server and reason go into one arg() call, which replaces both places in a single pass; a
    // "%2" inside the server's name would stay as it is.
    switch (failure) {
    case Failure::NotAnswering:
        return QCoreApplication::translate("SoundSource",
                                           "No sound server answers at %1 (%2), so the preview "
                                           "cannot listen to the system sound.")
            .arg(server, reason);
    case Failure::WentAway:
        return QCoreApplication::translate("SoundSource",
                                           "The sound server at %1 went away (%2), so the preview "
                                           "no longer hears the system sound.")
            .arg(server, reason);
    case Failure::Refused:
        break;
    }
    return QCoreApplication::translate(
               "SoundSource",
               "The sound server at %1 does not let the preview listen to the system sound: %2")
        .arg(server, reason);
}

// Only WentAway has its own wording; NotAnswering and Refused both become "cannot play". The order
// of the arguments follows each sentence's places, so it differs between them: with no server,
// WentAway takes the reason as %1 and the file as %2, while the other takes the file first. A file
// named "a%2.ogg" keeps its name, since the values are filled in together.
QString fileFailed(PulseConnection::Failure failure, const QString &fileName, const QString &server,
                   const QString &reason)
{
    using Failure = PulseConnection::Failure;
    if (server.isEmpty()) {
        if (failure == Failure::WentAway)
            return QCoreApplication::translate(
                       "SoundSource", "The sound server went away (%1), so “%2” no longer plays.")
                .arg(reason, file(fileName));
        return QCoreApplication::translate("SoundSource", "The sound server cannot play “%1”: %2")
            .arg(file(fileName), reason);
    }
    if (failure == Failure::WentAway)
        return QCoreApplication::translate(
                   "SoundSource", "The sound server at %1 went away (%2), so “%3” no longer plays.")
            .arg(server, reason, file(fileName));
    return QCoreApplication::translate("SoundSource", "The sound server at %1 cannot play “%2”: %3")
        .arg(server, file(fileName), reason);
}

// Takes neither server nor reason, because the file goes on playing and only the sound is missing.
QString fileSilent(const QString &fileName)
{
    return QCoreApplication::translate("SoundSource",
                                       "No sound server answers, so “%1” plays silently.")
        .arg(file(fileName));
}

// For a file that gave sound before but none when read again from its start, as looping requires.
QString fileNoLongerPlays(const QString &fileName)
{
    return QCoreApplication::translate(
               "SoundSource",
               "“%1” can no longer be played: read again from its start, it gives no sound.")
        .arg(file(fileName));
}

QString fileDamaged(const QString &fileName)
{
    return QCoreApplication::translate("SoundSource",
                                       "“%1” is damaged and cannot be played any further.")
        .arg(file(fileName));
}

} // namespace SoundWords
