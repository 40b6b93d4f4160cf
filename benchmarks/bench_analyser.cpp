// CPU time of one frame of the preview's analyser: the spectrum's columns and the
// oscilloscope's trace from the newest samples of music-like sound, at 48 kHz and at the
// highest rate. At 30 frames a second, 333 us a frame is 1 % of a core.

#include "Analyser.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int FramesPerSecond = 30;

// Noise falling 3 dB an octave, under a few steady tones and a beat that comes and goes.
std::vector<float> musicLike(int rate, std::size_t count)
{
    std::mt19937 random(3);
    std::normal_distribution<float> white(0.0f, 1.0f);
    std::vector<float> samples(count);
    // Pink by summing white noise held over 1, 2, 4, ... samples.
    std::array<float, 12> held{};
    for (std::size_t i = 0; i < count; ++i) {
        double sum = 0;
        for (std::size_t octave = 0; octave < held.size(); ++octave) {
            if (i % (std::size_t(1) << octave) == 0)
                held[octave] = white(random);
            sum += held[octave];
        }
        const double t = double(i) / rate;
        const double beat = std::fmod(t, 0.5) < 0.1 ? 0.4 : 0.0;
        const double tones = 0.2 * std::sin(2 * std::numbers::pi * 110 * t)
                             + 0.1 * std::sin(2 * std::numbers::pi * 440 * t)
                             + 0.05 * std::sin(2 * std::numbers::pi * 3520 * t);
        samples[i] = float(0.02 * sum + tones + beat * std::sin(2 * std::numbers::pi * 60 * t));
    }
    return samples;
}

void frame(benchmark::State &state)
{
    const int rate = int(state.range(0));
    Analyser analyser(rate);
    const auto history = std::size_t(analyser.historyLength());
    const auto hop = std::size_t(rate / FramesPerSecond);
    const std::vector<float> sound = musicLike(rate, history + 10 * std::size_t(rate));
    std::size_t end = history;
    for (auto _ : state) {
        const std::span<const float> newest(sound.data() + end - history, history);
        benchmark::DoNotOptimize(analyser.analyse(newest));
        benchmark::DoNotOptimize(scopeSamples(newest, rate));
        end += hop;
        if (end > sound.size())
            end = history;
    }
}

} // namespace

BENCHMARK(frame)->Arg(48000)->Arg(44100)->Arg(384000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
