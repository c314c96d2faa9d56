#pragma once

#include "data/DayLineIndex.h"
#include "data/DayRecord.h"
#include "platform/core/FileResult.h"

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

// A new data file, one CR LF, as a file of no days: made only where no file is,
// never over one made meanwhile (FailureReason::Exists).
FileResult createEmptyFile(const QString &path);

// The settings file stores the path in CP932 on a line of its own: a path that
// would not read back as itself would name another file at the next start.
bool canStorePath(const QString &path);

// A typed name that does not end in one of the known extensions gets ".zel".
QString withDataExtension(const QString &name);

struct DayRead
{
    bool read = false;
    std::optional<QString> line; // the day's line, when the file has one
    FileResult failure;          // why not read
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

struct CommitResult
{
    CommitOutcome outcome = CommitOutcome::Saved;
    FileResult failure; // why the file could not be read or written
};

// Reads the file again and writes it with the day's line last, or with no line of
// the day when its six counts read "0"; another notebook's commit cannot come
// between the read and the write. `beforeChange` sees the file's bytes as just read,
// before anything is written.
CommitResult commitDay(NotebookState &state, const QDate &date, const DayRecord::LineCountTexts &counts,
                       std::chrono::milliseconds lockWait,
                       const std::function<void(const QByteArray &bytes)> &beforeChange = {});

// The days held in memory with the day's line last, written to `path`, which then
// is the data file. A failure changes nothing.
FileResult saveDayTo(NotebookState &state, const QString &path, const QDate &date,
                     const DayRecord::LineCountTexts &counts);

// The day's line put among the days held in memory, as a commit would write it, for
// a later save to write with them: a save the user declined, or one that the end of
// the session left no time to ask for. Memory then holds the only copy of them.
// False when the line has no CP932 form.
bool holdDay(NotebookState &state, const QDate &date, const DayRecord::LineCountTexts &counts);

// Days that no file has (a recovery's), held in memory in place of any file's.
void holdDays(NotebookState &state, const QByteArray &lines);

// True when days are held in memory only: their file went, or they were kept
// without a file, and no other file has them.
bool holdsUnsavedDays(const NotebookState &state);

// Those days written to `path`, which then is the data file.
FileResult saveHeldDaysTo(NotebookState &state, const QString &path);

struct SumsRead
{
    enum class Outcome { Read, NoFile, Failed } outcome = Outcome::NoFile;
    FileResult failure; // why not read
    QByteArray bytes;   // empty unless read
    // Where the days' lines are in those bytes, while it stands for them: the
    // months of one file are summed again and again, one at a time.
    const DayLineIndex *index = nullptr;
};

// The data file's bytes for a month's or a year's sums, which are then the bytes
// last read.
SumsRead readForSums(NotebookState &state);

} // namespace DataFile
