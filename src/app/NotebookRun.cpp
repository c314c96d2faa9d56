#include "app/NotebookRun.h"

#include "app/Application.h"
#include "platform/core/AppFolder.h"
#include "platform/core/EndSignals.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/RunningMark.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TextFile.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

int runNotebook(int &argc, char **argv, const std::function<void(Application &)> &beforeStart)
{
    TextFile::failWritesPastSizeLimit();
    RunningMark::set();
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
    Services services{dialogs, shell, clock, AppFolder::applicationFolder(),
                      QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                      arguments.join(u' ')};

    Application application(services);
    QObject::connect(&application, &Application::runEnded, &qtApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A log-out, a shutdown or a closed terminal would end the process at once.
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::received, &application, [&application](int) {
        application.saveBeforeSessionEnds();
        std::fflush(nullptr);
        // A dialog may be open in an event loop of its own, which a quit would leave
        // only to ask again; all is on the disk, so the process ends here.
        std::_Exit(0);
    });
#ifndef QT_NO_SESSIONMANAGER
    // The session manager's request to save, which Windows makes at log-off and
    // shutdown; the session's end follows, or the user goes on with all saved.
    QObject::connect(&qtApp, &QGuiApplication::commitDataRequest, &application,
                     [&application](QSessionManager &) { application.saveBeforeSessionEnds(); });
#endif
    if (beforeStart)
        beforeStart(application);
    application.start();
    return qtApp.exec();
}
