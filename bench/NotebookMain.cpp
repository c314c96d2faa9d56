// The notebook as src/app/main.cpp starts it, for the start-up benchmark only: with
// ZEL_QUIT_AFTER_FIRST_PAINT set it says "first paint" at the record page's first
// paint and leaves its event loop there, as the floor does at its own. With
// ZEL_BENCH_SHOWN_TEXTS naming a file it also writes there what that paint shows.
#include "ShownTexts.h"

#include "app/Application.h"
#include "platform/core/AppFolder.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TextFile.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/WidgetDialogs.h"
#include "record_page/RecordPage.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    TextFile::failWritesPastSizeLimit();
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    QApplication qtApp(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion")); // as the notebook's own start
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEL_APP_ID));
    installQtTranslations(QLocale::system());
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
    if (qEnvironmentVariableIsSet("ZEL_QUIT_AFTER_FIRST_PAINT"))
        QObject::connect(&application, &Application::recordPagePainted, &qtApp, [&application] {
            ShownTexts::writeIfAsked(application.recordPage());
            std::puts("first paint");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    application.start();
    return qtApp.exec();
}
