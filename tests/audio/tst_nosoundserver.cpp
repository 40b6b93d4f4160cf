/*
 * Drives SystemSoundSource and FileSource while no working sound server can be reached, and checks
 * what each reports through its failed and notice signals and what frame() and heardFrame() then
 * give. initTestCase() has to come first: it points the process environment at an empty temporary
 * folder and writes the tone that the file tests play. Three tests then run with no socket at all,
 * and the last puts a mute socket in the server's place and takes it away again. Signals are
 * awaited through the QTRY macros, which keep the event loop turning.
 */
#include "Analyser.h"
#include "FileSource.h"
#include "SoundTesting.h"
#include "SystemSoundSource.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int Rate = 44100;

} // namespace

// With no sound server at all (an empty runtime folder, no server named): the system sound
// fails at once, and a file plays silently to the clock.
class NoSoundServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void systemSoundFails();
    void fileplaysSilently();
    void silentPause();
    void serverThatDoesNotAnswer();

private:
    QString m_runtime;
    QTemporaryDir m_folder;
    QString m_tone;
};

void NoSoundServerTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    m_runtime = runtime;
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The environment belongs to the whole process, so it has to be set before a test constructs
    // its first source. HOME and the config folder are moved too, so that no settings from the
    // user's own folders are picked up.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("HOME", QFile::encodeName(m_folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
    for (const char *name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_COOKIE", "DISPLAY"})
        qunsetenv(name);
    m_tone = m_folder.filePath(QStringLiteral("tone.flac"));
    QString why;
    // Three seconds of a 1000 Hz sine at half volume, in one channel; the loop check and the
    // column lookup in fileplaysSilently() depend on this length and pitch.
    QVERIFY2(runSox({QStringLiteral("-n"), QStringLiteral("-r"), QString::number(Rate),
                     QStringLiteral("-c"), QStringLiteral("1"), m_tone, QStringLiteral("synth"),
                     QStringLiteral("3"), QStringLiteral("sine"), QStringLiteral("1000"),
                     QStringLiteral("vol"), QStringLiteral("0.5")},
                    &why),
             qPrintable(why));
}

void NoSoundServerTest::systemSoundFails()
{
    SystemSoundSource source;
    QSignalSpy failed(&source, &SoundSource::failed);
    // The spy is connected after the constructor has run, so the signal has to come later, while
    // this wait keeps the event loop running.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    const QString message = failed.at(0).at(0).toString();
    qInfo("%s", qPrintable(message));
    // Refused at once, not after the wait for a server that does not answer.
    QVERIFY2(message.contains(QLatin1String("Connection refused")), qPrintable(message));
    QVERIFY2(message.startsWith(QLatin1String("No sound server answers")), qPrintable(message));
    QVERIFY2(message.endsWith(QLatin1String("so the preview cannot listen to the system sound.")),
             qPrintable(message));
    const SoundFrame frame = source.frame(0);
    QCOMPARE(*std::max_element(frame.levels.begin(), frame.levels.end()), 0.0);
    QTest::qWait(200);
    QCOMPARE(failed.count(), 1);
}

void NoSoundServerTest::fileplaysSilently()
{
    FileSource source(m_tone);
    QSignalSpy failed(&source, &SoundSource::failed);
    QSignalSpy notice(&source, &SoundSource::notice);
    QTRY_COMPARE_WITH_TIMEOUT(notice.count(), 1, 10000);
    const QString message = notice.at(0).at(0).toString();
    QVERIFY2(message.contains(QLatin1String("tone.flac")) &&
                 message.contains(QLatin1String("plays silently")),
             qPrintable(message));
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > Rate / 10, 10000);

    // The position is the clock's.
    const qint64 fromNs = monotonicNs();
    // The clock is read before the first position and after the second, so the clock's span
    // encloses the heard one. At 44100 frames a second, 17640 heard frames make 400 ms.
    const qint64 from = source.heardFrame();
    QTest::qWait(400);
    const qint64 to = source.heardFrame();
    const qint64 toNs = monotonicNs();
    const double heardMs = double(to - from) * 1000 / Rate;
    const double clockMs = double(toNs - fromNs) / 1e6;
    QVERIFY2(std::abs(heardMs - clockMs) < 50,
             qPrintable(QStringLiteral("%1 ms heard in %2 ms").arg(heardMs).arg(clockMs)));

    const int column = Analyser(Rate).columnOf(1000);
    QTRY_VERIFY_WITH_TIMEOUT(source.frame(0).levels[std::size_t(column)] > 0.5, 10000);
    // Past its end, it loops.
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > Rate * 3 + Rate / 2, 10000);
    // The position does not wrap with the file: the wait above ends past frame 154350, that is 3.5
    // s, while the tone has only 132300 frames.
    QTRY_VERIFY_WITH_TIMEOUT(source.frame(0).levels[std::size_t(column)] > 0.5, 10000);
    QCOMPARE(notice.count(), 1);
    QCOMPARE(failed.count(), 0);
}

void NoSoundServerTest::silentPause()
{
    FileSource source(m_tone);
    QSignalSpy notice(&source, &SoundSource::notice);
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > Rate / 10, 10000);
    source.setPaused(true);
    // Read after the pause, so frames played up to that moment are counted in; playing on for 300
    // ms would add 13230 frames.
    const qint64 held = source.heardFrame();
    QTest::qWait(300);
    QCOMPARE(source.heardFrame(), held);
    source.setPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(source.heardFrame() > held + Rate / 5, 10000);
    QCOMPARE(notice.count(), 1);
}

// A socket where the server's should be that takes the connection and never answers: after
// its few seconds of waiting the system sound fails, and a file plays silently.
void NoSoundServerTest::serverThatDoesNotAnswer()
{
    QVERIFY(QDir().mkpath(m_runtime + QStringLiteral("/pulse")));
    const QByteArray path = QFile::encodeName(m_runtime + QStringLiteral("/pulse/native"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(listening >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly shorter, so that at least one of the zeroed bytes stays behind the copied path and
    // ends it.
    QVERIFY(std::size_t(path.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // Nothing calls accept(): the kernel completes connections into this queue, which has room for
    // both sources, and the client then waits for an answer.
    QCOMPARE(::listen(listening, 8), 0);
    // Declared before the sources, so it runs after their destructors, and also when a failed
    // check returns early.
    const auto closeSocket = qScopeGuard([&] {
        ::close(listening);
        ::unlink(path.constData());
    });

    SystemSoundSource system;
    QSignalSpy failed(&system, &SoundSource::failed);
    FileSource file(m_tone);
    QSignalSpy notice(&file, &SoundSource::notice);
    QSignalSpy fileFailed(&file, &SoundSource::failed);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.startsWith(QLatin1String("No sound server answers")) &&
                 message.contains(QLatin1String("Timeout")),
             qPrintable(message));
    QTRY_COMPARE_WITH_TIMEOUT(notice.count(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(file.heardFrame() > Rate / 10, 10000);
    QCOMPARE(fileFailed.count(), 0);
}

QTEST_GUILESS_MAIN(NoSoundServerTest)
#include "tst_nosoundserver.moc"
