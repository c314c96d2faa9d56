#pragma once

class Surface;

// The number pad of the six counters, drawn on a Surface.
namespace InputPad {

constexpr int Books = 0, Brochures = 1, Hours = 2, Minutes = 3, Magazines = 4, ReturnVisits = 5;
constexpr double ThreeRowsHeight = 660;
constexpr double SixRowsHeight = 1320;

// The pad's height in twips for a counter: the minutes pad has six rows.
double heightFor(int target);

// Prints the numbers the counter can take, ten to a row, at columns w twips apart.
void draw(Surface &surface, double w, int target);

// The number under a point: cells 280 wide and 220 high. -1 when the counter
// cannot take it.
int numberAt(double x, double y, int target);

} // namespace InputPad
