#include "data/FileDialogs.h"

#include "platform/core/Dialogs.h"

namespace {

QList<Dialogs::FileRequest::Filter> parseFilter(const QString &filter)
{
    QList<Dialogs::FileRequest::Filter> filters;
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

} // namespace

QString ShowOpenDialog(Dialogs &dialogs, QObject *owner, const QString &appFolder,
                       const QString &filter)
{
    Dialogs::FileRequest request;
    request.title = QStringLiteral("ファイルを開く");
    request.startFolder = appFolder;
    request.filters = parseFilter(filter);
    request.mustExist = true;
    return cutAtNul(dialogs.chooseOpenFile(owner, request));
}

QString ShowSaveDialog(Dialogs &dialogs, QObject *owner, const QString &appFolder,
                       const QString &filter)
{
    Dialogs::FileRequest request;
    request.title = QStringLiteral("ファイルを保存する");
    request.startFolder = appFolder;
    request.filters = parseFilter(filter);
    request.mustExist = true;
    request.overwritePrompt = true;
    return cutAtNul(dialogs.chooseSaveFile(owner, request));
}
