#include "data/Siblings.h"

#include "platform/core/AppFolder.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

QString siblingPath(const Services &services, const QString &program)
{
    QString beside;
    for (const QString &folder : {services.programFolder, services.appFolder}) {
        if (folder.isEmpty())
            continue;
        const QString path = AppFolder::join(folder, program);
        if (TextFile::exists(path))
            return path;
        if (beside.isEmpty())
            beside = path;
    }
    return beside;
}

bool isSiblingPresent(const Services &services, const QString &program)
{
    const QString path = siblingPath(services, program);
    return !path.isEmpty() && TextFile::exists(path);
}

bool startSibling(Services &services, const QString &program, Shell::WindowStyle style)
{
    return services.shell.start(siblingPath(services, program), style) != 0;
}
