#pragma once

#include "SoundFrame.h"

#include <QObject>
#include <QString>

#include <memory>

// What the preview shows and plays, frame by frame: the test signal, an audio file played
// through the default output, or what the desktop plays. Capture, decoding and playback run
// on threads of their own; frame() only copies what they delivered and never waits on them.
class SoundSource : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        TestSignal,
        File,
        System,
    };

    using QObject::QObject;

    virtual Kind kind() const = 0;
    // The file played, for a file; empty otherwise.
    virtual QString fileName() const { return {}; }
    // The frame to show as number, which grows by one each frame shown; silence while nothing
    // has arrived yet.
    virtual SoundFrame frame(qint64 number) = 0;
    // A paused file is no longer heard and resumes where it stopped.
    virtual void setPaused(bool paused) { Q_UNUSED(paused); }

signals:
    // The source cannot go on and has stopped: a whole sentence naming the file or the sound
    // server and the reason. Emitted once, in the source's own thread.
    void failed(const QString &message);
    // Said once while the source goes on, such as a file played silently with no sound server.
    void notice(const QString &message);
};

// Today's synthetic signal, a pure function of the frame number.
std::unique_ptr<SoundSource> makeTestSignalSource(QObject *parent = nullptr);
// fileName opened through the program's one way to read a file, decoded and played on threads
// of their own; every refusal comes later through failed().
std::unique_ptr<SoundSource> makeFileSource(const QString &fileName, QObject *parent = nullptr);
// The monitor of the default output, listened to live.
std::unique_ptr<SoundSource> makeSystemSoundSource(QObject *parent = nullptr);
