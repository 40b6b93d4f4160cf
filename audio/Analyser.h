#pragma once

#include "SoundFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <utility>

// The spectrum analyser of real sound, frame by frame: the mono mix's newest fftLength()
// samples (FftSize at 48 kHz, as many more or fewer as keep the bins about as wide at other
// rates) through a Hann window and a real FFT, scaled so that a full-scale sine reads 0 dBFS;
// the lowest columns, up to about 350 Hz, from a second FFT of the newest historyLength(),
// four times as many, for the bass's detail.
// The columns' edges are spaced geometrically from LowestHz to HighestHz, pushed up where that
// would leave a column narrower than a bin; columns above the Nyquist frequency stay empty. A
// column reads its strongest bin, tilted up towards the treble by TiltDbPerOctave, mapped
// linearly from RangeDb below the sensitivity's reference to the reference onto 0..1. Columns
// rise at once and fall like under gravity, from the top to the bottom in about 0.8 s of frames
// at 30 a second. The reference follows the loudest column up at once and sinks slowly, never
// below MinReferenceDb, so that silence and hiss stay low. Samples that are not finite count
// as silence, those beyond 4 times full scale as damage clipped there.
class Analyser
{
public:
    static constexpr int ColumnCount = SoundFrame::BarCount;
    static constexpr int FftSize = 4096;
    static constexpr int MinFftSize = 1024;
    static constexpr int MaxFftSize = 32768;
    static constexpr int MaxHistoryLength = 65536;
    static constexpr double LowestHz = 50;
    static constexpr double HighestHz = 16000;
    static constexpr int MinSampleRate = 8000;
    static constexpr int MaxSampleRate = 384000;
    // Lifts the treble, where music is quieter, so that a column of cymbals stands as high as
    // one of bass drums; 0 dB at 1 kHz.
    static constexpr double TiltDbPerOctave = 3.0;
    static constexpr double RangeDb = 60.0;
    static constexpr double MinReferenceDb = -60.0;

    // A rate outside MinSampleRate..MaxSampleRate is taken as the nearest of them.
    explicit Analyser(int sampleRate);
    ~Analyser();
    Analyser(Analyser &&) noexcept;
    Analyser &operator=(Analyser &&) noexcept;

    int sampleRate() const;
    // How many of the newest samples analyse reads: a power of two from MinFftSize to
    // MaxFftSize, FftSize at 48 kHz.
    int fftLength() const;
    static int fftLengthFor(int sampleRate);
    // How many of the newest samples analyse reads, for the bass: up to MaxHistoryLength.
    int historyLength() const;
    // The frequencies [low, high) in Hz that column shows, from the lower edge of its lowest
    // bin to the upper edge of its highest; low == high for a column above the Nyquist frequency.
    std::pair<double, double> columnRange(int column) const;
    // The column that shows hz, or -1 when none does.
    int columnOf(double hz) const;

    // The levels of the next frame from the newest samples of the mono mix, the newest last;
    // fewer than historyLength() count as preceded by silence, only the newest
    // historyLength() of more.
    SoundFrame::Levels analyse(std::span<const float> newest);
    // The next frame whole: its levels, and the oscilloscope's samples of the same sound.
    SoundFrame frame(std::span<const float> newest);
    // Forgets the fall and the sensitivity, as for a new source.
    void reset();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A sample as sound: silence for one that is not finite, and clipped to +-limit.
inline float cleanSample(float sample, float limit = 1.0f)
{
    return std::isfinite(sample) ? std::clamp(sample, -limit, limit) : 0.0f;
}

// The oscilloscope's samples of a frame from the newest samples of the mono mix, the newest
// last: about 20 ms (at least SampleCount samples at low rates) averaged down to SampleCount
// points, from a rising zero crossing so that a steady tone stands still, as on a real scope;
// the newest span where there is none.
SoundFrame::Samples scopeSamples(std::span<const float> newest, int sampleRate);
