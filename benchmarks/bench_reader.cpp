// Palette file reader throughput against a plain read of the same bytes.
//
// A CR LF after the 23rd line stops the reader, so the inputs hold no CR LF: the whole input is
// then one long line for slot 1 and the reader goes through every byte.

#include "PaletteFile.h"
#include "PaletteFileIo.h"
#include "PieceSource.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <istream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>

using namespace prismoda;

namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;
constexpr std::size_t ChunkSize = 16 * KiB; // what ReadPaletteFile reads at a time

enum Input
{
    PaletteLines, // realistic lines, LF only
    DigitField,   // one endless decimal field
    LoneCrLines,  // "\r x" repeated: short lines ended by CR alone
    CrLetter,     // "\rx" repeated
    CrDigits,     // "\r42" repeated
};

// The pattern each lone CR input repeats.
const char *crPattern(Input kind)
{
    return kind == LoneCrLines ? "\r x" : kind == CrLetter ? "\rx" : "\r42";
}

// Gives exactly size bytes, even if that cuts the last line or pattern short.
std::string makeInput(Input kind, std::size_t size)
{
    std::string text;
    text.reserve(size);
    if (kind == DigitField) {
        text.assign(size, '7');
        return text;
    }
    if (kind == LoneCrLines || kind == CrLetter || kind == CrDigits) {
        // May overshoot before the cut: 341 repeats of "\r x" make 1023 bytes, the 342nd makes
        // 1026, and cutting to 1024 leaves a lone CR at the end.
        while (text.size() < size)
            text += crPattern(kind);
        text.resize(size);
        return text;
    }
    for (std::size_t line = 0; text.size() < size; ++line) {
        const std::size_t slot = line % SlotCount;
        text += std::to_string((line * 37) % 256) + ',' + std::to_string((line * 91) % 256) + ',' +
                std::to_string((line * 13) % 256) + '\t' + std::string(LineComments[slot]) + '\n';
    }
    text.resize(size);
    return text;
}

// Inputs are built once and kept for the whole run.
const std::string &inputOf(Input kind, std::size_t size)
{
    // A std::map never moves its elements when others are added, so the references handed out stay
    // valid while further inputs are built. The stream buffers and raw QByteArrays below rely on
    // this, as they point into these strings.
    static std::map<std::pair<Input, std::size_t>, std::string> inputs;
    auto &text = inputs[{kind, size}];
    if (text.empty())
        text = makeInput(kind, size);
    return text;
}

// The colours as the reader gives them read one byte at a time; every benchmark checks against
// these.
PaletteColors expectedColors(Input kind, std::size_t size)
{
    // Remembered because the library may call a benchmark function several times while it settles
    // the iteration count, and reading 100 MiB in one-byte pieces each time would be slow.
    static std::map<std::pair<Input, std::size_t>, PaletteColors> known;
    if (const auto found = known.find({kind, size}); found != known.end())
        return found->second;
    // With pieces of one byte, the input is split at every possible place, so a reader that
    // mishandles a chunk boundary would differ from this result.
    return known[{kind, size}] =
               *ReadPaletteFile(piecesOf(inputOf(kind, size), [] { return std::size_t(1); }));
}

// A read-only stream buffer over existing bytes, as std::istringstream has but without a copy.
class ViewBuffer : public std::streambuf
{
public:
    // Keeps a reference, so the string must outlive the buffer and stay unchanged.
    explicit ViewBuffer(const std::string &text) : m_text(text) { rewind(); }
    void rewind()
    {
        // setg takes non-const pointers, but this class only reads through them.
        char *begin = const_cast<char *>(m_text.data());
        // The get area spans the whole text, and the inherited underflow reports the end once it
        // is used up, so no override is needed.
        setg(begin, begin, begin + m_text.size());
    }

private:
    const std::string &m_text;
};

// Labels the run and builds the input ahead of the timed loop. The size comes from the Arg values
// set in sizes or largeOnly.
void setUp(benchmark::State &state, Input kind)
{
    const std::size_t size = std::size_t(state.range(0));
    state.SetLabel(kind == PaletteLines  ? "palette lines"
                   : kind == DigitField  ? "digit field"
                   : kind == LoneCrLines ? "lone CR lines"
                   : kind == CrLetter    ? "CR x"
                                         : "CR 42");
    (void)inputOf(kind, size);
}

// Gives the library the total bytes for its throughput figure: 100 iterations over 1 MiB count as
// 104857600 bytes. Call it after the loop, when the iteration count is final.
void finish(benchmark::State &state, std::size_t size)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

// Measures the istream overload of the reader and compares the colours on each pass, so a fast but
// wrong result ends as an error instead of a figure.
void BM_ReadPaletteFile(benchmark::State &state, Input kind)
{
    setUp(state, kind);
    const std::string &text = inputOf(kind, std::size_t(state.range(0)));
    // Worked out before the loop, so that the slow byte-wise read is not timed.
    const PaletteColors expected = expectedColors(kind, text.size());
    ViewBuffer buffer(text);
    std::istream in(&buffer);
    for (auto _ : state) {
        // Only resets three pointers, so it adds next to nothing to the timed read.
        buffer.rewind();
        const PaletteColors colors = ReadPaletteFile(in);
        benchmark::DoNotOptimize(colors);
        if (colors != expected) {
            state.SkipWithError("wrong colours");
            break;
        }
    }
    finish(state, text.size());
}

// The plain read: the same stream buffer copied out in chunks.
void BM_PlainStreamCopy(benchmark::State &state, Input kind)
{
    setUp(state, kind);
    const std::string &text = inputOf(kind, std::size_t(state.range(0)));
    ViewBuffer buffer(text);
    std::array<char, ChunkSize> chunk;
    for (auto _ : state) {
        buffer.rewind();
        std::size_t total = 0;
        for (;;) {
            // Returns less than a full chunk only at the end: 1 MiB comes as 64 chunks of 16 KiB,
            // then 0.
            const auto count = buffer.sgetn(chunk.data(), std::streamsize(chunk.size()));
            if (count <= 0)
                break;
            // Together with ClobberMemory, this makes the compiler treat the copied bytes as used;
            // otherwise it could drop the copy and leave an empty loop to time.
            benchmark::DoNotOptimize(chunk.data());
            benchmark::ClobberMemory();
            total += std::size_t(count);
        }
        // Proves that the baseline went through as many bytes as finish reports.
        if (total != text.size()) {
            state.SkipWithError("short read");
            break;
        }
    }
    finish(state, text.size());
}

// The plain read a byte at a time, as a parser that asks for one byte at a time would.
void BM_PlainStreamBytes(benchmark::State &state, Input kind)
{
    setUp(state, kind);
    const std::string &text = inputOf(kind, std::size_t(state.range(0)));
    ViewBuffer buffer(text);
    for (auto _ : state) {
        buffer.rewind();
        // Uses each byte so that the loop cannot be optimised away; the sum may wrap, which is
        // well defined for unsigned.
        unsigned sum = 0;
        for (;;) {
            // Returns an int, so that a byte of 0xFF stays distinct from the end marker.
            const auto next = buffer.sbumpc();
            if (next == std::streambuf::traits_type::eof())
                break;
            sum += unsigned(next);
        }
        benchmark::DoNotOptimize(sum);
    }
    finish(state, text.size());
}

// Measures the QIODevice path over memory, so no file access is included; BM_PlainQBufferRead is
// its baseline.
void BM_ReadPaletteColorsQBuffer(benchmark::State &state, Input kind)
{
    setUp(state, kind);
    const std::string &text = inputOf(kind, std::size_t(state.range(0)));
    const PaletteColors expected = expectedColors(kind, text.size());
    // Wraps the text without copying it, which holds only while the string in inputOf lives on
    // unchanged.
    QByteArray bytes = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    for (auto _ : state) {
        device.seek(0);
        // Dereferenced without a check because the result is empty only when a progress callback
        // stops the read, and none is passed.
        const PaletteColors colors = *readPaletteColors(device);
        benchmark::DoNotOptimize(colors);
        if (colors != expected) {
            state.SkipWithError("wrong colours");
            break;
        }
    }
    finish(state, text.size());
}

// Reads the device to its end in chunks; the number of bytes read.
std::size_t plainDeviceRead(QIODevice &device)
{
    std::array<char, ChunkSize> chunk;
    std::size_t total = 0;
    for (;;) {
        // Gives 0 at the end and -1 on an error; both end the loop, and the callers notice an
        // error by the short total.
        const qint64 count = device.read(chunk.data(), qint64(chunk.size()));
        if (count <= 0)
            break;
        benchmark::DoNotOptimize(chunk.data());
        benchmark::ClobberMemory();
        total += std::size_t(count);
    }
    return total;
}

// Same device, wrapping and seek as BM_ReadPaletteColorsQBuffer, so the difference between the two
// is the cost of the reader itself.
void BM_PlainQBufferRead(benchmark::State &state, Input kind)
{
    setUp(state, kind);
    const std::string &text = inputOf(kind, std::size_t(state.range(0)));
    QByteArray bytes = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    for (auto _ : state) {
        device.seek(0);
        if (plainDeviceRead(device) != text.size()) {
            state.SkipWithError("short read");
            break;
        }
    }
    finish(state, text.size());
}

// The input written once to a temporary file; removed at exit.
QString fileOf(Input kind, std::size_t size)
{
    // Held by pointer because a QTemporaryFile cannot be copied or moved; its destructor deletes
    // the file when the map goes at exit.
    static std::map<std::pair<Input, std::size_t>, std::unique_ptr<QTemporaryFile>> files;
    auto &file = files[{kind, size}];
    if (!file) {
        // Qt replaces the XXXXXX with a unique part and keeps the ending.
        file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/prismoda-bench-XXXXXX.txt");
        const std::string &text = inputOf(kind, size);
        if (!file->open() || file->write(text.data(), qint64(text.size())) != qint64(text.size()))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file->fileName()));
        // Flushes what is still buffered, so that the QFile objects opened on this name see the
        // whole input. Closing does not delete the file.
        file->close();
    }
    return file->fileName();
}

void BM_ReadPaletteColorsQFile(benchmark::State &state, Input kind)
{
    setUp(state, kind);
    const std::size_t size = std::size_t(state.range(0));
    const PaletteColors expected = expectedColors(kind, size);
    // Opened once before the loop and rewound by seek on each pass, so the cost of opening is left
    // out.
    QFile file(fileOf(kind, size));
    file.open(QIODevice::ReadOnly);
    for (auto _ : state) {
        file.seek(0);
        const PaletteColors colors = *readPaletteColors(file);
        benchmark::DoNotOptimize(colors);
        if (colors != expected) {
            state.SkipWithError("wrong colours");
            break;
        }
    }
    finish(state, size);
}

// Baseline for BM_ReadPaletteColorsQFile: the same file and chunk loop, with the bytes dropped.
void BM_PlainQFileRead(benchmark::State &state, Input kind)
{
    setUp(state, kind);
    const std::size_t size = std::size_t(state.range(0));
    QFile file(fileOf(kind, size));
    file.open(QIODevice::ReadOnly);
    for (auto _ : state) {
        file.seek(0);
        if (plainDeviceRead(file) != size) {
            state.SkipWithError("short read");
            break;
        }
    }
    finish(state, size);
}

// At 1 KiB the fixed cost of a call weighs heavily, while at 100 MiB the cost per byte decides.
void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(std::int64_t(KiB))->Arg(std::int64_t(MiB))->Arg(std::int64_t(100 * MiB));
}

void largeOnly(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(std::int64_t(100 * MiB));
}

} // namespace

// The middle argument becomes part of the name, as in BM_ReadPaletteFile/lines/1024, which is what
// --benchmark_filter matches. Each reader run is followed by its plain read, so the pairs stand
// together in the report.
BENCHMARK_CAPTURE(BM_ReadPaletteFile, lines, PaletteLines)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PlainStreamCopy, lines, PaletteLines)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PlainStreamBytes, lines, PaletteLines)->Apply(sizes);
BENCHMARK_CAPTURE(BM_ReadPaletteFile, digits, DigitField)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PlainStreamCopy, digits, DigitField)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PlainStreamBytes, digits, DigitField)->Apply(sizes);
// The lone CR inputs run at 100 MiB only and without the byte-wise baseline.
BENCHMARK_CAPTURE(BM_ReadPaletteFile, crs, LoneCrLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainStreamCopy, crs, LoneCrLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_ReadPaletteFile, cr_letter, CrLetter)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainStreamCopy, cr_letter, CrLetter)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_ReadPaletteFile, cr_digits, CrDigits)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainStreamCopy, cr_digits, CrDigits)->Apply(largeOnly);

BENCHMARK_CAPTURE(BM_ReadPaletteColorsQBuffer, lines, PaletteLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainQBufferRead, lines, PaletteLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_ReadPaletteColorsQBuffer, digits, DigitField)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainQBufferRead, digits, DigitField)->Apply(largeOnly);

// From here on all five inputs are read through a real file, each beside its plain read.
BENCHMARK_CAPTURE(BM_ReadPaletteColorsQFile, lines, PaletteLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainQFileRead, lines, PaletteLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_ReadPaletteColorsQFile, digits, DigitField)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainQFileRead, digits, DigitField)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_ReadPaletteColorsQFile, crs, LoneCrLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainQFileRead, crs, LoneCrLines)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_ReadPaletteColorsQFile, cr_letter, CrLetter)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainQFileRead, cr_letter, CrLetter)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_ReadPaletteColorsQFile, cr_digits, CrDigits)->Apply(largeOnly);
BENCHMARK_CAPTURE(BM_PlainQFileRead, cr_digits, CrDigits)->Apply(largeOnly);

BENCHMARK_MAIN();
