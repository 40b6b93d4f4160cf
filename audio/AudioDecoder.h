#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The bytes an audio file is decoded from: a file, or memory in the fuzzer.
class AudioBytes
{
public:
    virtual ~AudioBytes() = default;
    virtual std::int64_t size() const = 0;
    // Up to count bytes from offset into buffer: how many, 0 at the end, -1 on a failed read.
    virtual std::int64_t readAt(std::int64_t offset, void *buffer, std::int64_t count) = 0;
};

// WAV, FLAC, Ogg Vorbis, Opus, MP3 and whatever else libsndfile reads, streamed in pieces:
// never more of the file in memory than a piece.
class AudioDecoder
{
public:
    enum class Problem
    {
        None,
        // In no format the decoder reads.
        NotAudio,
        // Its sample rate, channels or length are outside what is played.
        Unsupported,
        // No sound in it.
        Empty,
        // A read failed or the data is damaged.
        Damaged,
    };
    // Why a file is not decoded; detail is the library's own words, in English, for a log.
    struct Refusal
    {
        Problem problem = Problem::None;
        std::string detail;
    };

    static constexpr int MaxChannels = 32;
    static constexpr int MinSampleRate = 8000;
    static constexpr int MaxSampleRate = 384000;
    static constexpr std::int64_t MaxPieceFrames = 1 << 16;

    // nullptr with why, when given, filled in.
    static std::unique_ptr<AudioDecoder> open(std::unique_ptr<AudioBytes> bytes,
                                              Refusal *why = nullptr);
    ~AudioDecoder();

    int sampleRate() const;
    int channels() const;
    // The length in frames the file says it holds; a damaged one may hold fewer.
    std::int64_t frames() const;

    // Up to count frames, channels() floats each, into interleaved: how many, 0 at the end,
    // -1 on a failed read or damaged data, with why in lastRefusal(), and -1 again until a
    // rewind succeeds. Integer samples come in -1..1; float files keep their values, which
    // may be beyond 1, NaN or infinite. A piece is at most MaxPieceFrames, whatever is asked.
    std::int64_t read(float *interleaved, std::int64_t count);
    // Back to the first frame, for looping; false when the file can no longer be read. A file
    // that shrank while open may still rewind and then give 0 frames at once: to a looping
    // caller, a rewind followed by a read of 0 means that the file no longer plays.
    bool rewind();
    const Refusal &lastRefusal() const;

private:
    struct State;
    explicit AudioDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};
