#include "platform/core/FileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr int RetryMs = 10;
}

FileLock::FileLock(std::function<void()> afterOpen)
    : m_afterOpen(std::move(afterOpen))
{
}

FileLock::~FileLock()
{
    unlock();
}

#ifdef Q_OS_WIN

FileLock::Outcome FileLock::lock(const QString &path, std::chrono::milliseconds wait)
{
    unlock();
    m_failure = {};
    const QDeadlineTimer deadline(wait);
    // The file itself cannot be renamed over while a handle to it is open.
    const std::wstring name = QString(path + QStringLiteral(".lock")).replace(u'/', u'\\').toStdWString();
    for (;;) {
        // Shared with no one, and gone with the last handle, also a killed holder's.
        HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            m_handle = handle;
            return Outcome::Locked;
        }
        // A file whose deletion is pending refuses access for a moment, as a held one does.
        const DWORD error = GetLastError();
        m_failure = FileResult::fromSystemError(int(error));
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)
            return Outcome::Failed;
        if (deadline.hasExpired())
            return error == ERROR_SHARING_VIOLATION ? Outcome::Busy : Outcome::Failed;
        QThread::msleep(RetryMs);
    }
}

void FileLock::unlock()
{
    if (m_handle) {
        CloseHandle(static_cast<HANDLE>(m_handle));
        m_handle = nullptr;
    }
}

#else

FileLock::Outcome FileLock::lock(const QString &path, std::chrono::milliseconds wait)
{
    unlock();
    m_failure = {};
    const QDeadlineTimer deadline(wait);
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        // For writing: NFS takes an exclusive lock only on a file so opened. Not
        // waited for when a pipe has taken the name.
        const int handle = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0) {
            m_failure = FileResult::fromSystemError(errno);
            return Outcome::Failed;
        }
        if (m_afterOpen)
            m_afterOpen();
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(handle);
            // A file system without such locks: the commit goes on as it would have
            // without one, rather than never saving again.
            if (error != EWOULDBLOCK && error != EINTR)
                return Outcome::Locked;
            if (deadline.hasExpired())
                return Outcome::Busy;
            QThread::msleep(RetryMs);
            continue;
        }
        // The holder before may have put a new file in its place after this one was
        // opened: a lock on a file no longer named there excludes no one.
        struct stat held, named;
        if (::fstat(handle, &held) == 0 && ::stat(name.constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_handle = handle;
            return Outcome::Locked;
        }
        ::close(handle);
    }
}

void FileLock::unlock()
{
    if (m_handle < 0)
        return;
    ::close(m_handle);
    m_handle = -1;
}

#endif
