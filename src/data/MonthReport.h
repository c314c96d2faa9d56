#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

class DayLineIndex;
class MonthList;
class ReportFile;
struct YearSummary;

// The month's report as text to paste elsewhere: the month as the list's title
// writes it, then hours (minutes carried, as the totals row shows them), books,
// brochures, magazines and return visits, a line each, in the order of a paper
// report. Lines end with LF; the clipboard gives them the platform's ends.
QString monthReportText(const MonthList &list);
// The same of the summary's reference month, as its labels show it.
QString monthReportText(const YearSummary &summary);

// How far a service year's hours are from the yearly goal, while the year runs.
struct GoalPace
{
    bool reached = false;
    int hoursLeft = 0;     // whole hours still to do, a started hour counted
    int monthsLeft = 0;    // this month included, to August
    int hoursPerMonth = 0; // rounded up
    bool fromReportedHours = false; // a pioneer's months as reported, not the field time

    // The figures and the note together, as a screen reader reads them.
    QString text() const { return figures() + note(); }
    QString figures() const;
    // That reported hours count; empty for the field time.
    QString note() const;
};

// Nothing without a goal, or when `today` lies outside the summary's service year.
// The field time of the year's day lines counts.
std::optional<GoalPace> goalPaceFor(const YearSummary &summary, int yearGoalHours, const QDate &today);
// For a pioneer, the hours reported for each month of the summary's service year
// count instead, carried minutes and counted credit in: what the goal is met by.
// A publisher's pace is the one above.
std::optional<GoalPace> goalPaceFor(const YearSummary &summary, QByteArrayView dataFile, const ReportFile &reports,
                                    int yearGoalHours, const QDate &today, const DayLineIndex *index = nullptr);
