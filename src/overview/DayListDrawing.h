#pragma once

#include <QRectF>

class MonthList;
class Surface;
struct ViewReadout;

// The month's day list, drawn in twips on a surface 6500 wide. The last row of a
// 31-day month lies at 7640, so the page gives the surface room below that
// (7900 tall); rules run to the bottom of whatever height it has.

// The ruled table with its headings and no days.
void drawListGrid(Surface &surface);

// Every day of the month as the file writes it, then the totals row in blue. A day
// left out of the totals shows its figures in red.
void drawDayList(Surface &surface, const MonthList &list);

// The row drawn at a height in twips: the day's number for day rows, 0 for the
// headings, below 0 above them.
int dayRowAt(double y);

// The list as a screen reader reads it: the headings, every day's row as the list
// prints it and the totals row without the blanks the list prints around them.
ViewReadout dayListReadout(const MonthList &list);

// The band of the day's row (or the totals row, one past the last day), in twips.
QRectF dayRowPlace(int day);
