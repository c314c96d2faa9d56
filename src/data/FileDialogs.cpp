/*
 * Asks the platform dialogs for a file to open or to save. Both start in the application's folder,
 * with the filter split into label and pattern pairs, and both cut the answer at its first NUL.
 */
#include "data/FileDialogs.h"

#include "platform/core/Dialogs.h"

namespace {

QList<Dialogs::FileRequest::Filter> parseFilter(const QString &filter)
{
    QList<Dialogs::FileRequest::Filter> filters;
    // Elements are read two at a time. A pair of empty texts, as a double NUL leaves, ends the
    // list, and a lone element left over is dropped: "A\0*.a\0" gives one pair.
    const QStringList parts = filter.split(QChar(u'\0'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            break;
        filters.append({parts[i], parts[i + 1]});
    }
    return filters;
}

// Callers cut the path at its first NUL; a chooser that pads would otherwise leak them.
QString cutAtNul(const QString &path)
{
    const qsizetype nul = path.indexOf(QChar(u'\0'));
    return nul < 0 ? path : path.first(nul);
}

Dialogs::FileRequest requestFor(const QString &title, const QString &appFolder,
                                const QString &filter, bool overwritePrompt)
{
    Dialogs::FileRequest request;
    request.title = title;
    request.startFolder = appFolder; // never the folder of the last data file
    request.filters = parseFilter(filter);
    // This is set for both choosers; only saving asks before overwriting.
    request.mustExist = true;
    request.overwritePrompt = overwritePrompt;
    return request;
}

} // namespace

QString chooseFileToOpen(Dialogs &dialogs, QObject *owner, const QString &appFolder,
                       const QString &filter)
{
    return cutAtNul(dialogs.chooseOpenFile(
        owner, requestFor(QStringLiteral("ファイルを開く"), appFolder, filter, false)));
}

QString chooseFileToSave(Dialogs &dialogs, QObject *owner, const QString &appFolder,
                       const QString &filter)
{
    return cutAtNul(dialogs.chooseSaveFile(
        owner, requestFor(QStringLiteral("ファイルを保存する"), appFolder, filter, true)));
}
