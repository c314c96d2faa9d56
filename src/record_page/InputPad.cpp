/*
 * Lays out and reads a counter's number pad. layoutFor picks the last number, row spacing and bold
 * landmarks for each counter. draw prints 0 up to that last number, ten to a row. numberAt maps a
 * point back onto a fixed 280 by 220 grid.
 */
#include "record_page/InputPad.h"

#include "platform/core/Surface.h"

#include <QList>
#include <QString>
#include <cmath>

namespace InputPad {

namespace {
struct Layout
{
    int last;        // the largest number offered
    double rowStep;  // twips between rows
    QList<int> bold; // numbers printed bold, as landmarks
};

Layout layoutFor(int target)
{
    switch (target) {
    case Hours: return {23, 200, {0, 10, 15, 20}};
    case Minutes: return {59, 215, {0, 10, 15, 20, 30, 40, 45, 50}};
    // Any counter other than Hours and Minutes gets 0 to 29, with landmarks at 0, 10 and 20.
    default: return {29, 200, {0, 10, 20}};
    }
}
} // namespace

double heightFor(int target)
{
    return target == Minutes ? SixRowsHeight : ThreeRowsHeight;
}

void draw(Surface &surface, double w, int target)
{
    const Layout layout = layoutFor(target);
    for (int n = 0; n <= layout.last; ++n) {
        const int row = n / 10;
        const int column = n % 10;
        surface.setCurrentX(column * w + 20);
        surface.setCurrentY(row * layout.rowStep + 20);
        surface.setFontBold(layout.bold.contains(n));
        surface.print(u' ' + QString::number(n));
    }
}

int numberAt(double x, double y, int target)
{
    // Ten numbers per row, so x 600 and y 500 give 2 + 10 × 2 = 22.
    const double n = std::floor(x / 280) + 10 * std::floor(y / 220);
    if (n < 0 || n > layoutFor(target).last)
        return -1;
    return int(n);
}

} // namespace InputPad
