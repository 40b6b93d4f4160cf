/*
 * Plays generated files through a sound server and checks, partly against a recording of the
 * output's monitor, that position, analysed tone, pausing, looping and failures fit what is heard.
 * initTestCase() makes the files once, and the tests share them without changing them. A
 * FileSource starts by itself once constructed, so the tests poll heardFrame() and frame() under a
 * time limit while the event loop runs, and signal spies count failed and notice. serverKilled()
 * takes the server away and has to come last.
 */
#include "Analyser.h"
#include "FileSource.h"
#include "SoundTesting.h"
#include "SystemSoundSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

namespace {

constexpr int Rate = 48000;
constexpr double ToneHz = 1000;

double loudest(const SoundFrame::Levels &levels)
{
    return *std::max_element(levels.begin(), levels.end());
}

} // namespace

// Run against a private sound server (run_with_sound_server.sh): files made by sox play
// through its default output, in time with what its monitor records.
class FileSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toneInItsColumn_data();
    void toneInItsColumn();
    void heardWhenRecorded();
    void pauseHoldsThePosition();
    void loopsAtTheEnd();
    void refused_data();
    void refused();
    void destroyedAtAnyMoment();
    // Qt Test runs the slots in the order they are declared, so this place in the list, not that
    // of the definition below, keeps it last.
    void serverKilled();

private:
    QString file(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    // The Analyser column of ToneHz at Rate, worked out once in initTestCase(). It fits files of
    // that rate; toneInItsColumn() asks for the column at its row's own rate.
    int m_toneColumn = -1;
};

void FileSourceTest::initTestCase()
{
    // serverKilled() ends the sound server, so the run stops here if no private one is found: a
    // failed initTestCase() keeps the other tests from running.
    QVERIFY2(!soundServerPids().isEmpty(),
             "run through run_with_sound_server.sh, never against the desktop's server");
    QVERIFY(m_folder.isValid());
    QString why;
    // The tone in other rates and channels: mono at 44.1 kHz, and six channels.
    QVERIFY2(runSox({QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                     QStringLiteral("-c"), QStringLiteral("1"), file(QStringLiteral("mono.ogg")),
                     QStringLiteral("synth"), QStringLiteral("2"), QStringLiteral("sine"),
                     QString::number(ToneHz), QStringLiteral("vol"), QStringLiteral("0.5")},
                    &why),
             qPrintable(why));
    QVERIFY2(runSox({QStringLiteral("-n"), QStringLiteral("-r"), QString::number(Rate),
                     QStringLiteral("-c"), QStringLiteral("6"), file(QStringLiteral("six.wav")),
                     QStringLiteral("synth"), QStringLiteral("2"), QStringLiteral("sine"),
                     QString::number(ToneHz), QStringLiteral("vol"), QStringLiteral("0.5")},
                    &why),
             qPrintable(why));
    // Two seconds of the tone; half a second of silence before one second of it; a tenth.
    QVERIFY2(runSox({QStringLiteral("-n"), QStringLiteral("-r"), QString::number(Rate),
                     QStringLiteral("-c"), QStringLiteral("2"), file(QStringLiteral("tone.flac")),
                     QStringLiteral("synth"), QStringLiteral("2"), QStringLiteral("sine"),
                     QString::number(ToneHz), QStringLiteral("vol"), QStringLiteral("0.5")},
                    &why),
             qPrintable(why));
    // pad puts the silence in front: the file is 72000 frames long and its tone starts at frame
    // 24000, the numbers heardWhenRecorded() counts with.
    QVERIFY2(runSox({QStringLiteral("-n"), QStringLiteral("-r"), QString::number(Rate),
                     QStringLiteral("-c"), QStringLiteral("1"), file(QStringLiteral("onset.wav")),
                     QStringLiteral("synth"), QStringLiteral("1"), QStringLiteral("sine"),
                     QString::number(ToneHz), QStringLiteral("vol"), QStringLiteral("0.5"),
                     QStringLiteral("pad"), QStringLiteral("0.5")},
                    &why),
             qPrintable(why));
    QVERIFY2(runSox({QStringLiteral("-n"), QStringLiteral("-r"), QString::number(Rate),
                     QStringLiteral("-c"), QStringLiteral("1"), file(QStringLiteral("short.ogg")),
                     QStringLiteral("synth"), QStringLiteral("0.1"), QStringLiteral("sine"),
                     QString::number(ToneHz), QStringLiteral("vol"), QStringLiteral("0.5")},
                    &why),
             qPrintable(why));
    // A WAV header over bytes that are no sound, cut short.
    QFile damaged(file(QStringLiteral("damaged.wav")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The length 20 is given because the header contains zero bytes. The 0xff bytes then stand
    // where the fields of the format should be.
    damaged.write(QByteArray("RIFF\x24\x10\x00\x00WAVEfmt \x10\x00\x00\x00", 20) +
                  QByteArray(40, '\xff'));
    damaged.close();
    QCOMPARE(::mkfifo(QFile::encodeName(file(QStringLiteral("fifo.wav"))).constData(), 0600), 0);
    m_toneColumn = Analyser(Rate).columnOf(ToneHz);
    QVERIFY(m_toneColumn >= 0);
}

void FileSourceTest::toneInItsColumn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::newRow("stereo FLAC") << QStringLiteral("tone.flac") << Rate;
    QTest::newRow("mono Ogg at 44.1 kHz") << QStringLiteral("mono.ogg") << 44100;
    QTest::newRow("six channels") << QStringLiteral("six.wav") << Rate;
}

void FileSourceTest::toneInItsColumn()
{
    QFETCH(QString, name);
    QFETCH(int, rate);
    FileSource source(file(name));
    QSignalSpy failed(&source, &SoundSource::failed);
    QSignalSpy notice(&source, &SoundSource::notice);
    QCOMPARE(source.fileName(), file(name));
    QCOMPARE(source.kind(), SoundSource::Kind::File);
    SoundFrame frame;
    const int column = Analyser(rate).columnOf(ToneHz);
    // frame is assigned inside the condition, which is tried again until it holds, so the checks
    // after it look at the very frame that passed, not at a later one.
    QTRY_VERIFY2_WITH_TIMEOUT(
        (frame = source.frame(0)).levels[std::size_t(column)] > 0.5,
        qPrintable(failed.isEmpty() ? QString() : failed.at(0).at(0).toString()), 10000);
    QCOMPARE(loudest(frame.levels), frame.levels[std::size_t(column)]);
    QCOMPARE(source.sampleRate(), rate);
    QVERIFY(source.heardFrame() > 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(notice.count(), 0);
}

// The moment the position heard passes the tone's start and the moment the monitor records
// that start, on one clock, for several loops of the file.
void FileSourceTest::heardWhenRecorded()
{
    SystemSoundSource monitor;
    FileSource source(file(QStringLiteral("onset.wav")));
    QSignalSpy failed(&source, &SoundSource::failed);
    // A fifth of a second, 9600 samples. newestSamples() fills it and gives a running count, which
    // serves below as a position in the recording.
    std::vector<float> newest(Rate / 5);
    QTRY_VERIFY_WITH_TIMEOUT(monitor.newestSamples(newest) > 0, 10000);

    const qint64 length = Rate * 3 / 2;
    const qint64 onset = Rate / 2;
    constexpr int Repeats = 3;
    QList<qint64> heardAt;
    QList<qint64> recordedAt;
    qint64 quietSince = -1;
    qint64 lastRecorded = monitor.newestSamples(newest);
    const QDeadlineTimer limit(30000);
    while ((heardAt.size() < Repeats || recordedAt.size() < Repeats) && !limit.hasExpired()) {
        QCoreApplication::processEvents();
        // One reading of the clock for both positions of this pass, so both are dated back from
        // the same moment.
        const qint64 now = monotonicNs();
        const qint64 heard = source.heardFrame();
        // Positions run on over the loops, so the starts lie at 24000, 96000 and 168000. A poll
        // comes a little late: at 24480 the start is 480 frames past, which dates it 10 ms before
        // now.
        const qint64 nextOnset = (heardAt.size() * length) + onset;
        if (heard >= nextOnset)
            heardAt << now - (heard - nextOnset) * 1000000000 / Rate;
        const qint64 recorded = monitor.newestSamples(newest);
        // The newly recorded samples: the first loud one after a quiet stretch is a start.
        const qint64 fresh = std::min<qint64>(recorded - lastRecorded, qint64(newest.size()));
        // Just the samples not seen in an earlier pass: with 480 new ones i runs from 9120 to
        // 9599. If a pass comes more than 9600 samples late, the oldest are missed, as the buffer
        // holds no more.
        for (qint64 i = qint64(newest.size()) - fresh; i < qint64(newest.size()); ++i) {
            const qint64 at = recorded - qint64(newest.size()) + i;
            // A sine is near zero twice a period too, but for a sample or so, and the last branch
            // drops such short stretches. It takes more than 9600 quiet samples, like the 24000 of
            // the file's silence, for the next loud one to count as a start. quietSince is -1
            // outside a quiet stretch.
            if (std::abs(newest[std::size_t(i)]) < 0.05f) {
                if (quietSince < 0)
                    quietSince = at;
            } else if (quietSince >= 0 && at - quietSince > Rate / 5) {
                recordedAt << now - (recorded - at) * 1000000000 / Rate;
                quietSince = -1;
            } else {
                quietSince = -1;
            }
        }
        lastRecorded = recorded;
        QTest::qSleep(1);
    }
    QVERIFY2(heardAt.size() >= Repeats && recordedAt.size() >= Repeats,
             qPrintable(QStringLiteral("heard %1 starts, recorded %2")
                            .arg(heardAt.size())
                            .arg(recordedAt.size())));
    QList<double> apartMs;
    for (int i = 0; i < Repeats; ++i) {
        // Starts are paired by their number, so one missed on either side would shift the rest by
        // a whole loop, 1500 ms, far over the 60 allowed. A positive value means the position
        // passed the start after the monitor recorded it.
        apartMs << double(heardAt[i] - recordedAt[i]) / 1e6;
        qInfo("start %d: heard %.1f ms after it was recorded", i, apartMs.last());
    }
    for (double apart : apartMs)
        QVERIFY2(std::abs(apart) < 60, qPrintable(QStringLiteral("%1 ms apart").arg(apart)));
    QCOMPARE(failed.count(), 0);
}

void FileSourceTest::pauseHoldsThePosition()
{
    FileSource source(file(QStringLiteral("tone.flac")));
    QSignalSpy failed(&source, &SoundSource::failed);
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > Rate / 5, 10000);
    source.setPaused(true);
    // Gives the pause time to take hold before the position is noted; from then on it may not move
    // by a single frame.
    QTest::qWait(300);
    const qint64 held = source.heardFrame();
    QTest::qWait(500);
    QCOMPARE(source.heardFrame(), held);
    // Nothing reaches the output while paused.
    SystemSoundSource monitor;
    std::vector<float> newest(Rate / 5);
    // The monitor is made after the pause, and once it has recorded more samples than newest
    // holds, the buffer is filled with its recording alone.
    QTRY_VERIFY_WITH_TIMEOUT(monitor.newestSamples(newest) > qint64(newest.size()), 10000);
    QVERIFY(std::all_of(newest.begin(), newest.end(),
                        [](float sample) { return std::abs(sample) < 0.01f; }));

    source.setPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > held + Rate / 5, 10000);
    QCOMPARE(failed.count(), 0);
}

// A tenth of a second, played on for several times its length and still heard.
void FileSourceTest::loopsAtTheEnd()
{
    FileSource source(file(QStringLiteral("short.ogg")));
    QSignalSpy failed(&source, &SoundSource::failed);
    // The file has 4800 frames, so passing 48000 takes ten rounds: heardFrame() counts on over the
    // loops instead of starting again at 0.
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > Rate, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(source.frame(0).levels[std::size_t(m_toneColumn)] > 0.5, 10000);
    QCOMPARE(failed.count(), 0);
}

void FileSourceTest::refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("damaged") << QStringLiteral("damaged.wav");
    QTest::newRow("FIFO") << QStringLiteral("fifo.wav");
    QTest::newRow("missing") << QStringLiteral("missing.wav");
}

void FileSourceTest::refused()
{
    QFETCH(QString, name);
    auto source = std::make_unique<FileSource>(file(name));
    QSignalSpy failed(source.get(), &SoundSource::failed);
    QSignalSpy notice(source.get(), &SoundSource::notice);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.contains(name), qPrintable(message));
    QCOMPARE(source->heardFrame(), 0);
    QCOMPARE(loudest(source->frame(0).levels), 0.0);
    // Destroyed before notice is counted, so a notice given during destruction would show as well.
    source.reset();
    QCOMPARE(notice.count(), 0);
}

// Sources destroyed while they connect, start their streams or play, each at once: nothing
// of them runs on (the sanitizers see to the rest), and the server still plays a file after.
void FileSourceTest::destroyedAtAnyMoment()
{
    int told = 0;
    // Outlives the sources of each round, so a signal delivered late still reaches the lambda and
    // is counted.
    QObject receiver;
    for (int i = 0; i < 16; ++i) {
        {
            FileSource file(this->file(QStringLiteral("tone.flac")));
            SystemSoundSource system;
            for (SoundSource *source :
                 {static_cast<SoundSource *>(&file), static_cast<SoundSource *>(&system)}) {
                connect(source, &SoundSource::failed, &receiver, [&] { ++told; });
                connect(source, &SoundSource::notice, &receiver, [&] { ++told; });
            }
            // Waits of 0, 7, 14 and so on up to 105 ms make the destruction fall at different
            // points of starting up and playing.
            QTest::qWait(i * 7);
            file.frame(i);
            system.frame(i);
        }
        QCoreApplication::processEvents();
    }
    QTest::qWait(200);
    QCOMPARE(told, 0);
    FileSource source(file(QStringLiteral("tone.flac")));
    QTRY_VERIFY_WITH_TIMEOUT(source.frame(0).levels[std::size_t(m_toneColumn)] > 0.5, 10000);
}

// Last: the server goes for every test after it.
void FileSourceTest::serverKilled()
{
    FileSource source(file(QStringLiteral("tone.flac")));
    QSignalSpy failed(&source, &SoundSource::failed);
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > Rate / 10, 10000);
    QVERIFY(killSoundServer());
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.contains(QLatin1String("tone.flac")), qPrintable(message));
    QVERIFY2(message.contains(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"))),
             qPrintable(message));
    // After the one failure the source has to stay as it is: no second signal, a position that
    // stands still and levels of 0.
    const qint64 held = source.heardFrame();
    QTest::qWait(500);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(source.heardFrame(), held);
    QCOMPARE(loudest(source.frame(0).levels), 0.0);
}

QTEST_GUILESS_MAIN(FileSourceTest)
#include "tst_filesource.moc"
