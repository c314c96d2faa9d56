#pragma once

#include "data/DayLineSearch.h"
#include "data/DayRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

struct NotebookState;

// The data file is the only store of days: every selection reads it whole and every
// commit reads it again and writes it whole. Each procedure answers what happened;
// the windows tell the user and ask the questions.
namespace DataFile {

// The settings file stores the path in CP932 on a line of its own: a path that
// would not read back as itself would name another file at the next start.
bool canStorePath(const QString &path);

// A typed name that does not end in one of the known extensions gets ".zel".
QString withDataExtension(const QString &name);

struct DayRead
{
    bool read = false;
    std::optional<QString> line; // the day's line, when the file has one
};

// Reads the file at the state's path whole: its bytes are kept for the next commit
// (a failed read keeps those last read), and the day's line is found; then the
// file's goals are read.
DayRead readDay(NotebookState &state, const QDate &date);

enum class CommitOutcome {
    Saved,
    NoFile,      // there is no data file: a name must be chosen (saveDayTo)
    FileGone,    // the file has gone: its days are held in memory, a name must be chosen
    Busy,        // another notebook kept the file's lock past the wait
    ReadFailed,  // nothing was written
    WriteFailed, // nothing was written, also when the lock could not be made
};

// Reads the file again and writes it with the day's line last, or with no line of
// the day when its six counts read "0"; another notebook's commit cannot come
// between the read and the write. `beforeChange` sees the file's bytes as just read,
// before anything is written.
CommitOutcome commitDay(NotebookState &state, const QDate &date, const DayRecord::LineCountTexts &counts,
                        std::chrono::milliseconds lockWait,
                        const std::function<void(const QByteArray &bytes)> &beforeChange = {});

// The days held in memory with the day's line last, written to `path`, which then
// is the data file. False when it could not be written: nothing then changes.
bool saveDayTo(NotebookState &state, const QString &path, const QDate &date,
               const DayRecord::LineCountTexts &counts);

// True when days read from a data file are held in memory only: the file went, and
// no other file has them.
bool holdsUnsavedDays(const NotebookState &state);

// Those days written to `path`, which then is the data file; false when not written.
bool saveHeldDaysTo(NotebookState &state, const QString &path);

struct SumsRead
{
    enum class Outcome { Read, NoFile, Failed } outcome = Outcome::NoFile;
    QByteArray bytes; // empty unless read
    // Where the days' lines are in those bytes, while it stands for them: the
    // months of one file are summed again and again, one at a time.
    const DayLineSearch::Index *index = nullptr;
};

// The data file's bytes for a month's or a year's sums, which are then the bytes
// last read.
SumsRead readForSums(NotebookState &state);

} // namespace DataFile
