#include "platform/core/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace AppFolder {

namespace {

bool isBuildTree(const QString &folder)
{
    // Any depth: multi-configuration generators add a folder per configuration.
    QDir dir(folder);
    do {
        if (dir.exists(QStringLiteral("CMakeCache.txt")))
            return true;
    } while (dir.cdUp());
    return false;
}

bool isInside(const QString &inside, const QString &root)
{
    return !root.isEmpty()
           && inside.startsWith(QDir::cleanPath(QDir::fromNativeSeparators(root)) + u'/', Qt::CaseInsensitive);
}

// Windows' folders for installed programs: Program Files for all users, which an
// administrator may write to, and %LOCALAPPDATA%\Programs for one, which its user may.
bool isUnderProgramFolders(const QString &folder)
{
    const QString inside = QDir::cleanPath(QDir::fromNativeSeparators(folder)) + u'/';
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        if (isInside(inside, qEnvironmentVariable(variable)))
            return true;
    }
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    return !local.isEmpty() && isInside(inside, local + QStringLiteral("/Programs"));
}

bool isInstalled(const QString &folder)
{
    // Root may write into any prefix, and a user into a per-user install, so
    // writability alone cannot tell an install.
    return QFileInfo::exists(folder + QStringLiteral("/../share/applications/")
                             + QStringLiteral(ZEL_APP_ID ".desktop"))
           || QFileInfo::exists(join(folder, QString::fromLatin1(UninstallerName)))
           || isUnderProgramFolders(folder);
}

// Windows answers a folder's permissions only by trying: QFileInfo::isWritable
// reads the read-only attribute, never the folder's access list.
bool canCreateFileIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(join(folder, QStringLiteral(".zel-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString choose(const Placement &placement)
{
    const bool portable = placement.writable && !placement.buildTree && !placement.installed;
    return QDir::toNativeSeparators(portable ? placement.executableFolder
                                             : placement.userDataFolder);
}

Placement placementOf(const QString &executableFolder, const QString &userDataFolder)
{
    return {executableFolder, canCreateFileIn(executableFolder), isBuildTree(executableFolder),
            isInstalled(executableFolder), userDataFolder};
}

QString applicationFolder()
{
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder =
        choose(placementOf(QCoreApplication::applicationDirPath(), userFolder));
    // A folder that cannot be made shows up later as a settings file that cannot be written.
    QDir().mkpath(folder);
    return folder;
}

QString join(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QDir::separator() + name;
}

} // namespace AppFolder
