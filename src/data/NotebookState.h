#pragma once

#include "data/CommittedDay.h"
#include "data/DayLineIndex.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The state the windows share. Texts start empty, numbers at 0, flags false. The day
// being edited is the record page's own (DayModel).
struct NotebookState
{
    // Application settings
    QString dataFilePath;
    qint16 startupPage = 0;
    bool appSettingsFailureTold = false;
    bool datedCopyFailureTold = false;
    // The session's end left days in the recovery file: a later save of them all
    // removes it, so that the next start does not bring back what was saved since.
    bool leftDaysWritten = false;

    // The data file as last read or written, raw, so that lines of other days pass
    // through untouched even when they are not valid text. The other days come from
    // here when a day is committed, also when the file has gone since.
    QByteArray dataFileBytes;
    // The next read goes here, so that a failed one leaves the lines above whole;
    // the two swap after each read, and their memory serves again.
    QByteArray dataFileReadBuffer;
    // Memory holds the only copy of the bytes above: their file was found gone, or
    // a day was kept there without a file. Until a file is read or written again.
    bool daysHeldOnlyInMemory = false;
    // Where the days' lines are in the data file's bytes as last read.
    DayLineIndex dayLineIndex;
    // What the last commit left known of the bytes it wrote, for the next commit.
    CommittedDay lastCommit;
    // The file in use before the open or save-as command took another; the page goes
    // back to it when a day of the new one cannot be read.
    QString previousDataFilePath;

    // Personal settings of the data file
    qint16 yearGoalHours = 0;
    qint16 monthGoalHours = 0;
    qint16 graphScale = 0;
    QString personalSettingsPath;
    // The personal settings file's bytes as last parsed, and the goals the parse
    // left: the same bytes over the same goals would leave them as they are.
    QByteArray personalSettingsParsedBytes;
    qint16 personalSettingsParsedYearGoal = 0;
    qint16 personalSettingsParsedMonthGoal = 0;

    // Hand-over between windows
    bool restoreDatePending = false;
    QDate restoreDate;     // the record page opens on it when pending
    bool commandLineTaken = false;
    bool graphMode = false;
    QDate overviewMonth;   // a day of the month (or the service year's month) the overview shows
    QDate reportMonth;     // a day of the month the report page shows
};
