#pragma once

#include <QString>

#include <chrono>

class Clock;
class Dialogs;
class Shell;

// What the windows and procedures ask of the platform; tests hand in fakes.
struct Services
{
    Dialogs &dialogs;
    Shell &shell;
    Clock &clock;
    QString appFolder;     // see AppFolder::choose; a temporary one in tests
    QString programFolder; // the executable's; the sibling programs lie beside it
    QString commandLine; // the arguments as one text, as the user gave them
    // How long a commit waits for another notebook's commit to the same file.
    std::chrono::milliseconds dataFileLockWait{2000};
};
