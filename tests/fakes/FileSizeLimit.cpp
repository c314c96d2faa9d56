/*
 * On Unix, lowers the process's soft file-size limit while the object lives and restores the
 * earlier soft value afterwards; elsewhere it does nothing and available() reports false.
 */
#include "FileSizeLimit.h"

#include "platform/core/TextFile.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

bool FileSizeLimit::available()
{
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
#ifdef Q_OS_UNIX
    // Set up before the limit drops, so writes past it fail rather than end the process.
    TextFile::failWritesPastSizeLimit();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_softBefore = qint64(limit.rlim_cur);
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot lower the file-size limit");
#else
    Q_UNUSED(bytes);
#endif
}

FileSizeLimit::~FileSizeLimit()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft value is put back; the hard limit is never changed.
    limit.rlim_cur = rlim_t(m_softBefore);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot restore the file-size limit");
#endif
}
