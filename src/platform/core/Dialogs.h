#pragma once

#include <QList>
#include <QString>

class QObject;

// Message boxes and file choosers, so that tests can answer them in order.
class Dialogs
{
public:
    enum class Buttons { Ok, OkCancel };
    enum class Answer { Ok, Cancel };

    struct FileRequest
    {
        QString title;
        QString startFolder;
        struct Filter
        {
            QString label;   // as the user reads it
            QString pattern; // patterns separated by ';'
            bool operator==(const Filter &) const = default;
        };
        QList<Filter> filters;
        bool mustExist = false;
        bool overwritePrompt = false;
        QString proposedName; // a save chooser's name to start from
    };

    // A chooser's answer up to any NUL: one that pads its answer would otherwise leak
    // NULs into the path.
    static QString cutAtNul(const QString &path)
    {
        const qsizetype nul = path.indexOf(QChar(u'\0'));
        return nul < 0 ? path : path.first(nul);
    }

    virtual ~Dialogs() = default;

    virtual Answer message(QObject *owner, const QString &text, const QString &title, Buttons buttons) = 0;
    // The chosen full path, or empty text when the user cancelled.
    virtual QString chooseOpenFile(QObject *owner, const FileRequest &request) = 0;
    virtual QString chooseSaveFile(QObject *owner, const FileRequest &request) = 0;
};
