#pragma once

#include "data/LeftOutLines.h"
#include "data/ReportFile.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

class DayLineIndex;

// A month's report as it is sent today: whether the person shared in the ministry,
// Bible studies, and whole hours for those who report them, the minutes left over
// carried into the next month, and credit counted up to the role's cap.
struct ServiceReport
{
    int year = 0;
    int month = 0;
    ServiceRole role = ServiceRole::Publisher;
    MonthEntry entry;

    bool hasCounts = false;    // the month's day lines hold hours, minutes or a count
    bool shared = false;       // by its counts, or ticked by hand
    bool reportsHours = false; // a pioneer, or an auxiliary pioneer this month
    int fieldMinutes = 0;      // the month's hours and minutes together
    int carriedInMinutes = 0;
    int fieldHours = 0;        // whole hours of field and carried minutes
    int carriedOutMinutes = 0;
    int creditCountedHours = 0;
    int creditNotCountedMinutes = 0;
    int reportedHours = 0;     // field hours and counted credit
    int monthGoalHours = 0;    // the auxiliary goal in an auxiliary month, or the notebook's
    LeftOutLines leftOut;      // day lines the month's sums left out, as its list names them

    // "開拓者" and the like after the hours; empty for a publisher's month.
    QString hoursNote() const;
    // What the comment line says: the typed comment and the credit counted.
    QString commentLine() const;
    // The text copied to send, lines ended by LF.
    QString text() const;
};

// The report of a month of a data file. Carried minutes run through every month
// that reports hours, from up to fifty years back; a month that reports none carries
// nothing on. An index that stands for the file finds the month's days without a pass.
ServiceReport serviceReportFor(QByteArrayView dataFile, const ReportFile &reports, int year, int month,
                               int monthGoalHours, const DayLineIndex *index = nullptr);

// The reports of `count` months from the given one, with one pass over the file for
// the minutes carried into the first.
std::vector<ServiceReport> serviceReportsFor(QByteArrayView dataFile, const ReportFile &reports, int year, int month,
                                             int count, int monthGoalHours, const DayLineIndex *index = nullptr);
