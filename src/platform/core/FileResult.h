#pragma once

#include <QString>

// Why the system refused a read or a write, so that the user is told what to do
// about it: free some room, unlock the stick, ask for the right, close a program.
enum class FailureReason {
    None,
    NoRoom,       // the disk or the user's quota is full
    ReadOnly,     // the drive or file system takes no writes
    ReadOnlyFile, // the file is marked read-only
    NoPermission, // the file or its folder belongs to someone who gave no right to it
    TooLarge,     // past the largest file this system or process may write
    NotRegular,   // a folder, a pipe or a device where a file was expected
    Gone,         // the file or a folder on its path is not there
    Busy,         // another program holds it
    BadName,      // a name this file system cannot hold
    Exists,       // a file of the name is there, where a new one was to be made
    Other,        // anything else: the system's own words say what
};

// What a read or a write of a file came to: done, or why not.
struct FileResult
{
    FailureReason reason = FailureReason::None;
    QString systemText; // the system's own words for the failure, where it gave any

    bool ok() const { return reason == FailureReason::None; }
    explicit operator bool() const { return ok(); }

    static FileResult failed(FailureReason reason, const QString &systemText = QString())
    {
        return {reason, systemText};
    }
    // From the system's error number: errno, or GetLastError() on Windows.
    static FileResult fromSystemError(int error);
};
