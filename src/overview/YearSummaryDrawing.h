#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Surface;
struct GoalPace;
struct ViewReadout;
struct YearSummary;

// What the year summary adds to the graph's frame.

// The twelve months' bars, January to December, each by its whole hours.
void drawMonthBars(Surface &surface, const YearSummary &summary, qint16 graphScale,
                   qint16 monthGoalHours);

// The year's books, brochures, magazines and return visits under the graph, in blue.
void drawYearTotals(Surface &surface, const YearSummary &summary);

// The line with the year's goal and hours, and a bar of the hours against the
// goal that runs on past the outline once the goal is passed. Nothing without a goal.
void drawGoalProgress(Surface &surface, qint16 yearGoalHours, const QString &yearHoursText);

// One line under the year's totals, in their font and colour: how the year stands
// against its goal while it runs. A note that reported hours count goes on a line
// below, too wide to stand beside the figures.
void drawGoalPace(Surface &surface, const GoalPace &pace);

// The graph as a screen reader reads it, a line each: every month's hours from
// September on, the goal's line with its share done, the year's totals, the pace.
ViewReadout graphReadout(const YearSummary &summary, qint16 yearGoalHours, const std::optional<GoalPace> &pace);
