/*
 * Checks a signal generator that maps a frame number to samples and bar levels, with no sound
 * device involved. The bars' bin ranges are checked on their own, since barOfBin() and sweepBar()
 * rely on them to find the bar of a tone. The other tests run on rows of frame numbers: bounds and
 * repeatability, agreement with recorded values, and the path of the sweeping tone over one
 * period. Each test asks the generator directly and keeps no state in the test object.
 */
#include "SyntheticSignal.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using Values = QList<double>;

// The spectrum's bins hold the sweeping tone from bin 20 to bin 100.
constexpr int SweepLowestBin = 20;
constexpr int SweepHighestBin = 100;
// In frames. This and the bin numbers are written out here and not taken from the generator, so
// they have to be changed together with its signal.
constexpr int SweepPeriod = 300;
constexpr int SteadyToneBin = 3;

// Searches the bars in order, both ends of a bin range counting as inside. Gives -1 for a bin in
// no bar, such as bin 0, since the bars start at bin 1.
int barOfBin(int bin)
{
    for (int bar = 0; bar < SyntheticSignal::BarCount; ++bar) {
        const auto [first, last] = SyntheticSignal::barBins(bar);
        if (first <= bin && bin <= last)
            return bar;
    }
    return -1;
}

// The loudest bar among those the sweeping tone passes, the others' tones lying below them.
int sweepBar(const SyntheticSignal::Levels &levels)
{
    // The search skips the lower bars because the steady tone's level of 1 would win: recorded
    // frame 0 has 1.0 in bar 1. The start is only valid if barOfBin() finds the bar, as -1 would
    // put it before the array.
    const auto from = levels.begin() + barOfBin(SweepLowestBin);
    return int(std::max_element(from, levels.end()) - levels.begin());
}

} // namespace

class SyntheticSignalTest : public QObject
{
    Q_OBJECT

private slots:
    void barsCoverTheSpectrumOnce();
    void staysInRange_data();
    void staysInRange();
    void matchesRecordedFrames_data();
    void matchesRecordedFrames();
    void sweepMovesABarAtATimeAndComesBack_data();
    void sweepMovesABarAtATimeAndComesBack();
};

// Every bin from 1 to below half the sample count is in exactly one bar; bars are wider at the
// top of the spectrum than at its bottom.
void SyntheticSignalTest::barsCoverTheSpectrumOnce()
{
    int next = 1;
    for (int bar = 0; bar < SyntheticSignal::BarCount; ++bar) {
        const auto [first, last] = SyntheticSignal::barBins(bar);
        // One comparison finds both errors: a first bin above next leaves a gap, one below it
        // overlaps the bar before. A bar ending at bin 4 makes next 5, so the following bar has to
        // begin there.
        QCOMPARE(first, next);
        QVERIFY2(last >= first,
                 qPrintable(QStringLiteral("bar %1: bins %2 to %3").arg(bar).arg(first).arg(last)));
        next = last + 1;
    }
    // After the loop next is one past the last bar's end, so the highest bin covered is
    // SampleCount / 2 - 1.
    QCOMPARE(next, SyntheticSignal::SampleCount / 2);
    const auto [firstLow, lastLow] = SyntheticSignal::barBins(0);
    const auto [firstHigh, lastHigh] = SyntheticSignal::barBins(SyntheticSignal::BarCount - 1);
    // The left side is the top bar's width less one, the right side four times the full width of
    // the lowest. If bar 0 held a single bin, the top bar would need at least six, since a
    // difference of 5 is the first above 4.
    QVERIFY(lastHigh - firstHigh > 4 * (lastLow - firstLow + 1));
}

void SyntheticSignalTest::staysInRange_data()
{
    QTest::addColumn<qint64>("frame");
    // Frame 299 ends the sweep period that begins at 0, and -300 lies one period before it.
    // Negative frames matter because the remainder in C++ takes the sign of the dividend.
    for (const qint64 frame :
         {qint64(0), qint64(1), qint64(47), qint64(90), qint64(150), qint64(299), qint64(4321),
          qint64(123456789), qint64(-1), qint64(-300)})
        QTest::addRow("frame %lld", static_cast<long long>(frame)) << frame;
}

// Samples within the peak the oscilloscope is scaled to, levels within a column, the steady
// tone's bar full; and a frame the same whatever was worked out before it.
void SyntheticSignalTest::staysInRange()
{
    QFETCH(qint64, frame);
    const SyntheticSignal::Samples samples = SyntheticSignal::samples(frame);
    const SyntheticSignal::Levels levels = SyntheticSignal::levels(frame);
    for (const double sample : samples)
        QVERIFY2(std::isfinite(sample) && std::abs(sample) <= SyntheticSignal::PeakAmplitude,
                 qPrintable(QString::number(sample)));
    // Not a silent frame, which the bound would let through.
    const double loudest =
        std::abs(*std::max_element(samples.begin(), samples.end(),
                                   [](double a, double b) { return std::abs(a) < std::abs(b); }));
    QVERIFY2(loudest > 0.3 * SyntheticSignal::PeakAmplitude, qPrintable(QString::number(loudest)));
    for (const double level : levels)
        QVERIFY2(level >= 0 && level <= 1, qPrintable(QString::number(level)));
    QCOMPARE(levels[std::size_t(barOfBin(SteadyToneBin))], 1.0);

    // The results are not needed: the calls only put other frames between two requests for the
    // same one, so that values carried over from call to call would show as a difference.
    SyntheticSignal::samples(frame + 1);
    SyntheticSignal::levels(frame - 7);
    QCOMPARE(SyntheticSignal::samples(frame), samples);
    QCOMPARE(SyntheticSignal::levels(frame), levels);
}

void SyntheticSignalTest::matchesRecordedFrames_data()
{
    QTest::addColumn<qint64>("frame");
    // The levels of the 24 bars, and samples 0, 1, 64, 127, 200 and 255, as the preview has
    // shown them.
    QTest::addColumn<Values>("levels");
    QTest::addColumn<Values>("samples");
    QTest::addRow("frame 0") << qint64(0)
                             << Values{0.0,      1.0,      0.897413, 0.0,      0.0,      0.78985,
                                       0.038623, 0.847531, 0.0,      0.0,      0.012918, 0.105992,
                                       0.063992, 0.046605, 0.029772, 0.079673, 0.199265, 0.123398,
                                       0.106313, 0.082579, 0.045782, 0.060673, 0.030891, 0.130232}
                             << Values{0.026864,  0.195612, -0.533424,
                                       -0.068348, 0.418443, -0.186181};
    QTest::addRow("frame 1") << qint64(1)
                             << Values{0.0,      1.0,      0.893801, 0.0,      0.0,      0.804611,
                                       0.067485, 0.843938, 0.0,      0.10835,  0.065352, 0.129917,
                                       0.054131, 0.0,      0.0,      0.048762, 0.0,      0.050181,
                                       0.105552, 0.099618, 0.063984, 0.035398, 0.0,      0.11487}
                             << Values{0.299047, 0.387795, -0.338059, -0.01246, 0.085059, 0.235209};
    QTest::addRow("frame 17") << qint64(17)
                              << Values{0.0,      1.0,      0.897737, 0.0,      0.0,      0.772871,
                                        0.878437, 0.464983, 0.817474, 0.0,      0.0,      0.0,
                                        0.0,      0.0,      0.0,      0.0,      0.072508, 0.023337,
                                        0.019194, 0.009519, 0.043105, 0.088861, 0.126573, 0.100724}
                              << Values{-0.084184, -0.10186, 0.452454,
                                        -0.010744, -0.51037, -0.600168};
    // Above bar 6 the loudest recorded level lies in bar 7 at frame 0 and in bar 20 here, half a
    // SweepPeriod later.
    QTest::addRow("frame 150") << qint64(150)
                               << Values{0.0,      1.0,      0.895846, 0.0,      0.882971, 0.813664,
                                         0.026099, 0.0,      0.0,      0.0,      0.0,      0.0,
                                         0.143443, 0.05916,  0.165254, 0.058021, 0.037325, 0.09228,
                                         0.045349, 0.071419, 0.848193, 0.699786, 0.067649, 0.072421}
                               << Values{-0.219408, 0.054962, -0.457564,
                                         -0.194009, 0.264831, 0.002107};
    QTest::addRow("frame 299") << qint64(299)
                               << Values{0.0,      1.0,      0.901205, 0.0,      0.0,      0.784833,
                                         0.870825, 0.848631, 0.070952, 0.0,      0.077281, 0.073869,
                                         0.064849, 0.017867, 0.0,      0.035803, 0.0,      0.091208,
                                         0.034989, 0.050022, 0.038072, 0.049074, 0.105993, 0.053179}
                               << Values{-0.371606, -0.342686, -0.620019,
                                         -0.066639, 0.651133,  -0.079659};
    QTest::addRow("frame 4321") << qint64(4321)
                                << Values{0.047525, 1.0,      0.900035, 0.0,      0.103783,
                                          0.721449, 0.098264, 0.00376,  0.022677, 0.115759,
                                          0.0,      0.063205, 0.0,      0.0,      0.068817,
                                          0.0,      0.0,      0.017239, 0.09282,  0.741169,
                                          0.84669,  0.096505, 0.046002, 0.083466}
                                << Values{0.089777,  0.382147,  0.52424,
                                          -0.357543, -0.424394, 0.403257};
    QTest::addRow("frame 123456789")
        << qint64(123456789)
        << Values{0.087676, 1.0,     0.895196, 0.0,      0.0,      0.88759,  0.790223, 0.101495,
                  0.066047, 0.0,     0.0,      0.068624, 0.005041, 0.062132, 0.108675, 0.085852,
                  0.092424, 0.03786, 0.046441, 0.833378, 0.0,      0.051675, 0.089003, 0.0}
        << Values{0.578651, 0.418293, -0.359299, -0.28835, -0.271688, 0.440048};
    QTest::addRow("frame -2") << qint64(-2)
                              << Values{0.0,      1.0,      0.897966, 0.0,      0.151341, 0.744152,
                                        0.069804, 0.8452,   0.0,      0.000116, 0.0,      0.003693,
                                        0.131726, 0.022515, 0.046469, 0.0,      0.097703, 0.0,
                                        0.095435, 0.109494, 0.085532, 0.085537, 0.010588, 0.097592}
                              << Values{-0.463884, -0.28227, -0.723789,
                                        -0.096913, 0.543829, -0.499205};
}

void SyntheticSignalTest::matchesRecordedFrames()
{
    QFETCH(qint64, frame);
    QFETCH(Values, levels);
    QFETCH(Values, samples);
    // The recorded values are rounded to six decimals.
    const auto check = [](const char *what, int index, double actual, double recorded) {
        // Rounding alone moves a value by up to 0.0000005, so half of the tolerance is left for
        // differences in the arithmetic. A recorded 0.897413 accepts about 0.897412 to 0.897414.
        if (std::abs(actual - recorded) > 1e-6)
            QFAIL(qPrintable(QStringLiteral("%1 %2: %3, recorded %4")
                                 .arg(QLatin1String(what))
                                 .arg(index)
                                 .arg(actual, 0, 'f', 6)
                                 .arg(recorded, 0, 'f', 6)));
    };
    const SyntheticSignal::Levels actualLevels = SyntheticSignal::levels(frame);
    // Has to come before the loop, which indexes the recorded list by bar number.
    QCOMPARE(levels.size(), qsizetype(actualLevels.size()));
    for (int bar = 0; bar < SyntheticSignal::BarCount; ++bar) {
        check("bar", bar, actualLevels[std::size_t(bar)], levels[bar]);
        // QFAIL returns from the lambda only, so the test has to look for the failure itself and
        // stop; otherwise further mismatches would be reported too.
        if (QTest::currentTestFailed())
            return;
    }
    const SyntheticSignal::Samples actualSamples = SyntheticSignal::samples(frame);
    // The positions go with the recorded samples by index: samples[2] is compared with sample 64.
    const int sampled[] = {0, 1, 64, 127, 200, 255};
    QCOMPARE(samples.size(), qsizetype(std::size(sampled)));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const int n = sampled[i];
        check("sample", n, actualSamples[std::size_t(n)], samples[i]);
        if (QTest::currentTestFailed())
            return;
    }
}

void SyntheticSignalTest::sweepMovesABarAtATimeAndComesBack_data()
{
    QTest::addColumn<qint64>("start");
    // Starting at 77 carries the run over frame 300, where a new period begins, and starting at
    // -600 keeps the compared frames, up to -1, below zero.
    for (const qint64 start : {qint64(0), qint64(77), qint64(-600), qint64(123456789)})
        QTest::addRow("from frame %lld", static_cast<long long>(start)) << start;
}

// The sweeping tone's bar stands out, moves to a neighbour at most from one frame to the next,
// passes every bar of its range in a period and is back within a bar a period later.
void SyntheticSignalTest::sweepMovesABarAtATimeAndComesBack()
{
    QFETCH(qint64, start);
    const int lowest = barOfBin(SweepLowestBin);
    const int highest = barOfBin(SweepHighestBin);
    // sweepBar() depends on this as well, since it starts its search at the bar found for the
    // lowest bin.
    QVERIFY(lowest >= 0 && highest > lowest);
    QList<bool> visited(SyntheticSignal::BarCount, false);
    // Starts as the first frame's own bar, so the first pass compares it with itself and the step
    // check takes effect from the second.
    int previous = sweepBar(SyntheticSignal::levels(start));
    for (qint64 frame = start; frame < start + SweepPeriod; ++frame) {
        const SyntheticSignal::Levels levels = SyntheticSignal::levels(frame);
        const int bar = sweepBar(levels);
        const QString where =
            QStringLiteral("frame %1, bar %2 after bar %3").arg(frame).arg(bar).arg(previous);
        QVERIFY2(bar >= lowest && bar <= highest, qPrintable(where));
        QVERIFY2(std::abs(bar - previous) <= 1, qPrintable(where));
        // sweepBar() gives a loudest bar even for a frame with nothing but weak levels, so the
        // level itself is checked too.
        QVERIFY2(levels[std::size_t(bar)] >= 0.75, qPrintable(where));
        const int later = sweepBar(SyntheticSignal::levels(frame + SweepPeriod));
        QVERIFY2(std::abs(later - bar) <= 1,
                 qPrintable(where + QStringLiteral(", bar %1 a period later").arg(later)));
        visited[bar] = true;
        previous = bar;
    }
    // The step limit already rules out skipped bars in between; this finds a sweep that turns
    // round before either end of its range.
    for (int bar = lowest; bar <= highest; ++bar)
        QVERIFY2(visited[bar], qPrintable(QStringLiteral("bar %1 never holds the sweep").arg(bar)));
}

QTEST_GUILESS_MAIN(SyntheticSignalTest)
#include "tst_syntheticsignal.moc"
