#include "platform/core/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

// Windows' folders for installed programs, which an administrator may write to.
bool isUnderProgramFiles(const QString &folder)
{
    const QString inside = QDir::cleanPath(QDir::fromNativeSeparators(folder)) + u'/';
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString root = qEnvironmentVariable(variable);
        if (!root.isEmpty()
            && inside.startsWith(QDir::cleanPath(QDir::fromNativeSeparators(root)) + u'/', Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isInstalled(const QString &folder)
{
    // Root may write into any prefix, so writability alone cannot tell an install.
    return QFileInfo::exists(folder + QStringLiteral("/../share/applications/")
                             + QStringLiteral(ZEL_APP_ID ".desktop"))
           || isUnderProgramFiles(folder);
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
    const QFileInfo info(executableFolder);
    return {executableFolder, info.isDir() && info.isWritable(), isBuildTree(executableFolder),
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
