#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

// A copy of a data file as it was before its first change of a day, kept under the
// application folder, so that a user can go back from their own mistakes (a day
// written over, a file replaced by a save under its name) as the atomic writes let
// them go back from a crash.
namespace DatedCopy {

enum class Outcome {
    Kept,        // copied now
    AlreadyKept, // the day's copy was made before
    NoFile,      // nothing there yet to copy
    Failed,      // the change goes on without a copy
};

// How many copies of one data file are kept; the oldest goes first.
constexpr int Kept = 30;

QString folderIn(const QString &appFolder);
// "<name>-YYYY-MM-DD.zel", name being the data file's name without its extension.
QString copyName(const QString &dataFilePath, const QDate &day);

// Before a change of the file at `dataFilePath` on `today`: its bytes as they are now.
Outcome keepBeforeChange(const QString &dataFilePath, const QString &appFolder, const QDate &today);
// The same where the file's bytes were just read: they are not read again.
Outcome keep(const QString &dataFilePath, QByteArrayView bytes, const QString &appFolder, const QDate &today);

} // namespace DatedCopy
