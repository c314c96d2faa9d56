// The notebook as src/app/main.cpp starts it, for the start-up benchmark only: with
// ZEL_QUIT_AFTER_FIRST_PAINT set it says "first paint" at the record page's first
// paint and leaves its event loop there, as the floor does at its own. With
// ZEL_BENCH_SHOWN_TEXTS naming a file it also writes there what that paint shows.
#include "ShownTexts.h"

#include "app/Application.h"
#include "app/NotebookRun.h"
#include "record_page/RecordPage.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    return runNotebook(argc, argv, [](Application &application) {
        if (!qEnvironmentVariableIsSet("ZEL_QUIT_AFTER_FIRST_PAINT"))
            return;
        QObject::connect(&application, &Application::recordPagePainted, &application, [&application] {
            ShownTexts::writeIfAsked(application.recordPage());
            std::puts("first paint");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}
