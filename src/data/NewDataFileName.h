#pragma once

#include <QString>

// What a name typed into the new-data-file dialog comes to.
struct NewDataFileName
{
    enum class Verdict {
        Nothing,  // no name typed: the dialog does nothing
        Refused,  // tell `message` under `title`; the name cannot make the file
        Accepted, // create `path`, unless a file is already there
    };

    Verdict verdict = Verdict::Nothing;
    QString path;    // Accepted: the application folder, the name as typed in Windows' forms, ".zel"
    QString message; // Refused only
    QString title;   // Refused only
};

// The name is taken as typed, a subfolder included, and ".zel" is added even to a
// name that ends with it; a character that CP932 holds only in Windows' form takes
// that form. Refused: characters no file name can hold, a folder part that names no
// folder inside the application folder, and characters the settings file, written
// in CP932, could not store.
NewDataFileName newDataFilePath(const QString &appFolder, const QString &typedName);
