#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdint>

// The test tones: one second at 48 kHz, 1 kHz in the left channel and 300 Hz in the right.
constexpr int ToneRate = 48000;
constexpr int ToneFrames = ToneRate;
constexpr double LeftTone = 1000.0;
constexpr double RightTone = 300.0;

// Runs program with arguments; an empty string when it ran well, otherwise what went wrong.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
    return {};
}

// The stereo tone in fileName, whose suffix names the format, with the sox options given
// for the output; an empty string when made, otherwise why not.
inline QString makeTone(const QString &fileName, const QStringList &outputOptions = {},
                        int channels = 2, double seconds = 1.0)
{
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), QString::number(ToneRate),
                          QStringLiteral("-c"), QString::number(channels)};
    arguments << outputOptions << fileName << QStringLiteral("synth") << QString::number(seconds)
              << QStringLiteral("sine") << QString::number(LeftTone) << QStringLiteral("sine")
              << QString::number(RightTone) << QStringLiteral("vol") << QStringLiteral("0.7");
    return runTool(QStringLiteral("sox"), arguments);
}

inline bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

inline bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline void putLittle(QByteArray &bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A PCM WAV header made by hand, claiming dataBytes of data, followed by data.
inline QByteArray wavOf(int channels, int rate, std::uint32_t dataBytes, const QByteArray &data)
{
    const int bytesPerFrame = 2 * channels;
    QByteArray bytes("RIFF");
    putLittle(bytes, std::uint64_t(36) + std::uint64_t(dataBytes), 4);
    bytes += "WAVEfmt ";
    putLittle(bytes, 16, 4);
    putLittle(bytes, 1, 2);
    putLittle(bytes, std::uint64_t(channels), 2);
    putLittle(bytes, std::uint64_t(rate), 4);
    putLittle(bytes, std::uint64_t(rate) * std::uint64_t(bytesPerFrame), 4);
    putLittle(bytes, std::uint64_t(bytesPerFrame), 2);
    putLittle(bytes, 16, 2);
    bytes += "data";
    putLittle(bytes, dataBytes, 4);
    return bytes + data;
}
