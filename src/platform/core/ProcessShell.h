/*
 * A Shell that starts programs as detached processes through QProcess.
 */
#pragma once

#include "platform/core/Shell.h"

class ProcessShell : public Shell
{
public:
    qint64 start(const QString &program, WindowStyle style) override;
};
