#include "Analyser.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <type_traits>
#include <vector>

namespace {

// Each falling frame falls this much faster than the one before: from the top to the bottom in
// 25 frames, about 0.8 s at 30 frames a second.
constexpr double Gravity = 1.0 / 320.0;
// How far the reference sinks in a frame once the sound gets quieter: 6 dB a second.
constexpr double SinkDbPerFrame = 0.2;
constexpr double TiltPivotHz = 1000.0;
// The columns up to this come from a second FFT BassFftFactor times as long, whose bins are
// narrow enough to keep a bass note out of the columns three away from its own.
constexpr double BassHighestHz = 350.0;
constexpr int BassFftFactor = 4;
// Beyond this a sample is no sound but damage; clipped so that it cannot lift the reference
// out of reach of the music that follows.
constexpr float SampleLimit = 4.0f;
// Below any level a float FFT of samples in range can give; stands for the silence of log(0).
constexpr double SilenceDb = -300.0;
constexpr double ScopeSpanAt48k = 1024.0;
// How far below and then above zero, as a share of the trace's peak, the sound must go about a
// rise through zero for it to start the trace.
constexpr double TriggerHysteresis = 0.1;

int clampedRate(int sampleRate)
{
    return std::clamp(sampleRate, Analyser::MinSampleRate, Analyser::MaxSampleRate);
}


struct FftrFree
{
    void operator()(kiss_fftr_cfg cfg) const { kiss_fftr_free(cfg); }
};

// One FFT of the newest samples: the rest's, or the bass's, which spans `decimation` times as
// many samples, taken down to every decimation-th by a filter first, so that its narrower bins
// cost no more than the rest's.
struct Spectrum
{
    int length = 0;
    int decimation = 1;
    double binHz = 0;
    std::unique_ptr<std::remove_pointer_t<kiss_fftr_cfg>, FftrFree> fft;
    std::vector<float> window;
    std::vector<float> input;
    std::vector<float> scratch;
    std::vector<kiss_fft_cpx> bins;

    Spectrum(int fftLength, int rate, int decimate = 1)
        : length(fftLength), decimation(decimate), binHz(double(rate) / decimate / fftLength),
          fft(kiss_fftr_alloc(fftLength, 0, nullptr, nullptr)), window(std::size_t(fftLength)),
          input(std::size_t(fftLength)), bins(std::size_t(fftLength / 2 + 1))
    {
        if (!fft)
            throw std::bad_alloc();
        for (int i = 0; i < length; ++i)
            window[std::size_t(i)] = float(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / length));
    }

    void transform(std::span<const float> newest)
    {
        if (decimation > 1) {
            transformDecimated(newest);
            return;
        }
        const auto size = std::size_t(length);
        const std::size_t count = std::min(size, newest.size());
        const std::size_t silent = size - count;
        std::fill_n(input.begin(), silent, 0.0f);
        const auto from = newest.end() - std::ptrdiff_t(count);
        for (std::size_t i = 0; i < count; ++i)
            input[silent + i] = cleanSample(from[std::ptrdiff_t(i)], SampleLimit) * window[silent + i];
        kiss_fftr(fft.get(), input.data(), bins.data());
    }

    // Two moving averages of `decimation` samples in a row, a triangle of 2 * decimation - 1
    // weights: no change below the bass's highest column worth speaking of, and nulls on the
    // frequencies that would fold onto the bass bins.
    void transformDecimated(std::span<const float> newest)
    {
        const int d = decimation;
        const auto span = std::size_t(length) * std::size_t(d);
        // The span cleaned once, the oldest first, silence before what was given and after
        // the newest for the last weights.
        scratch.resize(span + std::size_t(d));
        const std::size_t count = std::min(span, newest.size());
        const std::size_t silent = span - count;
        std::fill_n(scratch.begin(), silent, 0.0f);
        std::fill(scratch.begin() + std::ptrdiff_t(span), scratch.end(), 0.0f);
        const float *from = newest.data() + (newest.size() - count);
        for (std::size_t i = 0; i < count; ++i)
            scratch[silent + i] = cleanSample(from[i], SampleLimit);
        const float norm = 1.0f / float(d * d);
        // Output k weighs samples k * d to k * d + 2 * d - 2, the middle one most.
        for (int k = 0; k < length; ++k) {
            const float *at = scratch.data() + std::size_t(k) * std::size_t(d);
            float sum = 0;
            for (int j = 0; j < 2 * d - 1; ++j)
                sum += float(d - std::abs(j - (d - 1))) * at[j];
            input[std::size_t(k)] = sum * norm * window[std::size_t(k)];
        }
        kiss_fftr(fft.get(), input.data(), bins.data());
    }

    // In dBFS: a full-scale sine at a bin's centre gives half the window's sum, length / 4.
    double strongestDb(int first, int end) const
    {
        double power = 0;
        for (int b = first; b < end; ++b) {
            const kiss_fft_cpx bin = bins[std::size_t(b)];
            power = std::max(power, double(bin.r) * bin.r + double(bin.i) * bin.i);
        }
        const double scale = 4.0 / length;
        return power > 0 ? 10.0 * std::log10(power * scale * scale) : SilenceDb;
    }
};

struct Column
{
    bool bass = false;
    // The bins [first, end) of its spectrum, empty above the Nyquist frequency.
    int first = 0;
    int end = 0;
    double lowHz = 0;
    double highHz = 0;
    double tiltDb = 0;
};

} // namespace

struct Analyser::State
{
    int rate;
    Spectrum main;
    Spectrum bass;
    std::array<Column, ColumnCount> columns{};

    SoundFrame::Levels shown{};
    SoundFrame::Levels speed{};
    double referenceDb = MinReferenceDb;

    explicit State(int sampleRate)
        : rate(sampleRate), main(fftLengthFor(sampleRate), sampleRate),
          bass(main.length, sampleRate,
               std::min(BassFftFactor * main.length, MaxHistoryLength) / main.length)
    {
    }
};

int Analyser::fftLengthFor(int sampleRate)
{
    const double wanted = double(clampedRate(sampleRate)) * FftSize / 48000.0;
    const int exponent = int(std::lround(std::log2(wanted)));
    return std::clamp(1 << exponent, MinFftSize, MaxFftSize);
}

Analyser::Analyser(int sampleRate) : m_state(std::make_unique<State>(clampedRate(sampleRate)))
{
    State &s = *m_state;
    const double ratio = HighestHz / LowestHz;
    auto geometricEdge = [&](int edge) { return LowestHz * std::pow(ratio, double(edge) / ColumnCount); };
    // Each edge on the middle between two bins, so that a tone shows in the column of its
    // nearest bin; pushed up to leave each column a bin at least.
    double edgeHz = -1;
    for (int c = 0; c < ColumnCount; ++c) {
        Column &column = s.columns[std::size_t(c)];
        column.bass = geometricEdge(c + 1) <= BassHighestHz;
        const Spectrum &spectrum = column.bass ? s.bass : s.main;
        // The Nyquist bin itself is left out: it would reach above the Nyquist frequency.
        const int nyquistBin = spectrum.length / 2;
        if (edgeHz < 0)
            edgeHz = (std::ceil(geometricEdge(0) / spectrum.binHz) - 0.5) * spectrum.binHz;
        column.lowHz = edgeHz;
        column.first = std::min(int(std::ceil(edgeHz / spectrum.binHz - 1e-9)), nyquistBin);
        const int end = std::max(int(std::ceil(geometricEdge(c + 1) / spectrum.binHz - 1e-9)),
                                 column.first + 1);
        column.end = std::min(end, nyquistBin);
        if (column.first < column.end)
            edgeHz = (column.end - 0.5) * spectrum.binHz;
        column.highHz = edgeHz;
        const double centre = std::sqrt(column.lowHz * std::max(column.highHz, column.lowHz));
        column.tiltDb = TiltDbPerOctave * std::log2(centre / TiltPivotHz);
    }
}

Analyser::~Analyser() = default;
Analyser::Analyser(Analyser &&) noexcept = default;
Analyser &Analyser::operator=(Analyser &&) noexcept = default;

int Analyser::sampleRate() const
{
    return m_state->rate;
}

int Analyser::fftLength() const
{
    return m_state->main.length;
}

int Analyser::historyLength() const
{
    return m_state->bass.length * m_state->bass.decimation;
}

std::pair<double, double> Analyser::columnRange(int column) const
{
    if (column < 0 || column >= ColumnCount)
        return {0.0, 0.0};
    const Column &c = m_state->columns[std::size_t(column)];
    return {c.lowHz, c.highHz};
}

int Analyser::columnOf(double hz) const
{
    for (int c = 0; c < ColumnCount; ++c) {
        const auto [low, high] = columnRange(c);
        if (low <= hz && hz < high)
            return c;
    }
    return -1;
}

SoundFrame::Levels Analyser::analyse(std::span<const float> newest)
{
    State &s = *m_state;
    s.main.transform(newest);
    s.bass.transform(newest);

    std::array<double, ColumnCount> db{};
    double loudest = SilenceDb;
    for (std::size_t c = 0; c < std::size_t(ColumnCount); ++c) {
        const Column &column = s.columns[c];
        if (column.first >= column.end) {
            db[c] = SilenceDb;
            continue;
        }
        const Spectrum &spectrum = column.bass ? s.bass : s.main;
        db[c] = spectrum.strongestDb(column.first, column.end) + column.tiltDb;
        loudest = std::max(loudest, db[c]);
    }

    s.referenceDb = std::max({loudest, s.referenceDb - SinkDbPerFrame, MinReferenceDb});
    const double floorDb = s.referenceDb - RangeDb;
    for (std::size_t c = 0; c < std::size_t(ColumnCount); ++c) {
        const double target = std::clamp((db[c] - floorDb) / RangeDb, 0.0, 1.0);
        if (target >= s.shown[c]) {
            s.shown[c] = target;
            s.speed[c] = 0;
        } else {
            s.speed[c] += Gravity;
            s.shown[c] = std::max(target, s.shown[c] - s.speed[c]);
        }
    }
    return s.shown;
}

SoundFrame Analyser::frame(std::span<const float> newest)
{
    SoundFrame sound;
    sound.levels = analyse(newest);
    sound.samples = scopeSamples(newest, m_state->rate);
    return sound;
}

void Analyser::reset()
{
    State &s = *m_state;
    s.shown = {};
    s.speed = {};
    s.referenceDb = MinReferenceDb;
}

SoundFrame::Samples scopeSamples(std::span<const float> newest, int sampleRate)
{
    constexpr int points = SoundFrame::SampleCount;
    const int rate = clampedRate(sampleRate);
    const int span = std::max(points, int(std::lround(ScopeSpanAt48k * rate / 48000.0)));
    const double step = double(span) / points;
    const int perPoint = int(std::ceil(step));

    // Room for the span, as much again to search for a crossing, and a little on either side
    // for the averaging about each point; silence in front of samples too few.
    const int margin = perPoint + 2;
    const auto size = std::size_t(2 * span + 2 * margin + 2);
    std::vector<float> buffer(size, 0.0f);
    const std::size_t count = std::min(size, newest.size());
    const auto from = newest.end() - std::ptrdiff_t(count);
    float peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float sample = cleanSample(from[std::ptrdiff_t(i)], 1.0f);
        buffer[size - count + i] = sample;
        peak = std::max(peak, std::abs(sample));
    }
    SoundFrame::Samples samples{};
    if (peak == 0)
        return samples;

    const double latest = double(size) - 1 - span;
    double start = latest;
    const double hysteresis = TriggerHysteresis * peak;
    for (auto k = std::ptrdiff_t(latest) + 1; k >= margin + 1; --k) {
        const float before = buffer[std::size_t(k - 1)];
        const float after = buffer[std::size_t(k)];
        if (!(before <= 0 && after > 0))
            continue;
        const double crossing = double(k - 1) + double(-before) / double(after - before);
        if (crossing > latest)
            continue;
        if (crossing < latest - span)
            break;
        // Only a rise from far enough below zero to far enough above it: the wiggles of noise
        // or of a harmonic about zero start nothing.
        bool isArmed = false;
        for (auto i = k - 1; i >= 0 && buffer[std::size_t(i)] <= 0; --i) {
            if (buffer[std::size_t(i)] <= -hysteresis) {
                isArmed = true;
                break;
            }
        }
        bool isConfirmed = false;
        for (auto i = std::size_t(k); isArmed && i < size && buffer[i] > 0; ++i) {
            if (buffer[i] >= hysteresis) {
                isConfirmed = true;
                break;
            }
        }
        if (isConfirmed) {
            start = crossing;
            break;
        }
    }

    auto at = [&](double position) {
        const auto whole = std::size_t(position);
        const double part = position - double(whole);
        return double(buffer[whole]) + (double(buffer[whole + 1]) - buffer[whole]) * part;
    };
    for (int p = 0; p < points; ++p) {
        double sum = 0;
        for (int j = 0; j < perPoint; ++j)
            sum += at(start + (p + (j + 0.5) / perPoint - 0.5) * step);
        samples[std::size_t(p)] = std::clamp(sum / perPoint, -1.0, 1.0);
    }
    return samples;
}
