/*
 * Starts a program as a detached process in its own folder and returns its process id. It returns
 * 0 when the path is not an executable file or the start fails. The window style goes to Windows
 * through the startup information and, on every system, into an environment variable.
 */
#include "platform/core/ProcessShell.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
QString styleName(Shell::WindowStyle style)
{
    // NormalFocus and any value not listed come out as "normal".
    switch (style) {
    case Shell::WindowStyle::MaximizedFocus: return QStringLiteral("maximized");
    case Shell::WindowStyle::MinimizedFocus: return QStringLiteral("minimized");
    case Shell::WindowStyle::NormalFocus: break;
    }
    return QStringLiteral("normal");
}
} // namespace

qint64 ProcessShell::start(const QString &program, WindowStyle style)
{
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return 0;
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    // The program runs in the folder it lives in, not the caller's.
    process.setWorkingDirectory(info.absolutePath());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([style](QProcess::CreateProcessArguments *args) {
        // Without STARTF_USESHOWWINDOW, the system ignores wShowWindow.
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = style == Shell::WindowStyle::MaximizedFocus ? SW_SHOWMAXIMIZED
                                         : style == Shell::WindowStyle::MinimizedFocus ? SW_SHOWMINIMIZED
                                                                                       : SW_SHOWNORMAL;
    });
#endif
    // Elsewhere there is no portable way to ask a started program for a window
    // state; the style travels as a hint in the environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEL_WINDOW_STYLE"), styleName(style));
    process.setProcessEnvironment(env);
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return 0;
    return pid;
}
