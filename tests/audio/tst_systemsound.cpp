#include "Analyser.h"
#include "SoundTesting.h"
#include "SystemSoundSource.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

// Run against a private sound server (run_with_sound_server.sh): tones played into its null
// output arrive, through the monitor, in the columns that show them.
class SystemSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void silentBeforeSound();
    void toneInItsColumn_data();
    void toneInItsColumn();
    void serverKilled();
};

void SystemSoundTest::initTestCase()
{
    QVERIFY2(!soundServerPids().isEmpty(),
             "run through run_with_sound_server.sh, never against the desktop's server");
}

// Nothing plays: the frames stay silent and nothing fails.
void SystemSoundTest::silentBeforeSound()
{
    SystemSoundSource source;
    QSignalSpy failed(&source, &SoundSource::failed);
    std::vector<float> newest(4800);
    QTRY_VERIFY_WITH_TIMEOUT(source.newestSamples(newest) > 48000 / 10, 10000);
    const SoundFrame frame = source.frame(0);
    QVERIFY(*std::max_element(frame.levels.begin(), frame.levels.end()) < 0.05);
    QVERIFY(std::all_of(newest.begin(), newest.end(), [](float sample) { return sample == 0.0f; }));
    QCOMPARE(failed.count(), 0);
}

void SystemSoundTest::toneInItsColumn_data()
{
    QTest::addColumn<double>("hz");
    // The oscilloscope averages its 20 ms down to its points, which smooths a treble tone away.
    QTest::addColumn<bool>("traced");
    QTest::newRow("100 Hz") << 100.0 << true;
    QTest::newRow("1 kHz") << 1000.0 << true;
    QTest::newRow("6 kHz") << 6000.0 << false;
}

void SystemSoundTest::toneInItsColumn()
{
    QFETCH(double, hz);
    QFETCH(bool, traced);
    const Analyser analyser(SystemSoundSource::SampleRate);
    const int column = analyser.columnOf(hz);
    QVERIFY(column >= 0);

    SystemSoundSource source;
    QSignalSpy failed(&source, &SoundSource::failed);
    Tone tone(hz);
    QVERIFY2(tone.started(), qPrintable(tone.errors()));

    SoundFrame frame;
    auto toneShown = [&] {
        frame = source.frame(0);
        const double level = frame.levels[std::size_t(column)];
        for (int other = 0; other < Analyser::ColumnCount; ++other)
            if (std::abs(other - column) >= 4 && frame.levels[std::size_t(other)] > level / 2)
                return false;
        return level > 0.5;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(toneShown(), qPrintable(tone.errors()), 15000);
    // The oscilloscope traces it too.
    if (traced)
        QVERIFY(std::any_of(frame.samples.begin(), frame.samples.end(),
                            [](double sample) { return std::abs(sample) > 0.2; }));
    QCOMPARE(failed.count(), 0);
}

// Last: the server goes for every test after it.
void SystemSoundTest::serverKilled()
{
    SystemSoundSource source;
    QSignalSpy failed(&source, &SoundSource::failed);
    std::vector<float> newest(480);
    QTRY_VERIFY_WITH_TIMEOUT(source.newestSamples(newest) > 0, 10000);
    QVERIFY(killSoundServer());
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.contains(QLatin1String("went away")), qPrintable(message));
    QVERIFY2(message.contains(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"))),
             qPrintable(message));
    // Once, and silence from then on.
    QTest::qWait(500);
    QCOMPARE(failed.count(), 1);
    const SoundFrame frame = source.frame(1);
    QCOMPARE(*std::max_element(frame.levels.begin(), frame.levels.end()), 0.0);
}

QTEST_GUILESS_MAIN(SystemSoundTest)
#include "tst_systemsound.moc"
