#pragma once

#include "SoundFrame.h"

#include <memory>
#include <span>
#include <utility>

// The spectrum analyser of real sound, frame by frame: the mono mix's newest FftSize samples
// through a Hann window and an FFT, the columns' edges spaced geometrically from LowestHz to
// HighestHz with at least one bin each, a gentle tilt up towards the treble, decibels mapped
// onto the column height, an instant rise and a fall like gravity's, and a sensitivity that
// keeps the loudest columns near the top.
class Analyser
{
public:
    static constexpr int ColumnCount = SoundFrame::BarCount;
    static constexpr int FftSize = 4096;
    static constexpr double LowestHz = 50;
    static constexpr double HighestHz = 16000;

    explicit Analyser(int sampleRate);
    ~Analyser();
    Analyser(Analyser &&) noexcept;
    Analyser &operator=(Analyser &&) noexcept;

    int sampleRate() const;
    // The frequencies [low, high) in Hz that column shows.
    std::pair<double, double> columnRange(int column) const;
    // The column that shows hz, or -1 when none does.
    int columnOf(double hz) const;

    // The levels of the next frame from the newest samples of the mono mix, the newest last;
    // fewer than FftSize count as preceded by silence, only the newest FftSize of more.
    SoundFrame::Levels analyse(std::span<const float> newest);
    // Forgets the fall and the sensitivity, as for a new source.
    void reset();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The oscilloscope's samples of a frame from the newest samples of the mono mix, the newest
// last: from a rising zero crossing, so that a steady tone stands still, as on a real scope.
SoundFrame::Samples scopeSamples(std::span<const float> newest, int sampleRate);
