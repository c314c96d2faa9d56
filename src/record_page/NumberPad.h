#pragma once

#include "data/Counter.h"

class Surface;

// The number pad of the six counters, drawn on a Surface.
class NumberPad
{
public:
    static constexpr double ThreeRowsHeight = 660;
    static constexpr double SixRowsHeight = 1320;
    // Where a press lands: cells 280 wide and 220 high, although rows are drawn
    // 200 (minutes 215) apart.
    static constexpr double CellWidth = 280;
    static constexpr double CellHeight = 220;

    // The pad's height in twips for a counter: the minutes pad has six rows.
    static double heightFor(Counter target);

    // Prints the numbers the counter can take, ten to a row, at columns w twips apart.
    static void drawNumbers(Surface &surface, double columnWidth, Counter target);

    // The number under a point; -1 when the counter cannot take it.
    static int numberAt(double x, double y, Counter target);
};
