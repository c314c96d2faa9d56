#pragma once

#include <QRectF>

class Surface;
struct ViewReadout;
struct YearCard;

// The service year's record card, drawn in twips on a surface 6500 wide and
// CardHeight tall: a row a month under the headings, the totals row in blue, a word
// in red when lines were left out of the sums.
constexpr double CardWidth = 6500;
constexpr double CardHeight = 3780;

void drawYearCard(Surface &surface, const YearCard &card);

// The card as a screen reader reads it: the same cells, the month's comment whole.
ViewReadout yearCardReadout(const YearCard &card);

// The card as text to paste: a line a row, its cells parted by tabs.
QString yearCardText(const YearCard &card);
