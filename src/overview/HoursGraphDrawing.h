#pragma once

#include <QColor>

class Surface;

// The service-hours graph of one service year, September to August, drawn in
// twips: base line at y 5100, axis top at 900, graphScale twips per hour.

// Ten-hour steps on the 4200-twip axis, to the nearest whole step with halves up:
// 17 at scale 25 down to 4 at 100, and 4 at 120 (3.5 steps), whose fourth line
// stands above the axis top as the seventeenth does at 25.
int gridlineCountFor(int graphScale);

// The bar's height in hours: a month beyond the axis top is cut to it at scales
// 28 and 42; other scales have no cut.
int cappedHours(int hours, int graphScale);

// Red ten or more hours short of the goal, orange short, blue up to nine over,
// green ten to nineteen over, purple twenty or more over.
QColor barColorFor(int hours, int monthGoalHours);

// Axes, gridlines with their numbers, the goal line, the title and the month names.
// Answers the scale it drew at: 42 in place of 0, for the caller to keep.
qint16 drawGraphFrame(Surface &surface, qint16 graphScale, qint16 monthGoalHours);

// One month's bar (month 1-12) with its true hours above it.
void drawMonthBar(Surface &surface, int month, int hours, qint16 graphScale, qint16 monthGoalHours);
