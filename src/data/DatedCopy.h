#pragma once

#include "platform/core/FileResult.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

// A copy of a data file as it was before its first change of a day, kept under the
// application folder, so that a user can go back from their own mistakes (a day
// written over, a file replaced by a save under its name) as the atomic writes let
// them go back from a crash.
//
// A copy's name says whose it is: the data file's name, the day, and a tag made from
// the file's full path, so that two files of one name keep their copies apart. A
// record beside the copies lists each one made, in the order made, with its size and
// a hash of its bytes: only a copy listed there, still holding those bytes and never
// opened as a data file since, is ever removed.
namespace DatedCopy {

enum class Outcome {
    Kept,        // copied now
    AlreadyKept, // the day's copy was made before
    NoFile,      // nothing there yet to copy
    Failed,      // the change goes on without a copy
};

struct Result
{
    Outcome outcome = Outcome::Kept;
    FileResult failure; // why a copy failed
};

// How many copies of one data file are kept; the one made first goes first.
constexpr int Kept = 30;

QString folderIn(const QString &appFolder);
// The record of the copies made, in that folder.
QString recordPathIn(const QString &appFolder);
// Eight hexadecimal digits of the data file's full path.
QString ownerTag(const QString &dataFilePath);
// "<name>-YYYY-MM-DD-<tag>.zel", name being the data file's name without its extension.
QString copyName(const QString &dataFilePath, const QDate &day);

// True when a change of the file today is its first: its bytes before the change
// are to be kept. Asked before every commit, so it asks the disk one question.
bool isDue(const QString &dataFilePath, const QString &appFolder, const QDate &today);

// `bytes`, the file's before its first change of `today`, kept as the day's copy;
// called once the change is written, so that a disk too short for both holds the
// change. The copy is no more open than its file; copies past the newest Kept of the
// file are removed.
Result keep(const QString &dataFilePath, QByteArrayView bytes, const QString &appFolder, const QDate &today);

// A copy now used as a data file is the user's file from then on: it is struck from
// the record, and never removed. Anything else is left as it is.
void release(const QString &path, const QString &appFolder);

} // namespace DatedCopy
