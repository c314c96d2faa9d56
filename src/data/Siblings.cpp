#include "data/Siblings.h"

#include "platform/core/AppFolder.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

QString siblingPath(const QString &appFolder, const QString &program)
{
    return AppFolder::join(appFolder, program);
}

bool isSiblingPresent(const QString &appFolder, const QString &program)
{
    return !appFolder.isEmpty() && TextFile::exists(siblingPath(appFolder, program));
}

bool startSibling(Services &services, const QString &program, Shell::WindowStyle style)
{
    return services.shell.start(siblingPath(services.appFolder, program), style) != 0;
}
