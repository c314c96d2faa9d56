#include "platform/core/ProcessShell.h"

#include <QFileInfo>
#include <QProcess>

namespace {
QString styleName(Shell::WindowStyle style)
{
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
    process.setWorkingDirectory(info.absolutePath());
    // A desktop has no portable way to ask a started program for a window state;
    // the style travels as a hint in the environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEL_WINDOW_STYLE"), styleName(style));
    process.setProcessEnvironment(env);
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return 0;
    return pid;
}
