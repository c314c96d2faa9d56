#pragma once

#include <QDate>
#include <QString>
#include <optional>

class MonthList;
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

    QString text() const;
};

// Nothing without a goal, or when `today` lies outside the summary's service year.
std::optional<GoalPace> goalPaceFor(const YearSummary &summary, int yearGoalHours, const QDate &today);
