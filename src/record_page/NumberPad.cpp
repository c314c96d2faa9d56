/*
 * Draws a counter's number pad and reads presses on it. drawNumbers prints 0 to
 * upperLimitOf(target) ten to a row, using the counter's row spacing and bold landmarks. numberAt
 * maps a point onto the fixed CellWidth by CellHeight grid, whatever the drawn spacing.
 */
#include "record_page/NumberPad.h"

#include "platform/ui/Surface.h"

#include <QList>
#include <QString>
#include <cmath>

namespace {
struct Layout
{
    double rowStep;  // twips between rows
    QList<int> bold; // numbers printed bold, as landmarks
};

Layout layoutFor(Counter target)
{
    switch (target) {
    case Counter::Hours: return {200, {0, 10, 15, 20}};
    case Counter::Minutes: return {215, {0, 10, 15, 20, 30, 40, 45, 50}};
    default: return {200, {0, 10, 20}};
    }
}
} // namespace

double NumberPad::heightFor(Counter target)
{
    return target == Counter::Minutes ? SixRowsHeight : ThreeRowsHeight;
}

void NumberPad::drawNumbers(Surface &surface, double columnWidth, Counter target)
{
    const Layout layout = layoutFor(target);
    for (int n = 0; n <= upperLimitOf(target); ++n) {
        surface.setFontBold(layout.bold.contains(n));
        surface.printAt((n % 10) * columnWidth + 20, (n / 10) * layout.rowStep + 20, u' ' + QString::number(n));
    }
}

int NumberPad::numberAt(double x, double y, Counter target)
{
    // Ten numbers per row, so x 600 and y 500 give 2 + 10 × 2 = 22.
    const double n = std::floor(x / CellWidth) + 10 * std::floor(y / CellHeight);
    // A number the counter cannot hold would make the day unreadable.
    if (n < 0 || n > upperLimitOf(target))
        return -1;
    return int(n);
}
