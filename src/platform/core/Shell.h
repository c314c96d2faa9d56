#pragma once

#include <QString>

// Starts other programs of the family; never waits for them.
class Shell
{
public:
    enum class WindowStyle { MaximizedFocus, MinimizedFocus, NormalFocus };

    virtual ~Shell() = default;

    // The started program's process id, or 0 when it could not be started. The
    // program is run directly, so no character of its path is interpreted.
    virtual qint64 start(const QString &program, WindowStyle style) = 0;
};
