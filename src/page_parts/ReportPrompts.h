#pragma once

#include "platform/core/FileResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Dialogs;
class QWidget;

// The report page's notices about its side file and what is typed into it, in the
// notebook's words.
class ReportPrompts
{
public:
    ReportPrompts(Dialogs &dialogs, QWidget *owner);

    // A number outside what the field takes; the typed text stays to be mended.
    void tellNumberRefused(const QString &field, int least, int most);
    // A comment with characters a Japanese Windows text file cannot hold.
    void tellCommentRefused();
    // The side file at `path` could not be read: the page shows, but keeps nothing.
    void tellUnreadable(const QString &path, const FileResult &failure);
    // The month was not written; it stays on screen to try again.
    void tellNotSaved(const QString &path, const FileResult &failure);
    // Lines the notebook does not understand, kept as they are: told once a run.
    void tellForeignLines(const QString &path, const QList<QByteArray> &lines);

private:
    Dialogs &m_dialogs;
    QWidget *m_owner;
};
