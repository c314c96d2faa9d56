/*
 * Turns the whole argument text into a data file path: the text is trimmed and one pair of outer
 * quotes is removed, a name ending in LNK or lnk is reported as a shortcut, and any other name is
 * made absolute with native separators.
 */
#include "data/CommandLine.h"

#include <QDir>
#include <QFileInfo>

CommandLinePath dataFileFromCommandLine(const QString &commandLine)
{
    QString path = commandLine.trimmed();
    if (path.isEmpty())
        return {};
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    if (path.endsWith(QLatin1String("LNK")) || path.endsWith(QLatin1String("lnk")))
        return {CommandLinePath::Kind::Shortcut, path};
    return {CommandLinePath::Kind::Path, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())};
}
