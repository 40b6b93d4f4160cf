#pragma once

#include <QString>

#include <functional>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

// A connection to the default sound server on a thread of its own, never starting one. The
// context is made and connected on that thread, so nothing here waits on the caller's; one
// that is not ready within ReadyTimeoutMs counts as not answering. Every callback runs on the
// connection's thread with its lock held; failed is called at most once, whether the context
// or one of the owner's streams fails. No callback runs once the destructor has returned.
class PulseConnection
{
public:
    static constexpr int ReadyTimeoutMs = 5000;

    enum class Failure
    {
        // Never got ready: no server, or one that does not answer.
        NotAnswering,
        // Was ready, then failed or ended: the server killed, or gone.
        WentAway,
        // Ready, but refused what the owner asked of it, such as a stream.
        Refused,
    };

    struct Callbacks
    {
        std::function<void()> ready;
        // server is the server's name or address, or empty when none is known.
        std::function<void(Failure failure, const QString &server, const QString &reason)> failed;
    };

    // The client's name as the server shows it, and its callbacks.
    PulseConnection(const QString &clientName, Callbacks callbacks);
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Starts the connection's thread; a mainloop that cannot start fails through failed().
    void start();

    // Held around every call into libpulse from another thread.
    class Lock
    {
    public:
        explicit Lock(PulseConnection &connection);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_mainloop;
    };

    // The following with the lock held, or on the connection's thread.
    pa_threaded_mainloop *mainloop() const { return m_mainloop; }
    // Null until the context exists.
    pa_context *context() const { return m_context; }
    bool isReady() const { return m_ready; }
    bool hasFailed() const { return m_failed; }
    // The owner's own failure, such as a stream's: reported once through failed(), and as
    // WentAway when the context has gone meanwhile.
    void fail(Failure failure, const QString &reason);
    // The reason of the context's last error.
    QString lastError() const;
    // Wakes a thread waiting in pa_threaded_mainloop_wait().
    void wake();
    // Disconnects stream with its callbacks removed first, and releases it.
    static void dropStream(pa_stream *&stream);

private:
    static void setUp(void *self);
    static void stateChanged(pa_context *context, void *self);
    static void timedOut(void *self);
    QString serverName() const;
    void stopTimer();

    QString m_clientName;
    Callbacks m_callbacks;
    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_timer = nullptr;
    bool m_started = false;
    bool m_closing = false;
    bool m_ready = false;
    bool m_failed = false;
};
