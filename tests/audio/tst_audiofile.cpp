/*
 * Checks openAudioFile(), which turns a file name into a decoder or into one sentence saying why
 * not. The first test puts something unplayable at a path and compares the whole sentence, so a
 * change of wording has to be made here too. The second deletes a file while it plays and expects
 * the decoder to go on to the end and to rewind.
 */
#include "AudioFile.h"
#include "AudioTestFiles.h"
#include "FifoWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// What is put at the path before openAudioFile() is asked for it; the switch in
// shouldSayWhyAFileIsNotPlayed makes each of them.
enum class Node
{
    Missing,
    Folder,
    Fifo,
    Text,
    NoFrames,
    TooManyChannels,
    TooLarge,
};

} // namespace

Q_DECLARE_METATYPE(Node)

class AudioFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temporary;

    QString pathOf(const QString &name) const { return m_temporary->filePath(name); }

private slots:
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
    }

    // One sentence naming the file by its name alone, never its folders.
    void shouldSayWhyAFileIsNotPlayed_data()
    {
        QTest::addColumn<Node>("node");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("missing")
            << Node::Missing << "missing.wav"
            << "The file \"missing.wav\" cannot be played: No such file or directory.";
        // The folder, the FIFO and the text carry audio suffixes, so the refusal has to come from
        // what is at the path, not from its name.
        QTest::newRow("folder") << Node::Folder << "sounds.wav"
                                << "The file \"sounds.wav\" cannot be played. It is a folder, "
                                   "not a file.";
        QTest::newRow("FIFO") << Node::Fifo << "pipe.wav"
                              << "The file \"pipe.wav\" cannot be played. It is not a regular "
                                 "file but a FIFO.";
        QTest::newRow("text") << Node::Text << "notes.mp3"
                              << "The file \"notes.mp3\" cannot be played: it is not an audio "
                                 "file in a format the program reads (WAV, FLAC, Ogg Vorbis, "
                                 "Opus or MP3).";
        QTest::newRow("no frames")
            << Node::NoFrames << "silence.wav"
            << "The file \"silence.wav\" cannot be played: it holds no sound.";
        QTest::newRow("64 channels")
            << Node::TooManyChannels << "many.wav"
            << "The file \"many.wav\" cannot be played: its sample rate, channels or length are "
               "beyond what the program plays (64 channels, not 1 to 32).";
        QTest::newRow("too large")
            << Node::TooLarge << "huge.wav"
            << "The file \"huge.wav\" cannot be played: it is larger than 4.00 GiB.";
    }

    void shouldSayWhyAFileIsNotPlayed()
    {
        QFETCH(Node, node);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        const QString fileName = pathOf(name);
        // Declared outside the switch because the watch has to last until wasOpened() is asked.
        std::unique_ptr<FifoWatch> fifo;
        switch (node) {
        case Node::Missing:
            break;
        case Node::Folder:
            QVERIFY(QDir().mkdir(fileName));
            break;
        case Node::Fifo:
            // Answers an open that would otherwise wait for a writer for ever.
            fifo = std::make_unique<FifoWatch>(fileName, QByteArray("RIFF"));
            QVERIFY(fifo->isMade());
            break;
        case Node::Text:
            QVERIFY(writeBytes(fileName, "A list of songs, not a song.\n"));
            break;
        case Node::NoFrames:
            QVERIFY(writeBytes(fileName, wavOf(2, 44100, 0, {})));
            break;
        case Node::TooManyChannels:
            QVERIFY(writeBytes(fileName, wavOf(64, 44100, 4096, QByteArray(4096, '\x01'))));
            break;
        case Node::TooLarge: {
            QFile file(fileName);
            QVERIFY(writeBytes(fileName, wavOf(2, 44100, 4096, QByteArray(4096, '\x01'))));
            // One byte over the bound. The header and the first samples are valid, so the size is
            // the reason left to refuse, and growing the file this way normally leaves a hole
            // instead of writing gigabytes.
            if (!file.resize(MaxAudioFileBytes + 1))
                QSKIP("The temporary folder holds no file over the bound, not even a sparse one");
            break;
        }
        }

        QString whyNot;
        QVERIFY(!openAudioFile(fileName, &whyNot));
        QCOMPARE(whyNot, sentence);
        if (fifo)
            QVERIFY(!fifo->wasOpened());
        // The reason is optional: without a pointer for it the file has to be refused just the
        // same.
        QVERIFY(!openAudioFile(fileName));
    }

    void shouldPlayAFileDeletedWhileOpen()
    {
        if (!haveTool("sox"))
            QSKIP("sox is not installed to make the file");
        const QString fileName = pathOf(QStringLiteral("tone.flac"));
        QVERIFY(makeTone(fileName).isEmpty());
        // A marker that must survive, since a successful open leaves whyNot alone.
        QString whyNot = QStringLiteral("untouched");
        std::unique_ptr<AudioDecoder> decoder = openAudioFile(fileName, &whyNot);
        QVERIFY(decoder);
        QCOMPARE(whyNot, QStringLiteral("untouched"));
        QCOMPARE(decoder->sampleRate(), ToneRate);
        QCOMPARE(decoder->channels(), 2);

        std::vector<float> buffer(2 * 1000);
        std::int64_t total = decoder->read(buffer.data(), 1000);
        QCOMPARE(total, std::int64_t(1000));
        // Removes the name; the data stays until the last open descriptor is closed, so the
        // decoder can go on reading.
        QVERIFY(QFile::remove(fileName));
        for (std::int64_t got = 1; got > 0; total += got) {
            got = decoder->read(buffer.data(), 1000);
            QVERIFY(got >= 0);
        }
        // The 1000 frames read before the removal are counted in, and FLAC is lossless, so the sum
        // must be exact.
        QCOMPARE(total, std::int64_t(ToneFrames));
        // Has to work on the open file, as there is no name left to open again.
        QVERIFY(decoder->rewind());
        QCOMPARE(decoder->read(buffer.data(), 1000), std::int64_t(1000));
    }
};

QTEST_GUILESS_MAIN(AudioFileTest)
#include "tst_audiofile.moc"
