/*
 * Finds a family program in the executable's folder or else the application folder, and starts it
 * through the shell.
 */
#include "data/Siblings.h"

#include "platform/core/AppFolder.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

namespace {

// The program where it is, empty when in no folder; `beside`, when given, is where
// it would stand first.
QString foundSibling(const Services &services, const QString &program, QString *beside = nullptr)
{
    // The program folder is checked first, so it wins when both folders hold the program.
    for (const QString &folder : {services.programFolder, services.appFolder}) {
        if (folder.isEmpty())
            continue;
        const QString path = AppFolder::join(folder, program);
        if (TextFile::exists(path))
            return path;
        // Only the first non-empty folder is kept, so the fallback is the program folder whenever
        // one is set.
        if (beside && beside->isEmpty())
            *beside = path;
    }
    return QString();
}

} // namespace

QString siblingPath(const Services &services, const QString &program)
{
    QString beside;
    const QString found = foundSibling(services, program, &beside);
    return found.isEmpty() ? beside : found;
}

bool isSiblingPresent(const Services &services, const QString &program)
{
    return !foundSibling(services, program).isEmpty();
}

bool startSibling(Services &services, const QString &program, Shell::WindowStyle style)
{
    // A start result of zero counts as failure.
    return services.shell.start(siblingPath(services, program), style) != 0;
}
