#pragma once

#include <QString>

// The data file named on the command line.
struct CommandLinePath
{
    enum class Kind {
        None,     // nothing given
        Shortcut, // a shortcut dropped on the program, which the run refuses
        Path,
    };
    Kind kind = Kind::None;
    // Without its quotes, made absolute: stored as typed, a relative name would point
    // elsewhere at the next start from another folder.
    QString path;
};

CommandLinePath dataFileFromCommandLine(const QString &commandLine);
