/*
 * Decodes an audio file through libsndfile, which reaches the bytes only through callbacks into an
 * AudioBytes. open checks the header against the limits and decodes a first small piece before it
 * hands a decoder out, so a file that gives no sound is refused there and not in the middle of
 * playing. read gives that piece out first and then decodes straight into the caller's buffer. A
 * failed decode sets a flag that makes read return -1 until rewind has sought back to frame 0.
 */
#include "AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The longest file played; longer lengths are taken for damaged headers.
constexpr std::int64_t MaxSeconds = 24 * 60 * 60;
// What open reads to see that there is sound at all; read() hands it out first.
constexpr std::int64_t FirstPieceFrames = 256;

} // namespace

// libsndfile keeps the pointer to this that open passes as user data, so a State must stay at its
// address while file is open; the decoder moves only the unique_ptr to it.
struct AudioDecoder::State
{
    std::unique_ptr<AudioBytes> bytes;
    // The byte offset the next read callback starts from; it may lie past the end, where a read
    // then finds nothing.
    std::int64_t position = 0;
    // The read callback can give libsndfile only a short count, which looks like the end of the
    // file. decode and rewind clear this before they call the library and test it after, to tell
    // the two apart.
    bool readFailed = false;

    SNDFILE *file = nullptr;
    SF_INFO info{};
    SF_VIRTUAL_IO io{};
    Refusal last;
    bool damaged = false;

    // Interleaved, and firstPieceDone counts samples, not frames: it moves by multiples of the
    // channel count.
    std::vector<float> firstPiece;
    std::size_t firstPieceDone = 0;

    // The body runs before the members go, so bytes still exists should sf_close call back.
    ~State()
    {
        if (file)
            sf_close(file);
    }

    static State &of(void *user) { return *static_cast<State *>(user); }

    static sf_count_t length(void *user) { return of(user).bytes->size(); }

    static sf_count_t seek(sf_count_t offset, int whence, void *user)
    {
        State &state = of(user);
        std::int64_t base = 0;
        if (whence == SEEK_CUR)
            base = state.position;
        else if (whence == SEEK_END)
            base = state.bytes->size();
        else if (whence != SEEK_SET)
            return -1;
        // base is never negative, so only a positive offset can overflow, and that is tested
        // before the sum is formed. In a file of 100 bytes, -101 from SEEK_END is refused and
        // leaves position as it was, while +50 gives 150.
        if ((offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset) ||
            base + offset < 0)
            return -1;
        state.position = base + offset;
        return state.position;
    }

    // libsndfile asks once and takes a short count for the end, so fill all that is there.
    static sf_count_t read(void *buffer, sf_count_t count, void *user)
    {
        State &state = of(user);
        sf_count_t filled = 0;
        while (filled < count) {
            const std::int64_t got = state.bytes->readAt(
                state.position, static_cast<char *>(buffer) + filled, count - filled);
            if (got < 0) {
                state.readFailed = true;
                break;
            }
            if (got == 0)
                break;
            // A readAt that reports more than it was asked for must not push filled past count.
            const std::int64_t taken = std::min<std::int64_t>(got, count - filled);
            filled += taken;
            state.position += taken;
        }
        return filled;
    }

    static sf_count_t tell(void *user) { return of(user).position; }

    static sf_count_t write(const void *, sf_count_t, void *) { return 0; }

    std::string libraryDetail() const
    {
        // file is null when opening failed; sf_strerror then tells the error of that last attempt.
        const char *text = sf_strerror(file);
        std::string detail = text ? text : "";
        if (readFailed)
            detail = detail.empty() ? "the file could not be read" : detail + " (a read failed)";
        return detail;
    }

    void fail(Problem problem, std::string detail) { last = {problem, std::move(detail)}; }

    // Up to count frames from libsndfile: how many, or -1 with why in last.
    std::int64_t decode(float *interleaved, std::int64_t count)
    {
        readFailed = false;
        const sf_count_t got = sf_readf_float(file, interleaved, count);
        // A short count alone is the end of the file. It is damage only when libsndfile holds an
        // error or a callback failed to read.
        if (got < 0 || got > count || readFailed ||
            (got < count && sf_error(file) != SF_ERR_NO_ERROR)) {
            damaged = true;
            fail(Problem::Damaged, libraryDetail());
            return -1;
        }
        return got;
    }
};

std::unique_ptr<AudioDecoder> AudioDecoder::open(std::unique_ptr<AudioBytes> bytes, Refusal *why)
{
    auto refused = [why](Problem problem, std::string detail) -> std::unique_ptr<AudioDecoder> {
        if (why)
            *why = {problem, std::move(detail)};
        return nullptr;
    };
    if (!bytes)
        return refused(Problem::NotAudio, "no bytes to read");
    if (bytes->size() <= 0)
        return refused(Problem::NotAudio, "the file is empty");

    auto state = std::make_unique<State>();
    state->bytes = std::move(bytes);
    state->io = {&State::length, &State::seek, &State::read, &State::write, &State::tell};
    state->file = sf_open_virtual(&state->io, SFM_READ, &state->info, state.get());
    // After a failed read the format was never really judged, so the file is not called something
    // other than audio.
    if (!state->file)
        return refused(state->readFailed ? Problem::Damaged : Problem::NotAudio,
                       state->libraryDetail());

    const SF_INFO &info = state->info;
    if (info.channels < 1 || info.channels > MaxChannels)
        return refused(Problem::Unsupported, std::to_string(info.channels) +
                                                 " channels, not 1 to " +
                                                 std::to_string(MaxChannels));
    if (info.samplerate < MinSampleRate || info.samplerate > MaxSampleRate)
        return refused(Problem::Unsupported,
                       "a sample rate of " + std::to_string(info.samplerate) + " Hz");
    if (info.frames <= 0)
        return refused(Problem::Empty, "no frames");
    // The rate is checked by now, so the product is at most 86400 * 384000, about 3.3e10, and
    // fits. At 48 kHz the limit is 4147200000 frames.
    if (info.frames > MaxSeconds * info.samplerate)
        return refused(Problem::Unsupported,
                       std::to_string(info.frames) + " frames, longer than 24 hours");

    // Integer samples come out in -1..1 (libsndfile's default, set here so that nothing
    // else can have changed it); float files keep their values, which may be beyond 1, NaN
    // or infinite. Scaling float data for integer reads would not apply: read() takes floats.
    sf_command(state->file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);

    std::unique_ptr<AudioDecoder> decoder(new AudioDecoder(std::move(state)));
    State &opened = *decoder->m_state;
    opened.firstPiece.resize(std::size_t(FirstPieceFrames) * std::size_t(info.channels));
    const std::int64_t first = opened.decode(opened.firstPiece.data(), FirstPieceFrames);
    if (first < 0)
        return refused(Problem::Damaged, opened.last.detail);
    if (first == 0)
        return refused(Problem::Empty, "the first read gave no frames");
    // read takes the vector's size for the sound in it, so the unused rest must go: 100 stereo
    // frames leave 200 samples of the 512.
    opened.firstPiece.resize(std::size_t(first) * std::size_t(info.channels));
    return decoder;
}

AudioDecoder::AudioDecoder(std::unique_ptr<State> state) : m_state(std::move(state)) {}

AudioDecoder::~AudioDecoder() = default;

int AudioDecoder::sampleRate() const
{
    return m_state->info.samplerate;
}

int AudioDecoder::channels() const
{
    return m_state->info.channels;
}

std::int64_t AudioDecoder::frames() const
{
    return m_state->info.frames;
}

// The bound keeps count * channels from overflowing, in libsndfile too.
std::int64_t AudioDecoder::read(float *interleaved, std::int64_t count)
{
    State &state = *m_state;
    if (state.damaged)
        return -1;
    if (!interleaved || count <= 0)
        return 0;
    count = std::min(count, MaxPieceFrames);
    const auto channelCount = std::size_t(state.info.channels);

    // With all 256 first frames left and 1000 asked for, 256 are copied and 744 decoded behind
    // them, so the caller sees no seam.
    if (state.firstPieceDone < state.firstPiece.size()) {
        const std::size_t left = (state.firstPiece.size() - state.firstPieceDone) / channelCount;
        const std::size_t taken = std::min(left, std::size_t(count));
        const auto from = state.firstPiece.begin() + std::ptrdiff_t(state.firstPieceDone);
        std::copy(from, from + std::ptrdiff_t(taken * channelCount), interleaved);
        state.firstPieceDone += taken * channelCount;
        // The swap gives the memory back. The size is then 0, below firstPieceDone, so this branch
        // is not entered again.
        if (state.firstPieceDone == state.firstPiece.size())
            std::vector<float>().swap(state.firstPiece);
        if (std::int64_t(taken) == count)
            return count;
        // A failure here shows in the next read.
        const std::int64_t more =
            state.decode(interleaved + taken * channelCount, count - std::int64_t(taken));
        return std::int64_t(taken) + std::max<std::int64_t>(more, 0);
    }

    return state.decode(interleaved, count);
}

bool AudioDecoder::rewind()
{
    State &state = *m_state;
    // The seek goes to frame 0, where the first piece came from; what is left of it would
    // otherwise be heard twice.
    std::vector<float>().swap(state.firstPiece);
    state.firstPieceDone = 0;
    state.readFailed = false;
    if (sf_seek(state.file, 0, SEEK_SET) != 0 || state.readFailed) {
        state.damaged = true;
        state.fail(Problem::Damaged, state.libraryDetail());
        return false;
    }
    state.damaged = false;
    state.last = {};
    return true;
}

const AudioDecoder::Refusal &AudioDecoder::lastRefusal() const
{
    return m_state->last;
}
