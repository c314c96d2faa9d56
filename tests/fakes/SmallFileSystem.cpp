/*
 * On Linux the constructor mounts a tmpfs of the given size, mode 0700, on the temporary folder,
 * and the destructor lazily unmounts it; elsewhere nothing is mounted.
 */
#include "SmallFileSystem.h"

#include <QDir>
#include <QProcess>

namespace {

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Success needs the process to finish within ten seconds with a normal exit and code 0; a
    // refused mount counts as a failure.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes)
{
#ifdef Q_OS_LINUX
    m_mounted = m_folder.isValid()
                && run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                 QStringLiteral("size=%1,mode=0700").arg(bytes),
                                                 QStringLiteral("tmpfs"), m_folder.path()});
#else
    Q_UNUSED(bytes);
#endif
}

SmallFileSystem::~SmallFileSystem()
{
    // Unmounted in the destructor body, which runs before the QTemporaryDir member is destroyed
    // and removes the folder.
    if (m_mounted)
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder.path()});
}

QString SmallFileSystem::path(const QString &name) const
{
    return QDir::toNativeSeparators(m_folder.path() + u'/' + name);
}
