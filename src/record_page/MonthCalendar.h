#pragma once

#include <QDate>
#include <QString>

class Surface;

// The drop-down month calendar: one month in a 7 x 8 grid with the neighbouring
// months' days in grey and a highlight box that undoes itself when drawn again.
// It draws on a Surface and knows no control.
class MonthCalendar
{
public:
    Surface *surface = nullptr;
    QDate calendarDate;
    qint16 firstWeekday = 1; // 1 = Sunday
    qint16 monthLength = 0;
    qint16 firstCellDay = 0;
    qint16 lastCellDay = 0;
    float cellWidth = 0;
    float cellHeight = 0;
    float textInsetX = 0;
    float textInsetY = 0;

    void setSurface(Surface *target) { surface = target; }

    // Clears the surface and draws the month of calendarDate, without the highlight.
    void drawMonth();

    // Toggles the highlight box on a day number of the month shown; false when
    // the day lies outside the drawn cells and nothing was drawn.
    bool toggleHighlight(int day);

    // The day number under a point, by cell zones shifted left and up from the text
    // anchors; may lie outside the drawn cells.
    qint16 dayAt(double x, double y) const;

    static qint16 firstWeekdayOf(int year, int month);
    // Month 0 stands for December of the year before.
    static qint16 daysInMonth(int year, int month);

private:
    void setWeekdayColor(int k);
    void printDay(int k, int number);
};
