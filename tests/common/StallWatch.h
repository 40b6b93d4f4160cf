#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>

// While it lives, measures the longest time the event loop of this thread went without turning:
// how long the windows did not answer at most. A timer due every millisecond notes each turn.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { noteTurn(); });
        m_clock.start();
        m_timer.start();
    }

    // The longest time between two turns, counting the one since the last turn.
    std::chrono::nanoseconds longest() const
    {
        return std::chrono::nanoseconds(std::max(m_longest, m_clock.nsecsElapsed() - m_lastTurn));
    }

private:
    void noteTurn()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_lastTurn);
        m_lastTurn = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTurn = 0;
    qint64 m_longest = 0;
};

// A window that waits in the open of a FIFO goes until the watch answers it, after the delay; one
// that does not answers in far less than the bound, even in the sanitizer build on a loaded
// machine.
constexpr std::chrono::milliseconds FifoAnswerDelay(2000);
constexpr std::chrono::milliseconds AnswerBound(200);

inline double milliseconds(std::chrono::nanoseconds time)
{
    return double(time.count()) / 1e6;
}
