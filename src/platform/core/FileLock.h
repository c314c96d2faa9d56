#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// An exclusive lock held through a file of its own, while this object holds it. The
// system lets go of it when the holder ends, even when it is killed, so a lock is
// never left behind for good; the file goes when the lock is released.
class FileLock
{
public:
    enum class Outcome {
        Locked,
        Busy,   // another holder kept it past the wait
        Failed, // the lock's file cannot be made there: a read-only folder, a full disk
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Waits up to `wait` for another holder to let go.
    Outcome lock(const QString &path, std::chrono::milliseconds wait);
    void unlock();

private:
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_handle = -1;
    QByteArray m_path;
#endif
};
