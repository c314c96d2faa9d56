#pragma once

#include "platform/core/Shell.h"

#include <QList>
#include <QSet>

// Starts nothing; "starts" only the programs it is told exist and records every call.
class RecordingShell : public Shell
{
public:
    struct Call
    {
        QString program;
        WindowStyle style;
    };

    QSet<QString> startable;
    QList<Call> calls;

    qint64 start(const QString &program, WindowStyle style) override
    {
        calls.append({program, style});
        return startable.contains(program) ? 4242 : 0;
    }
};
