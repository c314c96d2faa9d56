#include "app/Application.h"
#include "platform/core/AppFolder.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The per-user folder is named after the program, whatever its file is called.
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    QApplication qtApp(argc, argv);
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
    // The start-up benchmark times the run up to the record page's first paint.
    if (qEnvironmentVariableIsSet("ZEL_QUIT_AFTER_FIRST_PAINT"))
        QObject::connect(&application, &Application::recordPagePainted, &qtApp, [] {
            std::puts("first paint");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    application.start();
    return qtApp.exec();
}
