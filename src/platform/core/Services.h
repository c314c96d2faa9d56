#pragma once

#include <QString>

class Clock;
class Dialogs;
class Shell;

// What the windows and procedures ask of the platform; tests hand in fakes.
struct Services
{
    Dialogs &dialogs;
    Shell &shell;
    Clock &clock;
    QString appFolder;   // see AppFolder::choose; a temporary one in tests
    QString commandLine; // the arguments as one text, as the user gave them
};
