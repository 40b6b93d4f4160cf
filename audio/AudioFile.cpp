/*
 * Opens an audio file in two steps, each of which can refuse it: first as a readable file of
 * limited size, then as sound that the decoder takes. The open file is wrapped as the decoder's
 * source of bytes and moved into it, so the caller has only the decoder to keep. Either refusal
 * becomes one translated sentence that names the file without its folders.
 */
#include "AudioFile.h"

#include "FileRead.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <optional>
#include <utility>

namespace {

// Owns the file, so that it lives exactly as long as the decoder's State that holds this.
class FileBytes final : public AudioBytes
{
public:
    explicit FileBytes(ReadableFile file) : m_file(std::move(file)) {}

    std::int64_t size() const override { return m_file.size(); }

    std::int64_t readAt(std::int64_t offset, void *buffer, std::int64_t count) override
    {
        // A negative count would become a huge one in the cast to size_t below.
        if (count <= 0)
            return 0;
        return m_file.readAt(offset, static_cast<char *>(buffer), std::size_t(count));
    }

private:
    ReadableFile m_file;
};

// The type nullptr_t converts to an empty unique_ptr, so a caller can set the reason and return in
// one statement.
std::nullptr_t refused(QString *whyNot, const QString &reason)
{
    if (whyNot)
        *whyNot = reason;
    return nullptr;
}

QString shownName(const QString &fileName)
{
    return QFileInfo(fileName).fileName();
}

// libsndfile's words end in a full stop or not; the sentence adds its own.
QString detailOf(const std::string &detail)
{
    // Takes off every stop at the end, so that "Bad header." and "Bad header..." both give "Bad
    // header", ready to stand inside brackets.
    QString text = QString::fromStdString(detail).trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString fileRefusalText(const QString &fileName, const FileRefusal &refusal)
{
    // Causes with a sentence of their own return from inside the switch; the others break out to
    // the general sentence at the end.
    switch (refusal.cause) {
    case FileRefusal::Cause::NotRegular:
        // Here the reason follows the full stop as a sentence of its own, while the general text
        // puts it after a colon.
        return QCoreApplication::translate("AudioFile", "The file \"%1\" cannot be played. %2")
            .arg(shownName(fileName), refusal.reason());
    case FileRefusal::Cause::TooLarge:
        return QCoreApplication::translate("AudioFile",
                                           "The file \"%1\" cannot be played: it is larger "
                                           "than %2.")
            .arg(shownName(fileName), QLocale().formattedDataSize(MaxAudioFileBytes));
    case FileRefusal::Cause::System:
    case FileRefusal::Cause::Cancelled:
        break;
    }
    return QCoreApplication::translate("AudioFile", "The file \"%1\" cannot be played: %2.")
        .arg(shownName(fileName), refusal.reason());
}

QString decoderRefusalText(const QString &fileName, const AudioDecoder::Refusal &refusal)
{
    switch (refusal.problem) {
    case AudioDecoder::Problem::Empty:
        return QCoreApplication::translate("AudioFile",
                                           "The file \"%1\" cannot be played: it holds no sound.")
            .arg(shownName(fileName));
    case AudioDecoder::Problem::Unsupported:
        return QCoreApplication::translate("AudioFile",
                                           "The file \"%1\" cannot be played: its sample rate, "
                                           "channels or length are beyond what the program "
                                           "plays (%2).")
            .arg(shownName(fileName), detailOf(refusal.detail));
    case AudioDecoder::Problem::Damaged:
        return QCoreApplication::translate("AudioFile",
                                           "The file \"%1\" cannot be played: it is damaged (%2).")
            .arg(shownName(fileName), detailOf(refusal.detail));
    // The library's detail is left out for these; the sentence lists the formats instead.
    case AudioDecoder::Problem::NotAudio:
    case AudioDecoder::Problem::None:
        break;
    }
    return QCoreApplication::translate("AudioFile",
                                       "The file \"%1\" cannot be played: it is not an audio "
                                       "file in a format the program reads (WAV, FLAC, Ogg "
                                       "Vorbis, Opus or MP3).")
        .arg(shownName(fileName));
}

} // namespace

std::unique_ptr<AudioDecoder> openAudioFile(const QString &fileName, QString *whyNot)
{
    FileRefusal fileRefusal;
    std::optional<ReadableFile> file =
        ReadableFile::open(fileName, MaxAudioFileBytes, &fileRefusal);
    if (!file)
        return refused(whyNot, fileRefusalText(fileName, fileRefusal));
    AudioDecoder::Refusal refusal;
    // The file is moved out of the optional here, so from now on only the decoder can read it.
    std::unique_ptr<AudioDecoder> decoder =
        AudioDecoder::open(std::make_unique<FileBytes>(std::move(*file)), &refusal);
    if (!decoder)
        return refused(whyNot, decoderRefusalText(fileName, refusal));
    return decoder;
}
