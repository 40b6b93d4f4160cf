#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a FIFO at fileName and, while it lives, hands `bytes` and then the end of the file to
// the first reader that opens it, or to every one. An open that would block for ever therefore
// returns, the read ends, and wasOpened() tells that the FIFO was opened at all. With a delay,
// no reader is answered before it has passed since the FIFO was made, so that an open that
// would block for ever shows as one that took the delay.
class FifoWatch
{
public:
    enum class Readers
    {
        First,
        Every,
    };

    FifoWatch(const QString &fileName, QByteArray bytes, Readers readers = Readers::First,
              std::chrono::milliseconds delay = {})
        : m_path(QFile::encodeName(fileName)), m_bytes(std::move(bytes)), m_readers(readers),
          m_delay(delay)
    {
        // A reader that goes away mid-write must not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made)
            m_thread = std::thread([this] { serve(); });
    }
    ~FifoWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool isMade() const { return m_made; }
    bool wasOpened() const { return m_opened; }

private:
    void serve()
    {
        const auto answerFrom = std::chrono::steady_clock::now() + m_delay;
        while (!m_stop) {
            // Without a reader this fails with ENXIO instead of waiting for one.
            const int fd = std::chrono::steady_clock::now() < answerFrom
                               ? -1
                               : ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            m_opened = true;
            ::fcntl(fd, F_SETFL, 0);
            qsizetype done = 0;
            while (done < m_bytes.size()) {
                const ssize_t written =
                    ::write(fd, m_bytes.constData() + done, std::size_t(m_bytes.size() - done));
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0)
                    break;
                done += written;
            }
            ::close(fd);
            if (m_readers == Readers::First)
                return;
            // Gives the reader time to go before the next one is looked for.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray m_path;
    QByteArray m_bytes;
    Readers m_readers;
    std::chrono::milliseconds m_delay;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};
