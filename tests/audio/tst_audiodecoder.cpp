/*
 * Feeds generated tones and hand-built byte strings to AudioDecoder and checks frame counts, pitch
 * per channel, refusals and the way reads end. openFile() wraps a file in FileBytes and hands it
 * to the decoder; decodeAll() then reads within a bound, so a decoder that goes on giving frames
 * fails the test instead of hanging it. dominantFrequency() tells from the samples which tone a
 * channel carries. The files lie in a temporary directory renewed before each data row, and rows
 * whose tool is not installed are skipped.
 */
#include "AudioDecoder.h"
#include "AudioTestFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file read with pread, as the program reads one, but on its own.
class FileBytes final : public AudioBytes
{
public:
    // A failed open leaves m_fd at -1, which openFile() finds with isOpen(). The seek moves the
    // descriptor's offset to the end, but pread is given its own, so nothing has to seek back.
    explicit FileBytes(const QString &fileName)
        : m_fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd >= 0)
            m_size = ::lseek(m_fd, 0, SEEK_END);
    }
    ~FileBytes() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    // The length as it was at opening. It is not asked for again, so a file cut short later still
    // reports its old size while readAt() gives 0 past the new end.
    std::int64_t size() const override { return m_size; }
    // Gives the bytes read, which may be fewer than count, 0 at the end, and -1 on an error or a
    // negative argument. Unchecked, a negative count would become a huge std::size_t.
    std::int64_t readAt(std::int64_t offset, void *buffer, std::int64_t count) override
    {
        if (offset < 0 || count < 0)
            return -1;
        for (;;) {
            const ssize_t got = ::pread(m_fd, buffer, std::size_t(count), off_t(offset));
            if (got < 0 && errno == EINTR)
                continue;
            return got;
        }
    }

private:
    int m_fd = -1;
    std::int64_t m_size = 0;
};

// Gives null when the file cannot be opened, and then why is left as it was, or when the decoder
// refuses the bytes. why may be null if the reason is not wanted. Ownership of the FileBytes moves
// into AudioDecoder::open().
std::unique_ptr<AudioDecoder> openFile(const QString &fileName, AudioDecoder::Refusal *why)
{
    auto bytes = std::make_unique<FileBytes>(fileName);
    if (!bytes->isOpen())
        return nullptr;
    return AudioDecoder::open(std::move(bytes), why);
}

struct Decoded
{
    std::vector<float> samples;
    std::int64_t frames = 0;
    // The last result of read(): 0 at the end, -1 after a failure.
    std::int64_t last = 0;
    // Whether the reads ended within the bound given.
    bool ended = false;
};

// Every frame, in pieces of piece frames, until read() gives 0 or -1 or maxReads are done.
Decoded decodeAll(AudioDecoder &decoder, std::int64_t piece, std::int64_t maxReads = 1 << 20)
{
    Decoded decoded;
    const auto channels = std::size_t(decoder.channels());
    std::vector<float> buffer(std::size_t(piece) * channels);
    for (std::int64_t reads = 0; reads < maxReads; ++reads) {
        const std::int64_t got = decoder.read(buffer.data(), piece);
        decoded.last = got;
        // A count above piece breaks the contract of read() and leaves ended false, as does
        // running out of maxReads. So ended tells a stop from a runaway, and last tells an end
        // from a failure.
        if (got <= 0 || got > piece) {
            decoded.ended = got <= 0;
            break;
        }
        decoded.samples.insert(decoded.samples.end(), buffer.begin(),
                               buffer.begin() + std::ptrdiff_t(std::size_t(got) * channels));
        decoded.frames += got;
    }
    return decoded;
}

// The energy at frequency in one channel of the middle of the decoded sound, Hann-windowed.
double energyAt(const Decoded &decoded, int channels, int channel, double frequency, int rate)
{
    // At most a tenth of a second: at 48000 Hz that is 4800 frames, which resolve steps of 10 Hz.
    // The Hann window widens a peak to about 20 Hz on either side, still less than the 50 Hz
    // between the frequencies dominantFrequency() tries.
    const std::int64_t length = std::min<std::int64_t>(decoded.frames / 2, rate / 10);
    // Centred, to keep clear of codec padding at both ends. With 96000 frames and a length of 4800
    // it starts at 45600 and stops before 50400.
    const std::int64_t start = (decoded.frames - length) / 2;
    double re = 0;
    double im = 0;
    for (std::int64_t i = 0; i < length; ++i) {
        const double window =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(length - 1));
        const double sample =
            double(decoded.samples[std::size_t((start + i) * channels + channel)]) * window;
        // One term of a Fourier transform, for a single frequency: re and im are its cosine and
        // sine sums, and adding their squares makes the result independent of the tone's phase.
        const double phase = 2 * std::numbers::pi * frequency * double(i) / rate;
        re += sample * std::cos(phase);
        im -= sample * std::sin(phase);
    }
    return re * re + im * im;
}

// The frequency, of those looked at, with the most energy in the channel.
double dominantFrequency(const Decoded &decoded, int channels, int channel, int rate)
{
    double best = 0;
    double bestEnergy = -1;
    // Steps of 50 are exact in a double, so the result can be compared with LeftTone and
    // RightTone, provided these lie on this grid: 100, 150, 200 and on to 4000.
    for (double frequency = 100; frequency <= 4000; frequency += 50) {
        const double energy = energyAt(decoded, channels, channel, frequency, rate);
        if (energy > bestEnergy) {
            bestEnergy = energy;
            best = frequency;
        }
    }
    return best;
}

} // namespace

Q_DECLARE_METATYPE(AudioDecoder::Problem)

class AudioDecoderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temporary;

    QString pathOf(const QString &name) const { return m_temporary->filePath(name); }

    // The stereo tone in the format the suffix names, made by the tool it needs.
    QString tone(const QString &format)
    {
        const QString wav = pathOf(QStringLiteral("tone.wav"));
        // Opus takes two steps: makeTone() writes a 16-bit WAV, then opusenc encodes it. Both
        // helpers answer with an empty string on success, so text in the answer means failure.
        if (format == QLatin1String("opus")) {
            if (!haveTool("opusenc"))
                return {};
            const QString made = makeTone(wav, {QStringLiteral("-b"), QStringLiteral("16")});
            if (!made.isEmpty())
                return {};
            const QString opus = pathOf(QStringLiteral("tone.opus"));
            return runTool(QStringLiteral("opusenc"), {QStringLiteral("--quiet"), wav, opus})
                           .isEmpty()
                       ? opus
                       : QString();
        }
        QStringList options;
        QString suffix = format;
        if (format == QLatin1String("wav16") || format == QLatin1String("flac")) {
            options = QStringList{QStringLiteral("-b"), QStringLiteral("16")};
            suffix = format == QLatin1String("flac") ? format : QStringLiteral("wav");
        } else if (format == QLatin1String("wavfloat")) {
            options = QStringList{QStringLiteral("-e"), QStringLiteral("floating-point"),
                                  QStringLiteral("-b"), QStringLiteral("32")};
            suffix = QStringLiteral("wav");
        }
        const QString fileName = pathOf(QStringLiteral("tone.") + suffix);
        const QString made = makeTone(fileName, options);
        if (!made.isEmpty()) {
            qWarning("%s", qPrintable(made));
            return {};
        }
        return fileName;
    }

private slots:
    void init()
    {
        // init() runs before each data row. Replacing the object destroys the previous directory
        // with its files, so no row finds what another left under the same name.
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
    }

    void shouldDecodeEveryFormatToItsTones_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("tool");
        // How many frames more or fewer than the tone's the codec may give.
        QTest::addColumn<int>("padding");
        // The WAV and FLAC rows allow no difference, as these formats keep the exact number of
        // frames, while the lossy codecs may pad. The MP3 row allows 2 * 1152 + 576 = 2880 frames
        // either way.
        QTest::newRow("WAV 16-bit") << "wav16"
                                    << "sox" << 0;
        QTest::newRow("WAV float") << "wavfloat"
                                   << "sox" << 0;
        QTest::newRow("FLAC") << "flac"
                              << "sox" << 0;
        QTest::newRow("Ogg Vorbis") << "ogg"
                                    << "sox" << 2048;
        QTest::newRow("MP3") << "mp3"
                             << "sox" << 2 * 1152 + 576;
        QTest::newRow("Opus") << "opus"
                              << "opusenc" << 960;
    }

    void shouldDecodeEveryFormatToItsTones()
    {
        QFETCH(QString, format);
        QFETCH(QString, tool);
        QFETCH(int, padding);
        if (!haveTool("sox") || !haveTool(qPrintable(tool)))
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed to make the file")));
        const QString fileName = tone(format);
        QVERIFY2(!fileName.isEmpty(), "the tone could not be made");

        AudioDecoder::Refusal why;
        std::unique_ptr<AudioDecoder> decoder = openFile(fileName, &why);
        QVERIFY2(decoder, why.detail.c_str());
        QCOMPARE(decoder->sampleRate(), ToneRate);
        QCOMPARE(decoder->channels(), 2);

        const Decoded decoded = decodeAll(*decoder, 4096);
        // ended is true after a failure as well, so last is compared too: a stream that broke off
        // with -1 must not pass.
        QVERIFY(decoded.ended);
        QCOMPARE(decoded.last, 0);
        QVERIFY2(std::abs(decoded.frames - ToneFrames) <= padding,
                 qPrintable(QString::number(decoded.frames)));
        QVERIFY(std::abs(decoder->frames() - ToneFrames) <= padding);

        QCOMPARE(dominantFrequency(decoded, 2, 0, ToneRate), LeftTone);
        QCOMPARE(dominantFrequency(decoded, 2, 1, ToneRate), RightTone);
        float peak = 0;
        for (const float sample : decoded.samples)
            peak = std::max(peak, std::abs(sample));
        // Tells that samples are scaled to about -1 to 1: raw 16-bit values would lie far above.
        // The 0.05 beyond 1 leaves room for the overshoot of lossy codecs.
        QVERIFY2(peak > 0.4f && peak <= 1.05f, qPrintable(QString::number(peak)));
    }

    void shouldRefuseWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<AudioDecoder::Problem>("problem");
        const QByteArray sound = QByteArray(4000, '\x10');
        const QByteArray wav = wavOf(1, 44100, 4000, sound);

        static constexpr char PngStart[] =
            "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
        // The literal contains zero bytes, so its length is given; a plain char pointer would end
        // at the first of them. The 1 taken off is the terminating zero.
        const QByteArray png(PngStart, sizeof PngStart - 1);
        QByteArray random(4096, '\0');
        QRandomGenerator generator(34);
        for (char &byte : random)
            byte = char(generator.bounded(256));

        QTest::newRow("text") << QByteArray("Not a sound but a line of text.\n")
                              << AudioDecoder::Problem::NotAudio;
        QTest::newRow("PNG") << png + QByteArray(200, '\0') << AudioDecoder::Problem::NotAudio;
        QTest::newRow("random") << random << AudioDecoder::Problem::NotAudio;
        QTest::newRow("nothing") << QByteArray() << AudioDecoder::Problem::NotAudio;
        QTest::newRow("no frames") << wavOf(1, 44100, 0, {}) << AudioDecoder::Problem::Empty;
        QTest::newRow("cut in the header") << wav.left(30) << AudioDecoder::Problem::NotAudio;
        // With 16-bit samples a frame of 64 channels takes 128 bytes, so 4096 bytes are 32 whole
        // frames and the channel count is the reason left to refuse.
        QTest::newRow("64 channels") << wavOf(64, 44100, 4096, QByteArray(4096, '\x10'))
                                     << AudioDecoder::Problem::Unsupported;
        QTest::newRow("1 kHz") << wavOf(1, 1000, 4000, sound) << AudioDecoder::Problem::Unsupported;
        QTest::newRow("1 MHz") << wavOf(1, 1000000, 4000, sound)
                               << AudioDecoder::Problem::Unsupported;
    }

    void shouldRefuseWhatItCannotPlay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(AudioDecoder::Problem, problem);
        const QString fileName = pathOf(QStringLiteral("refused"));
        QVERIFY(writeBytes(fileName, bytes));

        AudioDecoder::Refusal why;
        QVERIFY(!openFile(fileName, &why));
        QCOMPARE(why.problem, problem);
        QVERIFY(!why.detail.empty());
    }

    // Whatever a damaged file gives, the reads end, with no more frames than it holds.
    void shouldEndOnADamagedFile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("keep");
        QTest::newRow("WAV cut in the data") << "wav16" << 0.5;
        QTest::newRow("FLAC cut in the data") << "flac" << 0.5;
        QTest::newRow("Ogg cut in the data") << "ogg" << 0.5;
        QTest::newRow("MP3 cut in the data") << "mp3" << 0.5;
        QTest::newRow("FLAC cut early") << "flac" << 0.05;
    }

    void shouldEndOnADamagedFile()
    {
        QFETCH(QString, format);
        QFETCH(double, keep);
        if (!haveTool("sox"))
            QSKIP("sox is not installed to make the file");
        const QString fileName = tone(format);
        QVERIFY(!fileName.isEmpty());
        QFile file(fileName);
        QVERIFY(file.resize(qint64(double(file.size()) * keep)));

        AudioDecoder::Refusal why;
        std::unique_ptr<AudioDecoder> decoder = openFile(fileName, &why);
        if (!decoder) {
            QVERIFY(why.problem != AudioDecoder::Problem::None);
            return;
        }
        const Decoded decoded = decodeAll(*decoder, 1000, 1000);
        QVERIFY(decoded.ended);
        QVERIFY(decoded.frames <= ToneFrames + 4096);
        // The decoder may take the cut for the end, with 0, or for a failure, with -1. In the
        // second case lastRefusal() has to say Damaged.
        if (decoded.last < 0)
            QVERIFY(decoder->lastRefusal().problem == AudioDecoder::Problem::Damaged);
    }

    // Frames are taken as there are, not as the header says.
    void shouldReadNoMoreThanAGiganticDataChunkHolds()
    {
        QByteArray data(20000, '\0');
        // Writes the high byte of each little-endian 16-bit sample and leaves the low one 0: i = 2
        // gives 2 * 256 = 512, and the highest remainder, 62, gives 15872.
        for (int i = 0; i < data.size(); i += 2)
            data[i + 1] = char(i % 64);
        const QString fileName = pathOf(QStringLiteral("gigantic.wav"));
        // The header claims 0xfffffff0 bytes, close to 4 GiB, while 20000 follow. The decoder may
        // refuse this as Unsupported or play the 10000 mono frames that are there.
        QVERIFY(writeBytes(fileName, wavOf(1, 44100, 0xfffffff0u, data)));

        AudioDecoder::Refusal why;
        std::unique_ptr<AudioDecoder> decoder = openFile(fileName, &why);
        if (!decoder) {
            QCOMPARE(why.problem, AudioDecoder::Problem::Unsupported);
            return;
        }
        const Decoded decoded = decodeAll(*decoder, 4096, 1000);
        QVERIFY(decoded.ended);
        QCOMPARE(decoded.frames, std::int64_t(data.size() / 2));
    }

    void shouldEndOnAFileThatShrinksWhileOpen_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("WAV") << "wav16";
        QTest::newRow("FLAC") << "flac";
        QTest::newRow("Ogg Vorbis") << "ogg";
        QTest::newRow("MP3") << "mp3";
    }

    void shouldEndOnAFileThatShrinksWhileOpen()
    {
        QFETCH(QString, format);
        if (!haveTool("sox"))
            QSKIP("sox is not installed to make the file");
        const QString fileName = tone(format);
        QVERIFY(!fileName.isEmpty());
        std::unique_ptr<AudioDecoder> decoder = openFile(fileName, nullptr);
        QVERIFY(decoder);
        std::vector<float> buffer(2 * 1000);
        QCOMPARE(decoder->read(buffer.data(), 1000), std::int64_t(1000));

        // Cuts the file through its name. The decoder's descriptor is of the same file, so its
        // next reads find nothing, whatever it has buffered already.
        QVERIFY(QFile(fileName).resize(0));
        const Decoded rest = decodeAll(*decoder, 1000, 1000);
        QVERIFY(rest.ended);
        QVERIFY(rest.frames < ToneFrames);
        // What a looping caller does at the end: it must see that nothing plays any more.
        if (decoder->rewind()) {
            // A rewind that succeeds has to lead straight to the end, without one frame from
            // before the cut.
            const Decoded again = decodeAll(*decoder, 1000, 1000);
            QVERIFY(again.ended);
            QCOMPARE(again.frames, std::int64_t(0));
        } else {
            QCOMPARE(decoder->lastRefusal().problem, AudioDecoder::Problem::Damaged);
        }
    }

    void shouldGiveTheSameSamplesInEveryPieceSize_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("WAV") << "wav16";
        QTest::newRow("FLAC") << "flac";
        QTest::newRow("MP3") << "mp3";
    }

    void shouldGiveTheSameSamplesInEveryPieceSize()
    {
        QFETCH(QString, format);
        if (!haveTool("sox"))
            QSKIP("sox is not installed to make the file");
        const QString fileName = tone(format);
        QVERIFY(!fileName.isEmpty());
        std::unique_ptr<AudioDecoder> decoder = openFile(fileName, nullptr);
        QVERIFY(decoder);
        const Decoded whole = decodeAll(*decoder, 4096);
        QVERIFY(whole.ended && whole.frames > 0);
        // 1 and 7 make reads stop in the middle of a codec's blocks; 4096 repeats the first pass
        // and so tests rewind() by itself. At one frame a read, the tone has to be shorter than
        // the 1 << 20 reads decodeAll() allows.
        for (const std::int64_t piece : {1, 7, 4096}) {
            QVERIFY(decoder->rewind());
            const Decoded inPieces = decodeAll(*decoder, piece);
            QVERIFY(inPieces.ended);
            QCOMPARE(inPieces.frames, whole.frames);
            QVERIFY2(inPieces.samples == whole.samples, qPrintable(QString::number(piece)));
        }
    }

    // However many frames are asked for, a read fills no more than a bounded piece.
    void shouldBoundAPiece()
    {
        if (!haveTool("sox"))
            QSKIP("sox is not installed to make the file");
        const QString fileName = pathOf(QStringLiteral("long.wav"));
        QVERIFY(makeTone(fileName, {QStringLiteral("-b"), QStringLiteral("16")}, 2, 3.0).isEmpty());
        std::unique_ptr<AudioDecoder> decoder = openFile(fileName, nullptr);
        QVERIFY(decoder);
        // Room for the largest stereo piece and one frame more. 7.0 lies far outside the range of
        // sound, so a write over the last sample shows.
        std::vector<float> buffer(std::size_t(AudioDecoder::MaxPieceFrames) * 2 + 2, 7.0f);
        std::int64_t total = 0;
        for (std::int64_t got = 1; got > 0; total += got) {
            // The largest count there is: multiplied by the channels it would overflow, so read()
            // has to limit it before reckoning with it.
            got = decoder->read(buffer.data(), std::numeric_limits<std::int64_t>::max());
            QVERIFY(got >= 0 && got <= AudioDecoder::MaxPieceFrames);
            QCOMPARE(buffer[buffer.size() - 1], 7.0f);
        }
        QCOMPARE(total, std::int64_t(3 * ToneRate));
        QCOMPARE(decoder->read(buffer.data(), -5), std::int64_t(0));
    }
};

QTEST_GUILESS_MAIN(AudioDecoderTest)
#include "tst_audiodecoder.moc"
