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
// the first reader that opens it. An open that would block for ever therefore returns, the read
// ends, and wasOpened() tells that the FIFO was opened at all.
class FifoWatch
{
public:
    FifoWatch(const QString &fileName, QByteArray bytes)
        : m_path(QFile::encodeName(fileName)), m_bytes(std::move(bytes))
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
        while (!m_stop) {
            // Without a reader this fails with ENXIO instead of waiting for one.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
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
            return;
        }
    }

    QByteArray m_path;
    QByteArray m_bytes;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};
