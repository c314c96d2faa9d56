#include "app/Application.h"
#include "platform/core/AppFolder.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TextFile.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt aborts with a page of advice when it finds no display; one line says it better.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        std::fputs("zel: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "start it from a desktop session\n",
                   stderr);
        return 1;
    }
    TextFile::failWritesPastSizeLimit();
    // The per-user folder is named after the program, whatever its file is called.
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    QApplication qtApp(argc, argv);
    // The controls take their colours from the palette, which the Windows styles
    // ignore for buttons: one style everywhere, the one Linux already uses.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEL_APP_ID));
    installQtTranslations(QLocale::system());
    // Windows end the run through the application object, which knows when a
    // window only hands over to the next.
    qtApp.setQuitOnLastWindowClosed(false);

    WidgetDialogs dialogs;
    ProcessShell shell;
    SystemClock clock;
    QStringList arguments = qtApp.arguments();
    arguments.removeFirst();
    Services services{dialogs, shell, clock, AppFolder::applicationFolder(), arguments.join(u' ')};

    Application application(services);
    QObject::connect(&application, &Application::runEnded, &qtApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    application.start();
    return qtApp.exec();
}
