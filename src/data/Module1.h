#pragma once

#include <QByteArray>
#include <QString>

// The state the windows share. Texts start empty, numbers at 0, flags false.
struct Module1
{
    // Application settings
    QString DataFilePath;
    qint16 StartupPage = 0;
    bool AppSettingsFailureTold = false;

    // The data-file buffers
    QString CurrentDayRecord;
    // The data file as last read or written, raw, so that lines of other days pass
    // through untouched even when they are not valid text. The other days come from
    // here when a day is committed, also when the file has gone since.
    QByteArray DataFileBytes;
    QString PreviousDataFilePath;
    bool DayChanged = false;
    bool DateChangeEnabled = false;
    bool SaveAsInProgress = false;

    // Personal settings of the data file
    qint16 YearGoalHours = 0;
    qint16 MonthGoalHours = 0;
    qint16 GraphScale = 0;
    QString PersonalSettingsPath;

    // Hand-over between windows
    bool RestoreDatePending = false;
    QString RestoreDate;
    bool CommandLineTaken = false;
    bool GraphMode = false;
    QString OverviewMonthKey;
};
