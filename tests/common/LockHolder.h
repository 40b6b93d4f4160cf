#pragma once

#include <QLockFile>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

// Holds the lock of a file from a child process until destroyed. The lock names a live process,
// so QLockFile does not take it for a stale one.
class LockHolder
{
public:
    explicit LockHolder(const QString &lockName)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            QLockFile lock(lockName);
            const char held = lock.tryLock(0) ? '1' : '0';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            char any;
            while (::read(release[0], &any, 1) > 0) {
            }
            lock.unlock();
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char held = '0';
        m_holding = m_child > 0 && ::read(ready[0], &held, 1) == 1 && held == '1';
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        if (m_release >= 0)
            ::close(m_release);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool isHolding() const { return m_holding; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_holding = false;
};

// Leaves the lock of a file as a process that ended while holding it does: a stale lock.
inline bool leaveStaleLock(const QString &lockName)
{
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockName);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
