#pragma once

#include "SoundSource.h"

#include <memory>
#include <thread>
#include <vector>

class Analyser;

// An audio file decoded in pieces on a thread of its own and played through the default
// output, looping at its end; or, with no sound server answering, played silently to a
// monotonic clock. What is written is kept as mono in a ring of absolute frame positions, and
// frame() analyses the samples ending at the position heard: the stream's playback time, taken
// on the connection's thread and carried forward by the clock, so frame() never waits on it.
// The thread starts once the caller's event loop runs (or at the first frame or position),
// so that failed() and notice() are never emitted before they could be connected to.
class FileSource : public SoundSource
{
public:
    explicit FileSource(const QString &fileName, QObject *parent = nullptr);
    ~FileSource() override;

    Kind kind() const override { return Kind::File; }
    QString fileName() const override { return m_fileName; }
    SoundFrame frame(qint64 number) override;
    void setPaused(bool paused) override;

    // The frame heard now, counted from the file's start over every loop: 0 before playing,
    // held while paused.
    qint64 heardFrame();
    // The file's sample rate once it is open, 0 before.
    int sampleRate() const;

    struct Shared;

private:
    void start();

    QString m_fileName;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<Analyser> m_analyser;
    std::vector<float> m_window;
    std::thread m_thread;
    bool m_started = false;
};
