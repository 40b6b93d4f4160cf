/*
 * Plays an audio file in a loop and gives analysed frames of what is being heard. A thread decodes
 * the file and writes it to a PulseAudio stream or, when no server answers, only keeps time by the
 * monotonic clock. Both ways push the mono mix into a ring in Shared and anchor a clock to it;
 * frame() reads the ring just behind the position that clock gives. The source and the thread both
 * hold Shared, so the thread can outlive a source that has stopped waiting for it.
 */
#include "FileSource.h"

#include "Analyser.h"
#include "AudioDecoder.h"
#include "AudioFile.h"
#include "PulseConnection.h"
#include "SoundWords.h"

#include <QMetaObject>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <system_error>
#include <vector>

namespace {

// A piece decoded at a time: small, so that stopping never waits long on it.
constexpr qint64 PieceFrames = 1024;
// How far the silent play decodes ahead of the clock.
constexpr qint64 SilentAheadMs = 100;
// What the server is asked to keep buffered: small enough for pause to be heard at once.
constexpr pa_usec_t LatencyUs = 100 * PA_USEC_PER_MSEC;
// Asked for in pieces of this much at least: fewer wake-ups than the server's default.
constexpr pa_usec_t RequestUs = 40 * PA_USEC_PER_MSEC;
// The clock carries the playback time forward between these updates.
constexpr pa_usec_t PositionUpdateUs = 40 * PA_USEC_PER_MSEC;
// The clock carries a playback time forward no further, should its updates stop coming.
constexpr qint64 ExtrapolateNs = 250'000'000;
// How long the destructor waits for the thread before it lets it go.
constexpr auto JoinLimit = std::chrono::seconds(3);

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

struct Player;

// mutex guards the ring and the clock, emitMutex owner and failed, playerMutex the pointer to the
// player; the atomics are read without a lock. Where locks nest, the order is playerMutex, then
// the connection's lock, then mutex. Taking them the other way round can deadlock.
struct FileSource::Shared
{
    QString fileName;
    std::atomic<bool> stop{false};
    std::atomic<bool> paused{false};
    // Failed: frames are silent from then on.
    std::atomic<bool> over{false};

    // Held for the whole of an emission, so that the destructor, which takes it to clear owner,
    // waits for one under way.
    std::mutex emitMutex;
    // Null once the source is being destroyed, so that nothing is emitted from a dying one.
    FileSource *owner = nullptr;
    bool failed = false;

    std::mutex mutex;
    std::condition_variable wake;
    // Position p of the mono mix lies at p % size. Positions count on through the loops of the
    // file and never go back to 0 with it.
    std::vector<float> ring;
    int rate = 0;
    qint64 written = 0;
    // The clock: anchorFrame was heard at anchorNs, and while running the position moves on from
    // there by rate frames a second.
    qint64 anchorFrame = 0;
    qint64 anchorNs = 0;
    bool running = false;
    bool silent = false;
    bool finished = false;

    // The pointer is cleared under this before the player is destroyed, so whoever holds it can
    // use the player meanwhile.
    std::mutex playerMutex;
    Player *player = nullptr;

    // With mutex held.
    qint64 heardAt(qint64 now) const
    {
        qint64 frame = anchorFrame;
        if (running && rate > 0) {
            // At 48000 Hz, an anchor at frame 96000 and 100 ms since give 96000 + 4800 = 100800.
            // Through the server the clock runs at most 250 ms, or 12000 frames, past its anchor.
            qint64 elapsed = std::max<qint64>(0, now - anchorNs);
            if (!silent)
                elapsed = std::min(elapsed, ExtrapolateNs);
            frame += qint64(double(elapsed) * rate / 1e9);
        }
        // The clock can run ahead of the decoding, but what is not yet pushed cannot have been
        // heard.
        return std::min(frame, written);
    }

    // With mutex held. Passing heardAt(now) holds or continues the clock without a jump;
    // updatePosition passes the stream's own time instead, which may correct it either way.
    void anchor(qint64 frame, qint64 now, bool run)
    {
        anchorFrame = frame;
        anchorNs = now;
        running = run;
    }

    // Takes mutex itself, so it must not be called with it held. The ring must have its size by
    // then, as the index is a remainder by it.
    void push(const std::vector<float> &mono, qint64 frames)
    {
        std::lock_guard lock(mutex);
        const auto size = qint64(ring.size());
        // In at most two runs: a division for each sample would cost more than the decoding.
        for (qint64 done = 0; done < frames;) {
            // In a ring of 10 with 8 written, 5 samples go to 8..9 and then to 0..2.
            const qint64 at = (written + done) % size;
            const qint64 run = std::min(frames - done, size - at);
            std::copy_n(mono.data() + done, run, ring.data() + at);
            done += run;
        }
        written += frames;
    }

    // With the mutex held: positions [first, first + out.size()) into out, silence for those
    // before the start, no longer kept, or not decoded yet.
    void copy(qint64 first, std::span<float> out) const
    {
        const auto size = qint64(ring.size());
        const auto count = qint64(out.size());
        // With a ring of 10 and 25 written, positions 15 to 24 are still there. Six from 22 on
        // give 22 to 24 and three zeros. When nothing overlaps, from is not below to and the zeros
        // stay.
        const qint64 from = std::max({first, qint64(0), written - size});
        const qint64 to = std::min(first + count, written);
        std::fill(out.begin(), out.end(), 0.0f);
        for (qint64 position = from; position < to;) {
            const qint64 at = position % size;
            const qint64 run = std::min(to - position, size - at);
            std::copy_n(ring.data() + at, run, out.data() + (position - first));
            position += run;
        }
    }

    // Stops the clock where it stands and emits failed() at most once. mutex is released before
    // the emission, so a slot called directly can still ask for the position.
    void emitFailed(const QString &message)
    {
        {
            std::lock_guard lock(mutex);
            const qint64 now = nowNs();
            anchor(heardAt(now), now, false);
        }
        std::lock_guard lock(emitMutex);
        if (failed)
            return;
        failed = true;
        over = true;
        if (owner)
            emit owner->failed(message);
    }

    void emitNotice(const QString &message)
    {
        std::lock_guard lock(emitMutex);
        if (owner)
            emit owner->notice(message);
    }
};

namespace {

// The file decoded piece by piece, looping at its end, mixed down to at most two channels for
// playback and to one for the analyser.
class Reader
{
public:
    Reader(AudioDecoder &decoder, FileSource::Shared &shared)
        : m_decoder(decoder), m_shared(shared), m_channels(decoder.channels()),
          m_outChannels(std::min(decoder.channels(), 2))
    {}

    int outChannels() const { return m_outChannels; }

    // Up to frames into out and mono: how many, or -1 once failed() has been emitted.
    qint64 decode(qint64 frames, std::vector<float> &out, std::vector<float> &mono)
    {
        // The decoder's frames carry all the file's channels, so this buffer can be far wider than
        // out.
        m_in.resize(std::size_t(frames * m_channels));
        qint64 got = m_decoder.read(m_in.data(), frames);
        // A piece that ends the file comes back short; only the next call gets 0 and starts over.
        // If the rewind fails, got stays 0 and the file counts as gone. If the second read gives
        // -1, the test below reports damage.
        if (got == 0) {
            // A rewind that gives nothing again means the file has gone or changed.
            if (!m_decoder.rewind() || (got = m_decoder.read(m_in.data(), frames)) == 0) {
                m_shared.emitFailed(SoundWords::fileNoLongerPlays(m_shared.fileName));
                return -1;
            }
        }
        if (got < 0) {
            m_shared.emitFailed(SoundWords::fileDamaged(m_shared.fileName));
            return -1;
        }
        got = std::min(got, frames);
        out.resize(std::size_t(got * m_outChannels));
        mono.resize(std::size_t(got));
        for (qint64 i = 0; i < got; ++i) {
            const float *in = m_in.data() + i * m_channels;
            float sum = 0;
            if (m_outChannels == 1) {
                // Cleaning before mixing keeps one NaN from spoiling the sum, and as each channel
                // is within +-1, so are the averages.
                out[std::size_t(i)] = sum = cleanSample(in[0]);
            } else {
                // Beyond two, the even channels go left and the odd ones right.
                float left = 0;
                float right = 0;
                for (int c = 0; c < m_channels; ++c)
                    (c % 2 == 0 ? left : right) += cleanSample(in[c]);
                // Each side is divided by the number of channels it got: of three, left has
                // channels 0 and 2 and is halved, right has channel 1 alone. There are at least
                // two channels here, so neither divisor is 0.
                left /= float((m_channels + 1) / 2);
                right /= float(m_channels / 2);
                out[std::size_t(i * 2)] = left;
                out[std::size_t(i * 2 + 1)] = right;
                sum = (left + right) / 2;
            }
            mono[std::size_t(i)] = sum;
        }
        return got;
    }

private:
    AudioDecoder &m_decoder;
    FileSource::Shared &m_shared;
    int m_channels;
    int m_outChannels;
    std::vector<float> m_in;
};

} // namespace

// The playback stream on the default output, for the player's thread.
struct Player
{
    // The connection's callbacks keep this pointer, so a Player has to stay where it was built;
    // playThroughServer holds it on the heap.
    Player(FileSource::Shared &state, int sampleRate, int channelCount)
        : shared(state), rate(sampleRate), channels(channelCount),
          connection(QStringLiteral("Audio file"),
                     {[this] { connected(); },
                      [this](PulseConnection::Failure failure, const QString &server,
                             const QString &reason) { failed(failure, server, reason); }})
    {}

    // The connection's thread may be using the timer and the stream, so they go under its lock.
    // The lock is released at the end of this body, before the connection itself is destroyed.
    ~Player()
    {
        PulseConnection::Lock lock(connection);
        if (timer) {
            pa_threaded_mainloop_get_api(connection.mainloop())->time_free(timer);
            timer = nullptr;
        }
        PulseConnection::dropStream(stream);
    }

    // On the connection's thread.
    void connected()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, std::uint32_t(rate), std::uint8_t(channels)};
        pa_channel_map map;
        pa_channel_map_init_auto(&map, unsigned(channels), PA_CHANNEL_MAP_DEFAULT);
        stream = pa_stream_new(connection.context(), "Audio file", &spec, &map);
        if (!stream) {
            connection.fail(PulseConnection::Failure::Refused, connection.lastError());
            return;
        }
        pa_stream_set_state_callback(stream, stateChanged, this);
        // Only wakes the loop in playThroughServer, which does the writing; decoding in the
        // callback would hold up the connection's thread.
        pa_stream_set_write_callback(
            stream,
            [](pa_stream *, size_t, void *self) { static_cast<Player *>(self)->connection.wake(); },
            this);
        // Stereo floats at 48 kHz take 384000 bytes a second, so tlength is 38400 bytes and minreq
        // 15360. The value -1 leaves a field to the server.
        pa_buffer_attr attributes{};
        attributes.maxlength = std::uint32_t(-1);
        attributes.tlength = std::uint32_t(pa_usec_to_bytes(LatencyUs, &spec));
        attributes.prebuf = std::uint32_t(-1);
        attributes.minreq = std::uint32_t(pa_usec_to_bytes(RequestUs, &spec));
        attributes.fragsize = std::uint32_t(-1);
        // Taken before the stream is connected, so that a source paused early starts corked and
        // makes no sound first.
        corked = shared.paused;
        auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
                                       PA_STREAM_ADJUST_LATENCY);
        if (corked)
            flags = pa_stream_flags_t(flags | PA_STREAM_START_CORKED);
        if (pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
            connection.fail(PulseConnection::Failure::Refused, connection.lastError());
    }

    // Silent play is for a server that did not answer before the stream was ever ready. Any other
    // failure, or a loss later on, ends the source.
    void failed(PulseConnection::Failure failure, const QString &server, const QString &reason)
    {
        if (failure == PulseConnection::Failure::NotAnswering && !streamReady)
            silentInstead = true;
        else
            shared.emitFailed(SoundWords::fileFailed(failure, shared.fileName, server, reason));
    }

    static void stateChanged(pa_stream *stream, void *self)
    {
        auto *player = static_cast<Player *>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            player->streamReady = true;
            // The timer fires once; timerFired sets it anew each time. It starts here because a
            // stream has no playback time before it is ready.
            player->timer =
                pa_context_rttime_new(player->connection.context(),
                                      pa_rtclock_now() + PositionUpdateUs, timerFired, player);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            player->connection.fail(PulseConnection::Failure::Refused,
                                    player->connection.lastError());
            break;
        default:
            break;
        }
        // The writing loop waits for streamReady or a failure, and both are known by now.
        player->connection.wake();
    }

    static void timerFired(pa_mainloop_api *, pa_time_event *event, const struct timeval *,
                           void *self)
    {
        auto *player = static_cast<Player *>(self);
        player->updatePosition();
        pa_context_rttime_restart(player->connection.context(), event,
                                  pa_rtclock_now() + PositionUpdateUs);
    }

    // With the lock held: the playback time into the shared clock.
    void updatePosition()
    {
        // After a failure the clock must stay where emitFailed stopped it.
        if (!stream || connection.hasFailed())
            return;
        pa_usec_t usec = 0;
        // A new stream may have no timing yet; the clock then keeps its last anchor.
        if (pa_stream_get_time(stream, &usec) < 0)
            return;
        // 2500000 us at 48000 Hz give frame 120000. The stream's time starts at 0 with its first
        // frame, and each frame written is also pushed, so this is a position in the ring too.
        const qint64 frame = qint64(usec * pa_usec_t(rate) / PA_USEC_PER_SEC);
        std::lock_guard lock(shared.mutex);
        // shared.paused can be ahead of corked until followPause has run, so the clock runs only
        // when neither holds it.
        shared.anchor(frame, nowNs(), !corked && !shared.paused);
    }

    // With the lock held: corks or uncorks the stream as the source is paused.
    void followPause()
    {
        // Read once, as the other thread may change it meanwhile: the stream and corked must get
        // the same value.
        const bool paused = shared.paused;
        if (paused == corked)
            return;
        if (pa_operation *operation = pa_stream_cork(stream, paused, nullptr, nullptr))
            pa_operation_unref(operation);
        corked = paused;
        updatePosition();
    }

    FileSource::Shared &shared;
    const int rate;
    const int channels;
    pa_stream *stream = nullptr;
    pa_time_event *timer = nullptr;
    bool streamReady = false;
    bool corked = false;
    // Set in place of a failed() signal; playThroughServer returns it, negated, once its loop has
    // ended.
    bool silentInstead = false;
    // Last, so that its thread stops before the rest goes.
    PulseConnection connection;
};

namespace {

// Plays through the sound server until stopped or failed: false when none answers.
bool playThroughServer(FileSource::Shared &shared, Reader &reader, int rate)
{
    auto player = std::make_unique<Player>(shared, rate, reader.outChannels());
    player->connection.start();
    {
        // From here on the source can wake the loop. A stop set earlier is not lost, as the loop
        // tests it before it first waits.
        std::lock_guard lock(shared.playerMutex);
        shared.player = player.get();
    }
    {
        PulseConnection::Lock lock(player->connection);
        pa_threaded_mainloop *mainloop = player->connection.mainloop();
        const std::size_t frameBytes = sizeof(float) * std::size_t(reader.outChannels());
        std::vector<float> out;
        std::vector<float> mono;
        // Frames decoded but not yet written; 0 makes the next turn of the loop decode.
        qint64 pending = 0;
        // The lock is held from these tests to the wait, which releases it while waiting. The
        // source sets its flags before it takes the lock to wake, so no wake can fall in between
        // unseen.
        while (!shared.stop && !player->connection.hasFailed() && mainloop) {
            if (!player->streamReady) {
                pa_threaded_mainloop_wait(mainloop);
                continue;
            }
            player->followPause();
            const std::size_t writable = pa_stream_writable_size(player->stream);
            if (writable == std::size_t(-1)) {
                player->connection.fail(PulseConnection::Failure::Refused,
                                        player->connection.lastError());
                break;
            }
            // A decoded piece is written whole: with 1024 frames pending and room for 600, the
            // loop waits for more room.
            if (writable < frameBytes ||
                (pending > 0 && writable < std::size_t(pending) * frameBytes)) {
                pa_threaded_mainloop_wait(mainloop);
                continue;
            }
            if (pending == 0) {
                const qint64 frames = std::min<qint64>(PieceFrames, qint64(writable / frameBytes));
                // Decoding can wait on the disk, and the connection's thread must go on meanwhile.
                // Anything may have changed by the time the lock is back, so the loop starts over
                // and tests stop, failure and room again before it writes.
                pa_threaded_mainloop_unlock(mainloop);
                pending = reader.decode(frames, out, mono);
                pa_threaded_mainloop_lock(mainloop);
                if (pending < 0)
                    break;
                continue;
            }
            // Without a function to free the data, PulseAudio copies it, so out can be filled
            // again at once.
            if (pa_stream_write(player->stream, out.data(), std::size_t(pending) * frameBytes,
                                nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                player->connection.fail(PulseConnection::Failure::Refused,
                                        player->connection.lastError());
                break;
            }
            // Pushed only once the stream has taken it, so that written never counts sound that
            // was not sent.
            shared.push(mono, pending);
            pending = 0;
        }
    }
    {
        // The connection's lock is released by now, as it must be: the source takes playerMutex
        // first and that lock second. After this block nobody else can reach the player, so it can
        // be destroyed.
        std::lock_guard lock(shared.playerMutex);
        shared.player = nullptr;
    }
    const bool silent = player->silentInstead;
    player.reset();
    return !silent;
}

// Plays to the monotonic clock alone, decoding a little ahead of it.
void playSilently(FileSource::Shared &shared, Reader &reader, int rate)
{
    shared.emitNotice(SoundWords::fileSilent(shared.fileName));
    std::vector<float> out;
    std::vector<float> mono;
    std::unique_lock lock(shared.mutex);
    // Lifts the limit on carrying the clock forward, since no updates from a stream will come.
    shared.silent = true;
    const qint64 start = nowNs();
    shared.anchor(shared.heardAt(start), start, !shared.paused);
    while (!shared.stop && !shared.over) {
        // At 48 kHz the target is 4800 frames ahead of the clock, reached from nothing in five
        // pieces of at most 1024. While paused the clock stands, and so does the target.
        const qint64 target = shared.heardAt(nowNs()) + rate * SilentAheadMs / 1000;
        if (shared.written >= target) {
            shared.wake.wait_for(lock, std::chrono::milliseconds(10));
            continue;
        }
        const qint64 frames = std::min(PieceFrames, target - shared.written);
        // decode may call emitFailed, which takes this mutex, as push does; holding it here would
        // lock the thread against itself.
        lock.unlock();
        const qint64 got = reader.decode(frames, out, mono);
        if (got > 0)
            shared.push(mono, got);
        lock.lock();
        if (got < 0)
            break;
    }
}

// The body of the thread. It holds its own shared_ptr, so Shared stays alive when the source has
// gone without waiting for the end.
void play(std::shared_ptr<FileSource::Shared> shared)
{
    QString whyNot;
    std::unique_ptr<AudioDecoder> decoder = openAudioFile(shared->fileName, &whyNot);
    if (!decoder) {
        shared->emitFailed(whyNot);
    } else if (!shared->stop) {
        const int rate = decoder->sampleRate();
        {
            std::lock_guard lock(shared->mutex);
            // Room for what the server buffers ahead of the position heard, and the analyser's
            // window.
            shared->ring.assign(std::size_t(rate) * 2 + Analyser::MaxHistoryLength, 0.0f);
            // Still 0 until the ring has its size, and frame() gives empty frames for a rate of 0,
            // so it never reads a ring that is not there.
            shared->rate = rate;
        }
        Reader reader(*decoder, *shared);
        if (!playThroughServer(*shared, reader, rate) && !shared->stop && !shared->over)
            playSilently(*shared, reader, rate);
    }
    std::lock_guard lock(shared->mutex);
    // Reached after a failure too, as the destructor waits for it.
    shared->finished = true;
    shared->wake.notify_all();
}

} // namespace

FileSource::FileSource(const QString &fileName, QObject *parent)
    : SoundSource(parent), m_fileName(fileName), m_shared(std::make_shared<Shared>())
{
    m_shared->fileName = fileName;
    m_shared->owner = this;
    // Queued, so that the creator can connect to the signals before the thread may emit them, as
    // long as it calls no method that starts it earlier.
    QMetaObject::invokeMethod(
        this, [this] { start(); }, Qt::QueuedConnection);
}

FileSource::~FileSource()
{
    {
        // Comes first: once this block is left, the thread can no longer emit from this object.
        std::lock_guard lock(m_shared->emitMutex);
        m_shared->owner = nullptr;
    }
    // Set before the wakes below, or a loop woken by them would find nothing changed and wait
    // again.
    m_shared->stop = true;
    {
        std::lock_guard lock(m_shared->playerMutex);
        if (Player *player = m_shared->player) {
            PulseConnection::Lock pulseLock(player->connection);
            player->connection.wake();
        }
    }
    // There is no thread when start never ran or could not create one.
    if (!m_thread.joinable())
        return;
    std::unique_lock lock(m_shared->mutex);
    m_shared->wake.notify_all();
    // A file on a stuck disk must not hold the window: the thread then ends on its own.
    const bool finished =
        m_shared->wake.wait_for(lock, JoinLimit, [this] { return m_shared->finished; });
    lock.unlock();
    if (finished)
        m_thread.join();
    else
        m_thread.detach();
}

void FileSource::start()
{
    if (m_started)
        return;
    // Set before the attempt, so a thread that could not be created is not tried again. The other
    // methods call start too and may come before the queued call, which then does nothing.
    m_started = true;
    try {
        m_thread = std::thread(play, m_shared);
    } catch (const std::system_error &) {
        m_shared->emitFailed(
            SoundWords::fileFailed(PulseConnection::Failure::Refused, m_fileName, {},
                                   QString::fromUtf8(pa_strerror(PA_ERR_INTERNAL))));
    }
}

// 0 until the thread has opened the file.
int FileSource::sampleRate() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->rate;
}

qint64 FileSource::heardFrame()
{
    start();
    std::lock_guard lock(m_shared->mutex);
    return m_shared->heardAt(nowNs());
}

void FileSource::setPaused(bool paused)
{
    start();
    m_shared->paused = paused;
    {
        std::lock_guard lock(m_shared->mutex);
        // Resuming through the server leaves the clock held here; followPause starts it again once
        // it has uncorked the stream. In silent play it runs on at once from the same frame.
        const qint64 now = nowNs();
        // The clock holds at once; the stream's own time follows once it is corked.
        if (m_shared->silent || paused)
            m_shared->anchor(m_shared->heardAt(now), now, !paused && m_shared->silent);
        m_shared->wake.notify_all();
    }
    // mutex is released by now, since updatePosition takes it while the connection's lock is held.
    std::lock_guard lock(m_shared->playerMutex);
    if (Player *player = m_shared->player) {
        PulseConnection::Lock pulseLock(player->connection);
        player->connection.wake();
    }
}

SoundFrame FileSource::frame(qint64)
{
    start();
    const int rate = sampleRate();
    if (m_shared->over || rate == 0)
        return {};
    // The analyser carries the columns' fall and the sensitivity from frame to frame, so it is
    // kept as long as the rate stays the same.
    if (!m_analyser || m_analyser->sampleRate() != rate)
        m_analyser = std::make_unique<Analyser>(rate);
    const qint64 length = m_analyser->historyLength();
    m_window.resize(std::size_t(length));
    {
        std::lock_guard lock(m_shared->mutex);
        // The window ends at the position heard: at 48 kHz, with 16384 samples and frame 100000
        // heard, it holds 83616 to 99999. Near the start the part before position 0 is silence.
        m_shared->copy(m_shared->heardAt(nowNs()) - length, m_window);
    }
    // Runs after mutex is released, so the analysis does not hold up the playing thread.
    return m_analyser->frame(m_window);
}

std::unique_ptr<SoundSource> makeFileSource(const QString &fileName, QObject *parent)
{
    return std::make_unique<FileSource>(fileName, parent);
}
