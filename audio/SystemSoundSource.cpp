/*
 * Records the default output's monitor through libpulse and turns the newest samples into frames.
 * On the connection's thread, connected() opens the stream, readable() takes fragments from it and
 * append() writes them to a ring; on the caller's side, frame() copies the newest window out and
 * analyses it. The mutex guards the ring and its count, and an atomic flag tells frame() that the
 * connection has failed.
 */
#include "SystemSoundSource.h"

#include "Analyser.h"
#include "PulseConnection.h"
#include "SoundWords.h"

#include <QMetaObject>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <atomic>
#include <mutex>
#include <vector>

struct SystemSoundSource::State
{
    // The callbacks capture this State, so it must stay at one address while the connection lives.
    explicit State(SystemSoundSource *source)
        : owner(source),
          connection(QStringLiteral("System sound"),
                     {[this] { connected(); },
                      [this](PulseConnection::Failure failure, const QString &server,
                             const QString &reason) { failed(failure, server, reason); }})
    {}

    // On the connection's thread, with its lock held.
    void connected();
    void failed(PulseConnection::Failure failure, const QString &server, const QString &reason);
    static void stateChanged(pa_stream *stream, void *self);
    static void readable(pa_stream *stream, size_t bytes, void *self);
    void append(const float *samples, std::size_t count);

    SystemSoundSource *owner;
    Analyser analyser{SampleRate};
    // Allocated once at the analyser's history length and refilled by each frame(). It has no
    // lock, so calls to frame() must not overlap.
    std::vector<float> window = std::vector<float>(std::size_t(analyser.historyLength()));
    bool started = false;

    mutable std::mutex mutex;
    std::vector<float> ring = std::vector<float>(RingSize);
    // Counts samples written and never wraps with the ring; the next slot is this number modulo
    // RingSize.
    qint64 recorded = 0;
    std::atomic<bool> over{false};

    // Last, so that its thread stops first.
    pa_stream *stream = nullptr;
    PulseConnection connection;
};

void SystemSoundSource::State::connected()
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, SampleRate, 1};
    stream = pa_stream_new(connection.context(), "System sound", &spec, nullptr);
    if (!stream) {
        connection.fail(PulseConnection::Failure::Refused, connection.lastError());
        return;
    }
    pa_stream_set_state_callback(stream, stateChanged, this);
    pa_stream_set_read_callback(stream, readable, this);
    // Fragments of 10 ms keep the picture live; the server mixes the monitor down to mono.
    pa_buffer_attr attributes{};
    // The value -1 leaves a field to the server's default. Of these fields, tlength, prebuf and
    // minreq matter only for playback.
    attributes.maxlength = std::uint32_t(-1);
    attributes.tlength = std::uint32_t(-1);
    attributes.prebuf = std::uint32_t(-1);
    attributes.minreq = std::uint32_t(-1);
    // 10 ms at 48000 mono floats is 480 samples, or 1920 bytes.
    attributes.fragsize = std::uint32_t(pa_usec_to_bytes(10 * PA_USEC_PER_MSEC, &spec));
    // Asks the server to adjust the device's latency towards the fragment size; otherwise
    // fragments could arrive in larger, rarer bursts.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_record(stream, "@DEFAULT_MONITOR@", &attributes, flags) < 0)
        connection.fail(PulseConnection::Failure::Refused, connection.lastError());
}

void SystemSoundSource::State::failed(PulseConnection::Failure failure, const QString &server,
                                      const QString &reason)
{
    // Set before the signal, so a frame() call made in response already gets the empty frame.
    over = true;
    emit owner->SoundSource::failed(SoundWords::systemSoundFailed(failure, server, reason));
}

void SystemSoundSource::State::stateChanged(pa_stream *stream, void *self)
{
    auto *state = static_cast<State *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        state->connection.fail(PulseConnection::Failure::Refused, state->connection.lastError());
        break;
    default:
        break;
    }
}

void SystemSoundSource::State::readable(pa_stream *stream, size_t, void *self)
{
    auto *state = static_cast<State *>(self);
    const void *data = nullptr;
    size_t bytes = 0;
    // An error is reported as size_t(-1), which also passes this test, so the loop reaches the
    // peek and its failure check.
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &bytes) < 0) {
            state->connection.fail(PulseConnection::Failure::Refused,
                                   state->connection.lastError());
            return;
        }
        // Zero bytes means the buffer is empty, and then there is no fragment to drop.
        if (bytes == 0)
            return;
        if (data) {
            state->append(static_cast<const float *>(data), bytes / sizeof(float));
        } else {
            // A hole in the recording: silence.
            const std::vector<float> silence(bytes / sizeof(float));
            state->append(silence.data(), silence.size());
        }
        // Both data and holes must be dropped, or the next peek would return the same fragment.
        // The data pointer is invalid afterwards, so append() has to copy first.
        pa_stream_drop(stream);
    }
}

void SystemSoundSource::State::append(const float *samples, std::size_t count)
{
    // Only the newest RingSize can ever be shown.
    if (count > std::size_t(RingSize)) {
        samples += count - RingSize;
        count = RingSize;
    }
    std::lock_guard lock(mutex);
    for (std::size_t i = 0; i < count; ++i) {
        // With 32768 slots, sample 32768 lands in slot 0 and overwrites the oldest one.
        ring[std::size_t(recorded++) % RingSize] = cleanSample(samples[i]);
    }
}

SystemSoundSource::SystemSoundSource(QObject *parent)
    : SoundSource(parent), m_state(std::make_unique<State>(this))
{
    // Using this as the context discards the queued call if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { start(); }, Qt::QueuedConnection);
}

// The stream is dropped under the connection's lock, so no callback runs meanwhile. The inner
// block releases the lock before m_state, and the connection in it, is destroyed.
SystemSoundSource::~SystemSoundSource()
{
    {
        PulseConnection::Lock lock(m_state->connection);
        PulseConnection::dropStream(m_state->stream);
    }
}

// Reached from both the queued call and frame(); the flag lets only the first through. It stays
// set after a failure, so nothing reconnects.
void SystemSoundSource::start()
{
    if (m_state->started)
        return;
    m_state->started = true;
    m_state->connection.start();
}

qint64 SystemSoundSource::newestSamples(std::span<float> newest) const
{
    std::lock_guard lock(m_state->mutex);
    const qint64 count = qint64(newest.size());
    // Negative when more is asked for than was recorded: with 2 recorded and 4 wanted it is -2,
    // giving two zeros, then samples 0 and 1. Positions already overwritten in the ring also read
    // as silence.
    const qint64 first = m_state->recorded - count;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = first + i;
        newest[std::size_t(i)] = at < 0 || at < m_state->recorded - RingSize
                                     ? 0.0f
                                     : m_state->ring[std::size_t(at) % RingSize];
    }
    return m_state->recorded;
}

SoundFrame SystemSoundSource::frame(qint64)
{
    start();
    if (m_state->over)
        return {};
    // Copying first keeps the analysis outside the mutex, so it doesn't hold up the recording
    // thread.
    newestSamples(m_state->window);
    return m_state->analyser.frame(m_state->window);
}

std::unique_ptr<SoundSource> makeSystemSoundSource(QObject *parent)
{
    return std::make_unique<SystemSoundSource>(parent);
}
