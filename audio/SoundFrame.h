#pragma once

#include <array>

// One frame of sound as the preview shows it: the samples the oscilloscope traces and the
// loudness of each column of the analyser.
struct SoundFrame
{
    static constexpr int SampleCount = 256;
    static constexpr int BarCount = 24;

    using Samples = std::array<double, SampleCount>;
    using Levels = std::array<double, BarCount>;

    // From -fullScale to fullScale, the top and bottom of the oscilloscope.
    Samples samples{};
    // From 0 (silent) to 1 (a full column).
    Levels levels{};
    double fullScale = 1.0;
};
