// Decodes arbitrary bytes as an audio file, in pieces of every size and once more after a
// rewind, and checks what must hold whatever they are. libsndfile itself is a system library
// built without the fuzzer's instrumentation: the coverage guiding the fuzzer is the decoder's
// own, though AddressSanitizer still sees what libsndfile does to the memory it is given.

#include "AudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class MemoryBytes final : public AudioBytes
{
public:
    MemoryBytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    std::int64_t size() const override { return std::int64_t(m_size); }
    std::int64_t readAt(std::int64_t offset, void *buffer, std::int64_t count) override
    {
        if (offset < 0 || count < 0)
            std::abort();
        if (std::uint64_t(offset) >= m_size)
            return 0;
        const std::size_t taken = std::min(std::size_t(count), m_size - std::size_t(offset));
        std::memcpy(buffer, m_data + offset, taken);
        return std::int64_t(taken);
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

// Reads to the end, a piece of each size in turn, and returns the frames read. A file of n
// bytes holds no more frames than its decoder can make of them, so the reads are bounded by
// what the header says plus what a damaged one may give.
std::int64_t decodeAll(AudioDecoder &decoder, std::vector<float> &buffer)
{
    static constexpr std::int64_t Pieces[] = {1, 7, 333, 4096};
    const std::int64_t channels = decoder.channels();
    std::int64_t total = 0;
    for (std::size_t reads = 0;; ++reads) {
        const std::int64_t piece = Pieces[reads % std::size(Pieces)];
        // A guard after the piece shows a read past it.
        buffer[std::size_t(piece * channels)] = 12345.0f;
        const std::int64_t got = decoder.read(buffer.data(), piece);
        if (got < -1 || got > piece)
            std::abort();
        if (buffer[std::size_t(piece * channels)] != 12345.0f)
            std::abort();
        if (got == -1) {
            if (decoder.lastRefusal().problem != AudioDecoder::Problem::Damaged)
                std::abort();
            return total;
        }
        if (got == 0)
            return total;
        total += got;
        // Far more reads than any input of the fuzzer's sizes can fill means a loop.
        if (reads > 10'000'000)
            std::abort();
    }
}

} // namespace

// libsndfile leaves libvorbis's setup of some damaged Ogg Vorbis headers unfreed (a few KiB a
// file, in the system's libraries, not here); without this the first such input ends the run.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libvorbis.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AudioDecoder::Refusal why;
    std::unique_ptr<AudioDecoder> decoder =
        AudioDecoder::open(std::make_unique<MemoryBytes>(data, size), &why);
    if (!decoder) {
        if (why.problem == AudioDecoder::Problem::None)
            std::abort();
        return 0;
    }
    if (decoder->channels() < 1 || decoder->channels() > AudioDecoder::MaxChannels ||
        decoder->sampleRate() < AudioDecoder::MinSampleRate ||
        decoder->sampleRate() > AudioDecoder::MaxSampleRate || decoder->frames() <= 0)
        std::abort();
    std::vector<float> buffer(std::size_t(4096 + 1) * std::size_t(decoder->channels()));
    const std::int64_t first = decodeAll(*decoder, buffer);
    if (first <= 0)
        std::abort();
    if (decoder->rewind())
        decodeAll(*decoder, buffer);
    return 0;
}
