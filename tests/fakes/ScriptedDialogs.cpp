/*
 * Each question is appended to messages or choosers first and is then answered from the front of
 * its script, so answers are used in the order given. Because the append comes first, the
 * whileShown hook already finds the message in messages. Open and save choosers share the one
 * chosenPaths queue and differ only by the save flag.
 */
#include "ScriptedDialogs.h"

#include <QTest>

Dialogs::Answer ScriptedDialogs::message(QObject *, const QString &text, const QString &title,
                                         Buttons buttons)
{
    messages.append({text, title, buttons});
    if (whileShown)
        whileShown(messages.last());
    if (answers.isEmpty()) {
        // qFail records the failure without leaving this function, so Cancel is returned to let
        // the caller go on.
        QTest::qFail(qPrintable("unexpected message box: " + text), __FILE__, __LINE__);
        return Answer::Cancel;
    }
    return answers.takeFirst();
}

QString ScriptedDialogs::chooseOpenFile(QObject *, const FileRequest &request)
{
    choosers.append({false, request});
    if (chosenPaths.isEmpty()) {
        QTest::qFail("unexpected open chooser", __FILE__, __LINE__);
        return {};
    }
    return chosenPaths.takeFirst();
}

QString ScriptedDialogs::chooseSaveFile(QObject *, const FileRequest &request)
{
    choosers.append({true, request});
    if (chosenPaths.isEmpty()) {
        QTest::qFail("unexpected save chooser", __FILE__, __LINE__);
        return {};
    }
    return chosenPaths.takeFirst();
}
