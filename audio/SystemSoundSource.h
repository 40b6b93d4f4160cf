#pragma once

#include "SoundSource.h"

#include <memory>
#include <span>

// The monitor of the default output recorded live from the sound server, as mono at SampleRate
// in small fragments into a bounded ring; frame() copies the newest samples and analyses them.
// The connection starts once the caller's event loop runs (or at the first frame), so that
// failed() is never emitted before it could be connected to.
class SystemSoundSource : public SoundSource
{
public:
    static constexpr int SampleRate = 48000;
    // Samples kept: the analyser's longest window at SampleRate and room for a late frame.
    static constexpr int RingSize = 1 << 15;

    explicit SystemSoundSource(QObject *parent = nullptr);
    ~SystemSoundSource() override;

    Kind kind() const override { return Kind::System; }
    SoundFrame frame(qint64 number) override;

    // The newest samples recorded into newest, the newest last, silence before the first; and
    // how many have been recorded in all.
    qint64 newestSamples(std::span<float> newest) const;

private:
    struct State;
    void start();

    std::unique_ptr<State> m_state;
};
