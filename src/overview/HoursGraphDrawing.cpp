/*
 * Draws the service-year hours graph in twips on a Surface. drawGraphFrame lays down the axes,
 * gridlines, goal line, title and month names and answers the scale it used; drawMonthBar then
 * draws each month's bar at that scale. Bars rise from BaseY by scale twips per hour and are
 * capped at the axis top for scales 28 and 42. Each bar's colour comes from how far its hours
 * stand from the monthly goal.
 */
#include "overview/HoursGraphDrawing.h"

#include "platform/core/NumericText.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Surface.h"

#include <cmath>

namespace {

constexpr double BaseY = 5100;
constexpr double AxisTopY = 900;
constexpr double AxisX = 260;
constexpr double RightX = 6300;
constexpr qint16 DefaultScale = 42;

// Months from September on, left to right.
struct MonthPlace
{
    int month;
    double nameX;
};
constexpr MonthPlace MonthPlaces[] = {
    {9, 280},   {10, 760},  {11, 1260}, {12, 1760}, {1, 2280}, {2, 2780},
    {3, 3280},  {4, 3780},  {5, 4280},  {6, 4780},  {7, 5280}, {8, 5780},
};

double barCenterOf(int month)
{
    // Bar centres run 500 twips apart from September: 9 gives 500, 12 gives 2000, 1 gives 2500 and
    // 8 gives 6000.
    return month >= 9 ? 500.0 * month - 4000 : 500.0 * month + 2000;
}

} // namespace

int gridlineCountFor(int graphScale)
{
    if (graphScale <= 0)
        return 0;
    // At scale 42 the 4200-twip axis holds 4200 / 420 = 10 steps, so ten gridlines are drawn; at
    // 28 it holds 15.
    return int(std::floor((BaseY - AxisTopY) / (10.0 * graphScale) + 0.5));
}

int cappedHours(int hours, int graphScale)
{
    // 150 x 28 and 100 x 42 are the axis height; 151 and 101 still draw to scale.
    if (graphScale == 28 && hours > 151)
        return 150;
    if (graphScale == 42 && hours > 101)
        return 100;
    return hours;
}

QColor barColorFor(int hours, int monthGoalHours)
{
    // With a goal of 50, 40 hours is red, 45 orange, 50 to 59 blue, 60 to 69 green and 70 purple.
    if (hours <= monthGoalHours - 10)
        return Colors::Red;
    if (hours < monthGoalHours)
        return Colors::Orange;
    if (hours <= monthGoalHours + 9)
        return Colors::Blue;
    if (hours <= monthGoalHours + 19)
        return Colors::Green;
    return Colors::Purple;
}

qint16 drawGraphFrame(Surface &surface, qint16 graphScale, qint16 monthGoalHours)
{
    const qint16 scale = graphScale == 0 ? DefaultScale : graphScale;

    surface.setDrawWidth(1);
    // In the color the last drawing left: black on a fresh page, blue after a year link.
    surface.drawLine(AxisX, BaseY, RightX, BaseY, surface.foreColor());
    // Numbers keep the weight the last drawing left: regular on a fresh page, bold after a link.
    for (int i = 1, count = gridlineCountFor(scale); i <= count; ++i) {
        const double rise = 10.0 * scale * i;
        surface.drawLine(AxisX, BaseY - rise, RightX, BaseY - rise, Colors::Green);
        surface.setForeColor(Colors::Red);
        surface.setFontSize(9);
        // Each gridline's step number is printed at the left edge, 50 twips above its line.
        surface.printAt(0, 5050 - rise, NumericText::numberForm(i));
    }
    // At scale 42 a goal of 70 hours puts the goal line at 5100 - 2940 = 2160.
    const double goalY = BaseY - double(scale) * monthGoalHours;
    surface.drawLine(AxisX, goalY, RightX, goalY, Colors::Orange);
    surface.drawLine(AxisX, AxisTopY, AxisX, BaseY, Colors::Black);

    surface.setFontBold(true);
    surface.setForeColor(Colors::Blue);
    surface.setFontSize(12);
    surface.printAt(2500, 550, QStringLiteral("奉 仕 時 間"));

    surface.setForeColor(Colors::Black);
    surface.setFontSize(9);
    for (const MonthPlace &place : MonthPlaces)
        surface.printAt(place.nameX, 5120, QString::number(place.month) + u'月');
    return scale;
}

void drawMonthBar(Surface &surface, int month, int hours, qint16 graphScale, qint16 monthGoalHours)
{
    const double center = barCenterOf(month);
    // A scale of 0 gives a bar with no height, so the scale drawGraphFrame answered is the one
    // that draws to the axis.
    const double top = BaseY - double(graphScale) * cappedHours(hours, graphScale);
    surface.setFontSize(10);
    surface.fillBox(center - 230, BaseY, center + 130, top, barColorFor(hours, monthGoalHours));
    surface.setForeColor(Colors::Red);
    surface.printAt(center - 200, top - 200, QString::number(hours));
}
