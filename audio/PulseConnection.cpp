/*
 * Runs a libpulse context on a threaded mainloop and reduces its life to a ready report and a
 * single failure report. start() queues setUp() for the new thread, which creates the context,
 * arms a timer and connects; stateChanged() or timedOut() then settles the outcome, with errors
 * passing through fail(). The closing, ready and failed flags are shared by these paths and rely
 * on the mainloop's lock once its thread runs.
 */
#include "PulseConnection.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

PulseConnection::PulseConnection(const QString &clientName, Callbacks callbacks)
    : m_clientName(clientName), m_callbacks(std::move(callbacks))
{}

PulseConnection::~PulseConnection()
{
    if (!m_mainloop)
        return;
    // The lock is taken only for a running thread; otherwise nothing else can be using the
    // members.
    if (m_started)
        pa_threaded_mainloop_lock(m_mainloop);
    // Makes a setUp() or state callback that is still pending return at once.
    m_closing = true;
    stopTimer();
    if (m_context) {
        // Disconnecting changes the context's state, which would otherwise call back into this
        // object.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
    }
    if (m_started) {
        // Unlocked before stopping, because stopping waits for the thread, and the thread needs
        // the lock to finish.
        pa_threaded_mainloop_unlock(m_mainloop);
        pa_threaded_mainloop_stop(m_mainloop);
    }
    // The context goes before the mainloop, whose API it was created on.
    if (m_context)
        pa_context_unref(m_context);
    pa_threaded_mainloop_free(m_mainloop);
}

void PulseConnection::start()
{
    if (m_mainloop)
        return;
    m_mainloop = pa_threaded_mainloop_new();
    if (m_mainloop) {
        pa_threaded_mainloop_set_name(m_mainloop, "prismoda-sound");
        // Queued before the thread runs, so no lock is needed yet.
        pa_mainloop_api_once(
            pa_threaded_mainloop_get_api(m_mainloop),
            [](pa_mainloop_api *, void *data) { setUp(data); }, this);
        m_started = pa_threaded_mainloop_start(m_mainloop) >= 0;
    }
    if (!m_started) {
        m_failed = true;
        if (m_callbacks.failed)
            m_callbacks.failed(Failure::NotAnswering, {},
                               QString::fromUtf8(pa_strerror(PA_ERR_INTERNAL)));
    }
}

void PulseConnection::setUp(void *self)
{
    auto *connection = static_cast<PulseConnection *>(self);
    // The queued call can still be dispatched after the destructor has begun.
    if (connection->m_closing)
        return;
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Prismoda Utility");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "com.kelvado.Prismoda");
    pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, connection->m_clientName.toUtf8().constData());
    connection->m_context = pa_context_new_with_proplist(
        pa_threaded_mainloop_get_api(connection->m_mainloop), "Prismoda Utility", properties);
    // The context keeps its own copy of the properties.
    pa_proplist_free(properties);
    if (!connection->m_context) {
        connection->fail(Failure::NotAnswering, QString::fromUtf8(pa_strerror(PA_ERR_INTERNAL)));
        return;
    }
    pa_context_set_state_callback(connection->m_context, stateChanged, connection);
    // The deadline is in microseconds: 5000 ms times 1000 is 5,000,000 added to the current time.
    // Armed before connecting, so a connect that fails at once finds the timer and stops it
    // through fail().
    connection->m_timer = pa_context_rttime_new(
        connection->m_context, pa_rtclock_now() + pa_usec_t(ReadyTimeoutMs) * PA_USEC_PER_MSEC,
        [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *data) {
            timedOut(data);
        },
        connection);
    // The server the environment names, or the user's own; never one started for us.
    if (pa_context_connect(connection->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        connection->fail(Failure::NotAnswering, connection->lastError());
}

void PulseConnection::stateChanged(pa_context *context, void *self)
{
    auto *connection = static_cast<PulseConnection *>(self);
    if (connection->m_closing)
        return;
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        connection->m_ready = true;
        connection->stopTimer();
        if (connection->m_callbacks.ready)
            connection->m_callbacks.ready();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: {
        QString reason = connection->lastError();
        // The same state means different things by history: FAILED before READY gives
        // NotAnswering, FAILED after it gives WentAway.
        connection->fail(connection->m_ready ? Failure::WentAway : Failure::NotAnswering, reason);
        break;
    }
    default:
        break;
    }
    // Intermediate states wake waiters too, so they can check the state again.
    connection->wake();
}

void PulseConnection::timedOut(void *self)
{
    auto *connection = static_cast<PulseConnection *>(self);
    // Released first, so the early return below leaves no timer behind.
    connection->stopTimer();
    if (connection->m_closing || connection->m_ready)
        return;
    connection->fail(Failure::NotAnswering, QString::fromUtf8(pa_strerror(PA_ERR_TIMEOUT)));
    // Reported already, so the state change caused by disconnecting must not come back. The
    // context itself stays until the destructor.
    pa_context_set_state_callback(connection->m_context, nullptr, nullptr);
    pa_context_disconnect(connection->m_context);
}

// Needs the lock or the mainloop's thread. Clearing the pointer makes repeated calls harmless.
void PulseConnection::stopTimer()
{
    if (!m_timer)
        return;
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_mainloop);
    api->time_free(m_timer);
    m_timer = nullptr;
}

void PulseConnection::fail(Failure failure, const QString &reason)
{
    if (m_failed || m_closing)
        return;
    m_failed = true;
    stopTimer();
    // A stream can fail because its context did: Refused with the context in FAILED is passed on
    // as WentAway. Other failures keep their kind.
    if (failure == Failure::Refused && m_context &&
        pa_context_get_state(m_context) != PA_CONTEXT_READY)
        failure = Failure::WentAway;
    if (m_callbacks.failed)
        m_callbacks.failed(failure, serverName(), reason);
    wake();
}

QString PulseConnection::lastError() const
{
    int error = m_context ? pa_context_errno(m_context) : PA_ERR_INTERNAL;
    // A connection can end with no error recorded, and the text for PA_OK would be no reason at
    // all.
    if (error == PA_OK)
        error = PA_ERR_CONNECTIONTERMINATED;
    return QString::fromUtf8(pa_strerror(error));
}

QString PulseConnection::serverName() const
{
    const char *server = m_context ? pa_context_get_server(m_context) : nullptr;
    return server ? QString::fromUtf8(server) : QString();
}

void PulseConnection::wake()
{
    // The 0 means the signal does not wait for the woken thread to accept it.
    if (m_mainloop)
        pa_threaded_mainloop_signal(m_mainloop, 0);
}

void PulseConnection::dropStream(pa_stream *&stream)
{
    if (!stream)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream, nullptr, nullptr);
    // Only a stream being created or ready can be disconnected; in other states releasing the
    // reference is enough.
    if (pa_stream_get_state(stream) == PA_STREAM_READY ||
        pa_stream_get_state(stream) == PA_STREAM_CREATING)
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    // Clears the owner's own pointer, so a second call returns early.
    stream = nullptr;
}

// Keeps null when the thread never started, so that locking and unlocking are both skipped.
PulseConnection::Lock::Lock(PulseConnection &connection)
    : m_mainloop(connection.m_started ? connection.m_mainloop : nullptr)
{
    if (m_mainloop)
        pa_threaded_mainloop_lock(m_mainloop);
}

PulseConnection::Lock::~Lock()
{
    if (m_mainloop)
        pa_threaded_mainloop_unlock(m_mainloop);
}
