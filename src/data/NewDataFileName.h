#pragma once

#include <QString>

// What a name typed into the new-data-file dialog comes to.
struct NewDataFileName
{
    enum class Verdict {
        Nothing,  // no name typed: the dialog does nothing
        Refused,  // the name cannot make the file, for `refusal`
        Accepted, // create `path`, unless a file is already there
    };

    enum class Refusal {
        BadCharacters, // no file name can hold them, or the settings file could not store them
        NotAFileName,  // a folder part of dots only, or an empty one
    };

    Verdict verdict = Verdict::Nothing;
    QString path; // Accepted: the application folder, the name as typed in Windows' forms, ".zel"
    Refusal refusal = Refusal::BadCharacters; // Refused only
};

// The name is taken as typed, a subfolder included, and ".zel" is added even to a
// name that ends with it; a character that CP932 holds only in Windows' form takes
// that form. Refused: characters no file name can hold, a folder part that names no
// folder inside the application folder, and characters the settings file, written
// in CP932, could not store.
NewDataFileName newDataFilePath(const QString &appFolder, const QString &typedName);
