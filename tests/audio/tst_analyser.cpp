#include "Analyser.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int FramesPerSecond = 30;

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

// The samples [first, first + count) of a steady sine.
std::vector<float> sine(double hz, int rate, double amplitude, qint64 first, int count)
{
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = double(first + i) / rate;
        samples[std::size_t(i)] = float(amplitude * std::sin(2 * std::numbers::pi * hz * t + 0.3));
    }
    return samples;
}

// A steady tone fed to an analyser frame after frame, as the preview does.
struct ToneFeed
{
    Analyser &analyser;
    double hz;
    double amplitude;
    qint64 end = 0;

    SoundFrame::Levels next()
    {
        end += analyser.sampleRate() / FramesPerSecond;
        const int length = analyser.historyLength();
        return analyser.analyse(sine(hz, analyser.sampleRate(), amplitude, end - length, length));
    }
    SoundFrame::Levels run(int frames)
    {
        SoundFrame::Levels levels{};
        for (int i = 0; i < frames; ++i)
            levels = next();
        return levels;
    }
};

QString describe(const SoundFrame::Levels &levels)
{
    QStringList values;
    for (const double level : levels)
        values << QString::number(level, 'f', 3);
    return values.join(QLatin1Char(' '));
}

bool inRange(const SoundFrame::Levels &levels)
{
    return std::all_of(levels.begin(), levels.end(),
                       [](double level) { return std::isfinite(level) && level >= 0 && level <= 1; });
}

double binHz(const Analyser &analyser)
{
    return double(analyser.sampleRate()) / analyser.fftLength();
}

// The column of a tone the highest, near the top, and those three or more columns away low.
void verifyToneColumn(const SoundFrame::Levels &levels, int column)
{
    QVERIFY2(column >= 0, "the tone is in no column");
    const auto at = std::size_t(column);
    const QString shown = describe(levels);
    QVERIFY2(std::max_element(levels.begin(), levels.end()) - levels.begin() == column,
             qPrintable(QStringLiteral("column %1 not the highest: %2").arg(column).arg(shown)));
    QVERIFY2(levels[at] >= 0.95, qPrintable(shown));
    for (int c = 0; c < Analyser::ColumnCount; ++c) {
        if (std::abs(c - column) >= 3)
            QVERIFY2(levels[std::size_t(c)] < 0.25,
                     qPrintable(QStringLiteral("column %1 leaks: %2").arg(c).arg(shown)));
    }
}

constexpr std::array SupportedRates{8000, 11025, 22050, 44100, 48000, 88200, 96000, 192000, 384000};

} // namespace

class AnalyserTest : public QObject
{
    Q_OBJECT

private slots:
    void columnsHaveBinsAtEveryRate_data();
    void columnsHaveBinsAtEveryRate();
    void everyColumnShowsATone_data();
    void everyColumnShowsATone();
    void toneLightsItsColumn_data();
    void toneLightsItsColumn();
    void silenceGivesZeros();
    void quietToneLiftedHissNot();
    void loudAfterQuietClamped();
    void fallAcceleratesAndRiseIsInstant();
    void resetForgetsFallAndSensitivity();
    void nonFiniteSamplesDoNotPoison_data();
    void nonFiniteSamplesDoNotPoison();
    void scopeStandsStillOnSteadyTone_data();
    void scopeStandsStillOnSteadyTone();
    void scopeOfSilenceAndOddSound();
};

void AnalyserTest::columnsHaveBinsAtEveryRate_data()
{
    QTest::addColumn<int>("rate");
    for (const int rate : SupportedRates)
        QTest::addRow("%d Hz", rate) << rate;
}

// Each column under the Nyquist frequency at least a bin wide, the columns touching and rising;
// only those entirely above the Nyquist frequency empty, and every frequency shown by the column
// whose range holds it.
void AnalyserTest::columnsHaveBinsAtEveryRate()
{
    QFETCH(int, rate);
    const Analyser analyser(rate);
    QCOMPARE(analyser.sampleRate(), rate);
    const int length = analyser.fftLength();
    QVERIFY(length >= Analyser::MinFftSize && length <= Analyser::MaxFftSize);
    QCOMPARE(length & (length - 1), 0);
    // Bins about as wide as at 48 kHz, within a factor of two either way.
    QVERIFY2(binHz(analyser) > 48000.0 / Analyser::FftSize / 2.01
                 && binHz(analyser) < 48000.0 / Analyser::FftSize * 2.01,
             qPrintable(QString::number(binHz(analyser))));

    const double bin = binHz(analyser);
    const double nyquist = rate / 2.0;
    double previousHigh = 0;
    int shown = 0;
    for (int c = 0; c < Analyser::ColumnCount; ++c) {
        const auto [low, high] = analyser.columnRange(c);
        const QString range = QStringLiteral("column %1: %2 to %3 Hz").arg(c).arg(low).arg(high);
        if (low == high) {
            // Empty only above the Nyquist frequency, and every one after it too.
            QVERIFY2(previousHigh >= nyquist - bin, qPrintable(range));
            QVERIFY2(c + 1 == Analyser::ColumnCount
                         || analyser.columnRange(c + 1).first == analyser.columnRange(c + 1).second,
                     qPrintable(range));
            QCOMPARE(analyser.columnOf((low + nyquist) / 2), -1);
            continue;
        }
        ++shown;
        QVERIFY2(high - low >= double(rate) / analyser.historyLength() * 0.999, qPrintable(range));
        QVERIFY2(high <= nyquist, qPrintable(range));
        if (c == 0)
            QVERIFY2(low >= Analyser::LowestHz - bin && low <= Analyser::LowestHz + bin, qPrintable(range));
        else
            QVERIFY2(qFuzzyCompare(low, previousHigh), qPrintable(range));
        previousHigh = high;
        QCOMPARE(analyser.columnOf(low), c);
        QCOMPARE(analyser.columnOf((low + high) / 2), c);
        QCOMPARE(analyser.columnOf(std::nextafter(high, 0.0)), c);
    }
    if (nyquist > Analyser::HighestHz) {
        QCOMPARE(shown, Analyser::ColumnCount);
        QVERIFY2(std::abs(previousHigh - Analyser::HighestHz) <= bin, qPrintable(QString::number(previousHigh)));
    } else {
        QVERIFY2(previousHigh >= nyquist - 2 * bin, qPrintable(QString::number(previousHigh)));
    }
    // Spaced geometrically: the treble's columns much wider than the bass's.
    const auto [lowestLow, lowestHigh] = analyser.columnRange(0);
    const auto [highLow, highHigh] = analyser.columnRange(shown - 1);
    QVERIFY(highHigh - highLow > 8 * (lowestHigh - lowestLow));
    QCOMPARE(analyser.columnOf(Analyser::LowestHz / 2), -1);
    QCOMPARE(analyser.columnOf(std::min(nyquist, Analyser::HighestHz) + 2 * bin), -1);
}

void AnalyserTest::everyColumnShowsATone_data()
{
    columnsHaveBinsAtEveryRate_data();
}

// A tone in the middle of any column under the Nyquist frequency shows in that column above
// all others, at every rate: no column without a bin, none showing another's.
void AnalyserTest::everyColumnShowsATone()
{
    QFETCH(int, rate);
    for (int c = 0; c < Analyser::ColumnCount; ++c) {
        Analyser analyser(rate);
        const auto [low, high] = analyser.columnRange(c);
        if (low == high)
            break;
        const double hz = (low + high) / 2;
        const int hop = rate / FramesPerSecond;
        const int frames = 4;
        const std::vector<float> samples =
            sine(hz, rate, 0.5, 0, analyser.historyLength() + frames * hop);
        SoundFrame::Levels levels{};
        for (int frame = 1; frame <= frames; ++frame)
            levels = analyser.analyse(std::span(samples).first(
                std::size_t(analyser.historyLength() + frame * hop)));
        QVERIFY2(std::max_element(levels.begin(), levels.end()) - levels.begin() == c
                     && levels[std::size_t(c)] >= 0.95,
                 qPrintable(QStringLiteral("%1 Hz: %2").arg(hz).arg(describe(levels))));
    }
}

void AnalyserTest::toneLightsItsColumn_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("hz");
    // When not -1, the tone lies a quarter of a bin above that column's lower edge.
    QTest::addColumn<int>("aboveEdgeOf");
    QTest::addColumn<double>("amplitudeDb");
    for (const int rate : {48000, 44100}) {
        QTest::addRow("100 Hz at %d Hz", rate) << rate << 100.0 << -1 << 0.0;
        QTest::addRow("1 kHz at %d Hz", rate) << rate << 1000.0 << -1 << -6.0;
        QTest::addRow("6 kHz at %d Hz", rate) << rate << 6000.0 << -1 << -20.0;
        QTest::addRow("edge of column 2 at %d Hz", rate) << rate << 0.0 << 2 << -3.0;
        QTest::addRow("edge of column 14 at %d Hz", rate) << rate << 0.0 << 14 << -3.0;
        // Where the bass's sample rate folds a tone down onto the lowest columns.
        QTest::addRow("a quarter of %d Hz less 100 Hz", rate) << rate << rate / 4.0 - 100 << -1
                                                              << 0.0;
        QTest::addRow("a quarter of %d Hz and 60 Hz", rate) << rate << rate / 4.0 + 60 << -1
                                                            << 0.0;
    }
    QTest::addRow("100 Hz at 96000 Hz") << 96000 << 100.0 << -1 << 0.0;
    QTest::addRow("1 kHz at 8000 Hz") << 8000 << 1000.0 << -1 << 0.0;
    QTest::addRow("12 kHz at 384000 Hz") << 384000 << 12000.0 << -1 << -10.0;
}

void AnalyserTest::toneLightsItsColumn()
{
    QFETCH(int, rate);
    QFETCH(double, hz);
    QFETCH(int, aboveEdgeOf);
    QFETCH(double, amplitudeDb);
    Analyser analyser(rate);
    if (aboveEdgeOf >= 0)
        hz = analyser.columnRange(aboveEdgeOf).first + binHz(analyser) / 4;
    const int column = analyser.columnOf(hz);
    ToneFeed tone{analyser, hz, fromDb(amplitudeDb)};
    const SoundFrame::Levels levels = tone.run(FramesPerSecond / 2);
    verifyToneColumn(levels, column);
    if (aboveEdgeOf >= 0)
        QCOMPARE(column, aboveEdgeOf);
}

// Silence of any length, none at all included, leaves every column at the bottom.
void AnalyserTest::silenceGivesZeros()
{
    for (const int rate : {8000, 48000, 384000}) {
        Analyser analyser(rate);
        for (const std::size_t count : {std::size_t(0), std::size_t(100), std::size_t(Analyser::MaxFftSize * 2)}) {
            const std::vector<float> silence(count, 0.0f);
            for (int frame = 0; frame < 5; ++frame) {
                const SoundFrame::Levels levels = analyser.analyse(silence);
                QVERIFY2(std::all_of(levels.begin(), levels.end(), [](double l) { return l == 0; }),
                         qPrintable(describe(levels)));
            }
        }
    }
}

// The sensitivity brings a quiet tone to the top, but not white noise of -90 dBFS, which stays
// well below the top in every column.
void AnalyserTest::quietToneLiftedHissNot()
{
    Analyser analyser(48000);
    ToneFeed tone{analyser, 1000, fromDb(-50)};
    verifyToneColumn(tone.run(FramesPerSecond), analyser.columnOf(1000));

    Analyser hissing(48000);
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0.0f, float(fromDb(-90)));
    std::vector<float> samples(std::size_t(hissing.fftLength()));
    double highest = 0;
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
        std::generate(samples.begin(), samples.end(), [&] { return noise(random); });
        const SoundFrame::Levels levels = hissing.analyse(samples);
        QVERIFY(inRange(levels));
        highest = std::max(highest, *std::max_element(levels.begin(), levels.end()));
    }
    QVERIFY2(highest < 0.6, qPrintable(QString::number(highest)));
}

// A loud tone, even one beyond full scale, right after a quiet one reaches the top at once and
// no further.
void AnalyserTest::loudAfterQuietClamped()
{
    for (const double loudDb : {0.0, 12.0}) {
        Analyser analyser(44100);
        ToneFeed quiet{analyser, 500, fromDb(-50)};
        quiet.run(FramesPerSecond);
        ToneFeed loud{analyser, 3000, fromDb(loudDb), quiet.end};
        const SoundFrame::Levels first = loud.next();
        QVERIFY2(inRange(first), qPrintable(describe(first)));
        QCOMPARE(first[std::size_t(analyser.columnOf(3000))], 1.0);
        // Long enough for the quiet tone's column to fall.
        for (int frame = 0; frame < FramesPerSecond * 3 / 2; ++frame) {
            const SoundFrame::Levels levels = loud.next();
            QVERIFY2(inRange(levels), qPrintable(describe(levels)));
        }
        verifyToneColumn(loud.next(), analyser.columnOf(3000));
    }
}

// Once the tone stops its column falls further each frame than the one before, reaching the
// bottom within about a second but not at once; a new sound lifts it again in its first frame.
void AnalyserTest::fallAcceleratesAndRiseIsInstant()
{
    Analyser analyser(48000);
    const int column = analyser.columnOf(2000);
    const auto at = std::size_t(column);
    ToneFeed tone{analyser, 2000, fromDb(-12)};
    double level = tone.run(FramesPerSecond / 2)[at];
    QVERIFY(level >= 0.95);

    double lastDrop = 0;
    int frames = 0;
    while (level > 0) {
        QVERIFY2(++frames <= FramesPerSecond * 11 / 10, qPrintable(QString::number(level)));
        const double next = analyser.analyse({})[at];
        const double drop = level - next;
        if (next > 0)
            QVERIFY2(drop > lastDrop, qPrintable(QStringLiteral("frame %1: drop %2 after %3")
                                                     .arg(frames).arg(drop).arg(lastDrop)));
        lastDrop = drop;
        level = next;
    }
    QVERIFY2(frames >= FramesPerSecond / 2, qPrintable(QString::number(frames)));

    tone.run(FramesPerSecond / 2);
    for (int frame = 0; frame < 8; ++frame)
        analyser.analyse({});
    const double falling = analyser.analyse({})[at];
    QVERIFY(falling < 0.9 && falling > 0);
    ToneFeed louder{analyser, 2000, fromDb(0), tone.end};
    QVERIFY(louder.next()[at] >= 0.99);
}

// After a reset a quiet tone stands at the top in its first frame, as it does on a fresh
// analyser, with nothing left of the loud one before it, which would have held it low.
void AnalyserTest::resetForgetsFallAndSensitivity()
{
    Analyser analyser(48000);
    ToneFeed loud{analyser, 200, fromDb(0)};
    loud.run(FramesPerSecond / 2);
    ToneFeed quiet{analyser, 5000, fromDb(-50), loud.end};
    const double held = quiet.run(FramesPerSecond / 2)[std::size_t(analyser.columnOf(5000))];
    QVERIFY2(held < 0.6, qPrintable(QString::number(held)));

    analyser.reset();
    const SoundFrame::Levels silent = analyser.analyse({});
    QVERIFY2(std::all_of(silent.begin(), silent.end(), [](double level) { return level == 0; }),
             qPrintable(describe(silent)));
    verifyToneColumn(quiet.next(), analyser.columnOf(5000));
}

void AnalyserTest::nonFiniteSamplesDoNotPoison_data()
{
    QTest::addColumn<float>("poison");
    // Every how many samples one is poisoned; 1 for all of them.
    QTest::addColumn<int>("every");
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("all NaN") << nan << 1;
    QTest::newRow("all infinite") << inf << 1;
    QTest::newRow("all minus infinite") << -inf << 1;
    QTest::newRow("some NaN") << nan << 97;
    QTest::newRow("some infinite") << inf << 13;
    QTest::newRow("one minus infinite") << -inf << 5000;
}

// Samples that are not finite give levels and traces that are, and the clean frames after them
// read as if there had been none.
void AnalyserTest::nonFiniteSamplesDoNotPoison()
{
    QFETCH(float, poison);
    QFETCH(int, every);
    const int rate = 48000;
    Analyser analyser(rate);
    ToneFeed tone{analyser, 1000, fromDb(-6)};
    tone.run(5);
    for (int frame = 0; frame < 5; ++frame) {
        tone.end += rate / FramesPerSecond;
        const int length = analyser.historyLength();
        std::vector<float> samples = sine(1000, rate, 0.5, tone.end - length, length);
        for (std::size_t i = 0; i < samples.size(); i += std::size_t(every))
            samples[i] = poison;
        const SoundFrame::Levels levels = analyser.analyse(samples);
        QVERIFY2(inRange(levels), qPrintable(describe(levels)));
        const SoundFrame::Samples trace = scopeSamples(samples, rate);
        QVERIFY(std::all_of(trace.begin(), trace.end(),
                            [](double s) { return std::isfinite(s) && s >= -1 && s <= 1; }));
    }
    // The tone on top at once; the clicks of the damage fallen within about a second.
    const int column = analyser.columnOf(1000);
    const SoundFrame::Levels clean = tone.next();
    QVERIFY2(std::max_element(clean.begin(), clean.end()) - clean.begin() == column
                 && clean[std::size_t(column)] >= 0.95,
             qPrintable(describe(clean)));
    verifyToneColumn(tone.run(FramesPerSecond * 11 / 10), column);
}

void AnalyserTest::scopeStandsStillOnSteadyTone_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("noise");
    QTest::addColumn<double>("ripple");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("440 Hz at 48 kHz") << 48000 << 440.0 << 0.0 << 0.0 << 0.01;
    QTest::newRow("1 kHz at 44.1 kHz") << 44100 << 1000.0 << 0.0 << 0.0 << 0.02;
    QTest::newRow("97 Hz at 96 kHz") << 96000 << 97.0 << 0.0 << 0.0 << 0.01;
    QTest::newRow("307 Hz at 8 kHz") << 8000 << 307.0 << 0.0 << 0.0 << 0.01;
    QTest::newRow("2.5 kHz at 384 kHz") << 384000 << 2500.0 << 0.0 << 0.0 << 0.01;
    QTest::newRow("440 Hz with noise") << 48000 << 440.0 << 0.03 << 0.0 << 0.12;
    // Its harmonic crosses zero again on the rise, but never far below.
    QTest::newRow("55 Hz with a ripple") << 48000 << 55.0 << 0.0 << 0.08 << 0.02;
}

// Frames whose samples are shifted by no whole number of periods still give the same trace,
// starting at zero on the rise.
void AnalyserTest::scopeStandsStillOnSteadyTone()
{
    QFETCH(int, rate);
    QFETCH(double, hz);
    QFETCH(double, noise);
    QFETCH(double, ripple);
    QFETCH(double, tolerance);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> hiss(float(-noise), float(noise));
    auto frame = [&](qint64 end) {
        std::vector<float> samples = sine(hz, rate, 0.8, end - 20000, 20000);
        if (ripple > 0) {
            const std::vector<float> harmonic = sine(hz * 40, rate, ripple, end - 20000, 20000);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] += harmonic[i];
        }
        if (noise > 0)
            for (float &sample : samples)
                sample += hiss(random);
        return scopeSamples(samples, rate);
    };
    const SoundFrame::Samples first = frame(100000);
    QVERIFY(*std::max_element(first.begin(), first.end()) > 0.6);
    QVERIFY2(std::abs(first[0]) < 0.05 + noise + ripple, qPrintable(QString::number(first[0])));
    QVERIFY2(first[1] > first[0], qPrintable(QStringLiteral("%1 then %2").arg(first[0]).arg(first[1])));
    int shifted = 0;
    for (const qint64 shift : {1601, 1470, 3203, 777, 300, 500, 140, 640, 2222}) {
        const double periods = double(shift) * hz / rate;
        if (std::abs(periods - std::round(periods)) < 0.05)
            continue;
        ++shifted;
        const SoundFrame::Samples next = frame(100000 + shift);
        double largest = 0;
        for (std::size_t i = 0; i < next.size(); ++i)
            largest = std::max(largest, std::abs(next[i] - first[i]));
        QVERIFY2(largest < tolerance, qPrintable(QStringLiteral("shift %1: %2").arg(shift).arg(largest)));
    }
    QVERIFY(shifted >= 6);
}

// Silence gives a flat trace; sound that never crosses zero its newest span; sound beyond full
// scale, or too few samples, a trace within the oscilloscope.
void AnalyserTest::scopeOfSilenceAndOddSound()
{
    for (const std::size_t count : {std::size_t(0), std::size_t(10), std::size_t(5000)}) {
        const SoundFrame::Samples trace = scopeSamples(std::vector<float>(count, 0.0f), 48000);
        QVERIFY(std::all_of(trace.begin(), trace.end(), [](double s) { return s == 0; }));
    }

    // A ramp up that stays above zero: the trace is its newest span, ending at its newest sample.
    std::vector<float> ramp(10000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = float(i + 1) / float(ramp.size());
    const SoundFrame::Samples rising = scopeSamples(ramp, 48000);
    QVERIFY(std::is_sorted(rising.begin(), rising.end()));
    QVERIFY2(rising.back() > 0.99, qPrintable(QString::number(rising.back())));
    QVERIFY2(rising.front() > 0.88 && rising.front() < 0.92, qPrintable(QString::number(rising.front())));

    for (const int count : {50, 3000}) {
        const SoundFrame::Samples loud = scopeSamples(sine(200, 48000, 3.0, 0, count), 48000);
        QVERIFY(std::all_of(loud.begin(), loud.end(), [](double s) { return s >= -1 && s <= 1; }));
        QVERIFY(*std::max_element(loud.begin(), loud.end()) == 1.0 || count == 50);
    }
}

QTEST_APPLESS_MAIN(AnalyserTest)
#include "tst_analyser.moc"
