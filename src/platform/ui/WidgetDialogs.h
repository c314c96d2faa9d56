#pragma once

#include "platform/core/Dialogs.h"

// Message boxes and file choosers as real windows.
class WidgetDialogs : public Dialogs
{
public:
    Answer message(QObject *owner, const QString &text, const QString &title, Buttons buttons) override;
    QString chooseOpenFile(QObject *owner, const FileRequest &request) override;
    QString chooseSaveFile(QObject *owner, const FileRequest &request) override;

    // Qt's filter text: the label as the user reads it, then the patterns Qt matches.
    static QStringList nameFilters(const FileRequest &request);
};
