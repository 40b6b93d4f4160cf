#pragma once

// What the sound tests share: audio made by sox, tones played into the private server's
// default output, and the end of that server.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <memory>

#include <signal.h>

inline qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs sox with arguments, to make a file: false with sox's words in why otherwise.
inline bool runSox(const QStringList &arguments, QString *why)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), arguments);
    if (!sox.waitForFinished(60000) || sox.exitStatus() != QProcess::NormalExit ||
        sox.exitCode() != 0) {
        *why = QStringLiteral("sox %1: %2 %3")
                   .arg(arguments.join(QLatin1Char(' ')), sox.errorString(),
                        QString::fromLocal8Bit(sox.readAllStandardError()));
        return false;
    }
    return true;
}

// A sine of hz played into the default output for as long as it lives, made by sox and
// written by pacat as float32 stereo at 48 kHz.
class Tone
{
public:
    explicit Tone(double hz, double seconds = 60)
    {
        m_sox.setStandardOutputProcess(&m_pacat);
        m_sox.start(QStringLiteral("sox"),
                    {QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("raw"),
                     QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-e"),
                     QStringLiteral("floating-point"), QStringLiteral("-b"), QStringLiteral("32"),
                     QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-"),
                     QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                     QString::number(hz), QStringLiteral("vol"), QStringLiteral("0.5")});
        m_pacat.start(QStringLiteral("pacat"),
                      {QStringLiteral("--playback"), QStringLiteral("--raw"),
                       QStringLiteral("--format=float32le"), QStringLiteral("--rate=48000"),
                       QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20"),
                       QStringLiteral("--client-name=tone")});
    }
    ~Tone()
    {
        for (QProcess *process : {&m_sox, &m_pacat}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    bool started() { return m_sox.waitForStarted(10000) && m_pacat.waitForStarted(10000); }
    QString errors()
    {
        return QString::fromLocal8Bit(m_sox.readAllStandardError() +
                                      m_pacat.readAllStandardError());
    }

private:
    QProcess m_sox;
    QProcess m_pacat;
};

// The process IDs of the private sound server run_with_sound_server.sh started.
inline QList<qint64> soundServerPids()
{
    QList<qint64> pids;
    for (const QByteArray &pid : qgetenv("PRISMODA_TEST_SOUND_SERVER_PIDS").split(' '))
        if (!pid.isEmpty())
            pids << pid.toLongLong();
    return pids;
}

// The private server killed, as when it crashes: every process of it.
inline bool killSoundServer()
{
    const QList<qint64> pids = soundServerPids();
    for (qint64 pid : pids)
        ::kill(pid_t(pid), SIGKILL);
    return !pids.isEmpty();
}
