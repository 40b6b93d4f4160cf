#pragma once

#include "SoundFrame.h"

#include <array>
#include <cstdint>
#include <utility>

// The test signal the preview shows: a steady tone, one that wavers in pitch and loudness, one
// that sweeps up the spectrum and back every 300 frames, and seeded noise; and its spectrum as
// the loudness of a row of bars. A frame depends on its number alone, never on another frame.
class SyntheticSignal
{
public:
    static constexpr int SampleCount = SoundFrame::SampleCount;
    static constexpr int BarCount = SoundFrame::BarCount;
    // The largest value a sample can reach: the tone amplitudes plus the noise.
    static constexpr double PeakAmplitude = 0.5 + 0.25 + 0.2 + 0.04;

    using Samples = SoundFrame::Samples;
    using Levels = SoundFrame::Levels;

    static Samples samples(std::int64_t frame);
    // Bar loudness from 0 (silent) to 1 (full column) for a frame.
    static Levels levels(std::int64_t frame);
    // The frequency bins [first, last] of the signal's spectrum that bar shows.
    static std::pair<int, int> barBins(int bar);
    // The samples and levels of a frame, at the scale of PeakAmplitude.
    static SoundFrame frame(std::int64_t frame);
};
