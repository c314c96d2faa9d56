#pragma once

#include "data/DayRecord.h"

#include <QByteArray>
#include <QString>

class DataFilePage;
struct Module1;
struct Services;

// The data file is the only store of days: every selection reads it whole and
// every commit reads it again and writes it whole.
namespace DataFile {

const QString OpenFilter = QStringLiteral("zelkoraファイル(*.zel,*.jwc,*.csv)") + QChar(0)
                           + QStringLiteral("*.zel;*.jwc;*.csv") + QChar(0);
const QString SaveFilter = QStringLiteral("zelkoraファイル(*.zel)") + QChar(0)
                           + QStringLiteral("*.zel") + QChar(0);

// Splits the file's bytes into the last line whose final eight bytes are the key
// and all other lines, each kept byte for byte and ended by CR LF; the CR LF
// after the last of them is dropped. Empty `dayLine` when no line has the key.
void splitDay(QByteArray file, const QByteArray &key, QByteArray &dayLine, QByteArray &otherLines);

// A typed name that does not end in one of the known extensions gets ".zel".
QString withDataExtension(const QString &name);

} // namespace DataFile

enum class LoadOutcome { Loaded, NoFile, ReadFailed };
enum class SaveOutcome { Saved, Declined, WriteFailed };
enum class CommitOutcome { Saved, Declined, ReadFailed, WriteFailed };

// Reads the data file (asking for one when none is set) into CurrentDayRecord and
// OtherDayRecords, then the file's personal settings.
LoadOutcome LoadDataFile(Module1 &state, Services &services, DataFilePage &page);

// Writes OtherDayRecords and one CR LF, asking for a name when none is set.
SaveOutcome SaveDataFile(Module1 &state, Services &services, DataFilePage &page);

// Builds the selected day's line from the date label and the six count texts (in
// line order), puts it last among the other days and saves. A failure is told to
// the user and leaves DayChanged set, so that a later commit can still save.
CommitOutcome CommitDayRecord(Module1 &state, Services &services, DataFilePage &page,
                              const QString &dateLabel, const DayRecord::CountTexts &counts);
