#pragma once

#include "platform/core/FileResult.h"

#include <QString>

#include <chrono>
#include <functional>

// An exclusive lock on a file that is replaced whole, held while this object holds
// it. Linux locks the file itself: replacing it leaves waiters on the old one, which
// they find gone from its name and leave for the new. Windows locks a hidden file
// beside it, which goes with the last handle. The system lets go of a lock when its
// holder ends, even when it is killed, so a lock is never left behind for good.
class FileLock
{
public:
    enum class Outcome {
        Locked,
        Busy,   // another holder kept it past the wait
        Failed, // the file cannot be opened, or the lock's own file made beside it
    };

    FileLock() = default;
    // For tests: `afterOpen` runs between opening the file and locking it on Linux,
    // where another commit may put a new file in its place.
    explicit FileLock(std::function<void()> afterOpen);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // The file at `path`, waiting up to `wait` for another holder to let go.
    Outcome lock(const QString &path, std::chrono::milliseconds wait);
    void unlock();
    // Why the last lock failed, as the system said.
    FileResult failure() const { return m_failure; }

private:
    std::function<void()> m_afterOpen;
    FileResult m_failure;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_handle = -1;
#endif
};
