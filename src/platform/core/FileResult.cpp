/*
 * Maps a system error number (GetLastError on Windows, errno elsewhere) to the FailureReason the
 * user is told about. Any number without a case becomes Other, carrying the system's own text for
 * it.
 */
#include "platform/core/FileResult.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

#ifdef Q_OS_WIN

namespace {

// Not in every compiler's headers; the system's number for it.
constexpr DWORD DiskQuotaExceeded = 1295;

QString windowsText(DWORD error)
{
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its address
    // here; LocalFree gives it back.
    wchar_t *buffer = nullptr;
    const DWORD size = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                          | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    // A size of 0 means no message was found; trimmed drops the line break that ends the system's
    // messages.
    QString text = size ? QString::fromWCharArray(buffer, int(size)).trimmed() : QString();
    LocalFree(buffer);
    // With no text from the system, the number itself is shown, such as "Windows error 1234" for
    // 1234.
    return text.isEmpty() ? QStringLiteral("Windows error %1").arg(error) : text;
}

} // namespace

FileResult FileResult::fromSystemError(int error)
{
    // Windows error codes are unsigned DWORD values carried here in an int, so they are cast back
    // before matching.
    switch (DWORD(error)) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case DiskQuotaExceeded:
        return failed(FailureReason::NoRoom);
    case ERROR_WRITE_PROTECT:
        return failed(FailureReason::ReadOnly);
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return failed(FailureReason::NoPermission);
    case ERROR_FILE_TOO_LARGE:
        return failed(FailureReason::TooLarge);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
        return failed(FailureReason::Gone);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return failed(FailureReason::Busy);
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_PATHNAME:
        return failed(FailureReason::BadName);
    case ERROR_DIRECTORY:
        return failed(FailureReason::NotRegular);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return failed(FailureReason::Exists);
    default:
        return failed(FailureReason::Other, windowsText(DWORD(error)));
    }
}

#else

FileResult FileResult::fromSystemError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return failed(FailureReason::NoRoom);
    case EROFS:
        return failed(FailureReason::ReadOnly);
    case EACCES:
    case EPERM:
        return failed(FailureReason::NoPermission);
    case EFBIG:
        return failed(FailureReason::TooLarge);
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return failed(FailureReason::NotRegular);
    case ENOENT:
    case ENOTDIR:
        return failed(FailureReason::Gone);
    case EBUSY:
    case ETXTBSY:
    // EWOULDBLOCK is what a nonblocking lock gives while another holder keeps it.
    case EWOULDBLOCK:
        return failed(FailureReason::Busy);
    case ENAMETOOLONG:
    // EINVAL and EILSEQ are counted as a name the file system refuses, such as characters it
    // cannot store.
    case EINVAL:
    case EILSEQ:
        return failed(FailureReason::BadName);
    case EEXIST:
        return failed(FailureReason::Exists);
    default:
        // strerror gives its text in the locale's encoding, hence fromLocal8Bit.
        return failed(FailureReason::Other, QString::fromLocal8Bit(std::strerror(error)));
    }
}

#endif
