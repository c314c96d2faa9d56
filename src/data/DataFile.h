#pragma once

#include "data/DayLineSearch.h"
#include "data/DayRecord.h"

#include <QByteArray>
#include <QString>

class DataFilePage;
class QObject;
struct LeftOutLines;
struct NotebookState;
struct Services;

// The data file is the only store of days: every selection reads it whole and
// every commit reads it again and writes it whole.
namespace DataFile {

const QString OpenFilter = QStringLiteral("zelkoraファイル(*.zel,*.jwc,*.csv)") + QChar(0)
                           + QStringLiteral("*.zel;*.jwc;*.csv") + QChar(0);
const QString SaveFilter = QStringLiteral("zelkoraファイル(*.zel)") + QChar(0)
                           + QStringLiteral("*.zel") + QChar(0);

// The settings files hold a data file's path in CP932: a name they cannot hold would
// be forgotten at the next start, so it is refused, with a word to the user.
bool nameCanBeStored(Services &services, QObject *owner, const QString &name);

// A typed name that does not end in one of the known extensions gets ".zel".
QString withDataExtension(const QString &name);

} // namespace DataFile

// The data file's bytes for a month's or a year's sums; empty, and the user told,
// when there is no data file or it cannot be read: nothing is then summed.
QByteArray readDataFileForSums(const NotebookState &state, Services &services, QObject *owner);

// Lines left out of the sums are told, so that no total passes for whole: the first
// by its number and text, the rest by their count. `rowsInRed` when the view marks
// the left-out days, for the user to find those the message cannot name.
void tellLinesLeftOut(Services &services, QObject *owner, const LeftOutLines &lines, bool rowsInRed = false);

enum class LoadOutcome { Loaded, NoFile, ReadFailed };
enum class SaveOutcome { Saved, Declined, WriteFailed };
enum class CommitOutcome { Saved, Declined, ReadFailed, WriteFailed };

// Reads the data file (asking for one when none is set): its bytes are kept, the
// selected day's line becomes CurrentDayRecord; then the file's personal settings.
LoadOutcome loadDataFile(NotebookState &state, Services &services, DataFilePage &page);

// Writes what the edit makes of the file's known bytes, asking for a name when none
// is set; the bytes written become the known ones. Declined leaves them as they were.
SaveOutcome saveDataFile(NotebookState &state, Services &services, DataFilePage &page,
                         const DayLineSearch::CommitEdit &edit);

// True when days read from a data file are held in memory only: the file went, and
// no other file has them.
bool holdsUnsavedDays(const NotebookState &state);

// Asked once as the run ends with days held in memory only: the user may save them
// where they choose, and the file chosen becomes the data file. False when they could
// not be written, and the window must stay.
bool offerToSaveHeldDays(NotebookState &state, Services &services, QObject *owner);

// Builds the selected day's line from the date label and the six count texts (in
// line order), puts it last among the other days and saves. A failure is told to
// the user and leaves DayChanged set, so that a later commit can still save; a
// declined save keeps nothing of the day.
CommitOutcome commitDayRecord(NotebookState &state, Services &services, DataFilePage &page,
                              const QString &dateLabel, const DayRecord::LineCountTexts &counts);
