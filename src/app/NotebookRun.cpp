#include "app/NotebookRun.h"

#include "app/Application.h"
#include "platform/core/AppFolder.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TextFile.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>

int runNotebook(int &argc, char **argv, const std::function<void(Application &)> &beforeStart)
{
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
    if (beforeStart)
        beforeStart(application);
    application.start();
    return qtApp.exec();
}
