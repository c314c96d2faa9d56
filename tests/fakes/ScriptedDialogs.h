#pragma once

#include "platform/core/Dialogs.h"

#include <QList>
#include <functional>
#include <QStringList>

// Answers message boxes and choosers from scripts, in order, and records what was asked.
// A question that finds its script empty fails the test.
class ScriptedDialogs : public Dialogs
{
public:
    struct Message
    {
        QString text;
        QString title;
        Buttons buttons;
    };
    struct Chooser
    {
        bool save;
        FileRequest request;
    };

    QList<Answer> answers;   // for message boxes
    QStringList chosenPaths; // for choosers; empty text is a cancel

    // Runs as each message box is shown, before it is answered: what a user could do
    // meanwhile, such as a real modal window taking over.
    std::function<void(const Message &)> whileShown;

    QList<Message> messages;
    QList<Chooser> choosers;

    Answer message(QObject *owner, const QString &text, const QString &title, Buttons buttons) override;
    QString chooseOpenFile(QObject *owner, const FileRequest &request) override;
    QString chooseSaveFile(QObject *owner, const FileRequest &request) override;
};
