/*
 * Computes a test waveform from a frame number and measures its spectrum. samples() adds three
 * sine tones and noise; levels() calls it, windows the result, correlates it with each frequency
 * bin a bar covers and maps the loudest bin to a decibel scale. The only shared state is a cosine,
 * sine and window table, built on first use and constant afterwards, so calls may come in any
 * order.
 */
#include "SyntheticSignal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr int SampleCount = SyntheticSignal::SampleCount;
constexpr int BarCount = SyntheticSignal::BarCount;

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr std::uint64_t NoiseSeed = 0x5052'4953'4d4f'4441;
constexpr double NoiseAmplitude = 0.04;
// Exact comparison of doubles works here because both sides add the same literals in the same
// order.
static_assert(SyntheticSignal::PeakAmplitude == 0.5 + 0.25 + 0.2 + NoiseAmplitude);
// Bar levels span this range of decibels below a full-scale sine.
constexpr double FloorDecibels = -48;
constexpr double FullDecibels = -8;

// Scatters neighbouring inputs across the whole 64-bit range, so consecutive frame numbers give
// unrelated noise seeds. The arithmetic wraps modulo 2^64.
std::uint64_t splitMix(std::uint64_t value)
{
    value += 0x9e37'79b9'7f4a'7c15;
    value = (value ^ (value >> 30)) * 0xbf58'476d'1ce4'e5b9;
    value = (value ^ (value >> 27)) * 0x94d0'49bb'1331'11eb;
    return value ^ (value >> 31);
}

class XorShift32
{
public:
    // Zero would stay zero under the shifts and XORs below, so that seed is replaced by 1.
    explicit XorShift32(std::uint32_t seed) : m_state(seed == 0 ? 1 : seed) {}

    // Uniform in [-1, 1).
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The state is never 0, so a state of 1 gives just above -1, 2^31 gives 0 and 2^32 - 1
        // just below 1.
        return double(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

struct Tables
{
    std::array<double, SampleCount> cosine{};
    std::array<double, SampleCount> sine{};
    std::array<double, SampleCount> window{};
};

const Tables &spectrumTables()
{
    static const Tables tables = [] {
        Tables built;
        for (int n = 0; n < SampleCount; ++n) {
            const double angle = TwoPi * n / SampleCount;
            const auto at = std::size_t(n);
            built.cosine[at] = std::cos(angle);
            built.sine[at] = std::sin(angle);
            built.window[at] = 0.5 - 0.5 * std::cos(angle);
        }
        return built;
    }();
    return tables;
}

// The product is divided last, so rounding happens once. With Spread 8 the edges grow as 0, 9, 20,
// 33, in steps of 9, 11 and 13; at bar == BarCount the fraction is 1 and the edge is N/2.
int barEdge(int bar)
{
    // Bars widen towards high frequencies; bar 0 starts at bin 1, the last ends below N/2.
    constexpr int Spread = 8;
    constexpr int Bins = SampleCount / 2 - 1;
    return 1 + bar * (bar + Spread) * Bins / (BarCount * (BarCount + Spread));
}

} // namespace

SyntheticSignal::Samples SyntheticSignal::samples(std::int64_t frame)
{
    const auto f = double(frame);
    struct Tone
    {
        double bin;
        double amplitude;
        double phase;
    };
    // The phase grows with the frame number, so the waveform moves between frames. The third tone
    // is at bin 20 in frame 0, at 100 in frame 150 and back at 20 in frame 300.
    const std::array<Tone, 3> tones{{
        {3, 0.5, 0.21 * f},
        {12 + 2 * std::sin(TwoPi * f / 90), 0.25 * (0.6 + 0.4 * std::sin(TwoPi * f / 47)),
         0.37 * f},
        {20 + 80 * (0.5 - 0.5 * std::cos(TwoPi * f / 300)), 0.2, 0.5 * f},
    }};
    XorShift32 noise(std::uint32_t(splitMix(NoiseSeed ^ std::uint64_t(frame))));
    // Each tone is a phasor turned on by one step a sample; its imaginary part is the sine.
    std::array<std::complex<double>, tones.size()> phasors;
    std::array<std::complex<double>, tones.size()> steps;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        phasors[i] = std::polar(tones[i].amplitude, tones[i].phase);
        steps[i] = std::polar(1.0, TwoPi * tones[i].bin / SampleCount);
    }
    Samples result{};
    for (double &sample : result) {
        sample = NoiseAmplitude * noise.next();
        for (std::size_t i = 0; i < tones.size(); ++i) {
            sample += phasors[i].imag();
            phasors[i] *= steps[i];
        }
    }
    return result;
}

SyntheticSignal::Levels SyntheticSignal::levels(std::int64_t frame)
{
    const Tables &tables = spectrumTables();
    const Samples signal = samples(frame);
    Samples windowed{};
    for (std::size_t n = 0; n < windowed.size(); ++n)
        windowed[n] = signal[n] * tables.window[n];

    Levels result{};
    for (int bar = 0; bar < BarCount; ++bar) {
        const auto [first, last] = barBins(bar);
        double loudest = 0;
        for (int bin = first; bin <= last; ++bin) {
            double re = 0;
            double im = 0;
            // turn is bin * n modulo the sample count.
            std::size_t turn = 0;
            for (std::size_t n = 0; n < windowed.size(); ++n) {
                re += windowed[n] * tables.cosine[turn];
                im -= windowed[n] * tables.sine[turn];
                turn = (turn + std::size_t(bin)) % SampleCount;
            }
            // The window halves a sine's peak; 4 / N gives back its amplitude.
            loudest = std::max(loudest, 4 * std::hypot(re, im) / SampleCount);
        }
        // The lower limit keeps log10 away from zero: silence becomes -180 dB, which clamps to
        // level 0.
        const double decibels = 20 * std::log10(std::max(loudest, 1e-9));
        // An amplitude of 0.2 is about -14 dB, so (-14 + 48) / 40 gives 0.85; 0.5 is about -6 dB
        // and clamps to 1.
        result[std::size_t(bar)] =
            std::clamp((decibels - FloorDecibels) / (FullDecibels - FloorDecibels), 0.0, 1.0);
    }
    return result;
}

std::pair<int, int> SyntheticSignal::barBins(int bar)
{
    return {barEdge(bar), barEdge(bar + 1) - 1};
}

SoundFrame SyntheticSignal::frame(std::int64_t frame)
{
    return {samples(frame), levels(frame), PeakAmplitude};
}
