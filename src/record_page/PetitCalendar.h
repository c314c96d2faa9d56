#pragma once

#include <QDate>
#include <QString>

class Surface;

// The drop-down month calendar: one month in a 7 x 8 grid with the neighbouring
// months' days in grey and a highlight box that undoes itself when drawn again.
// It draws on a Surface and knows no control.
class PetitCalendar
{
public:
    Surface *CalendarSurface = nullptr;
    QDate CalendarDate;
    bool KeepCalendarDate = false;
    qint16 FirstWeekday = 1; // 1 = Sunday
    qint16 MonthDays = 0;
    qint16 FirstCellDay = 0;
    qint16 LastCellDay = 0;
    float CellWidth = 0;
    float CellHeight = 0;
    float TextInsetX = 0;
    float TextInsetY = 0;

    void SetCalender(Surface *surface) { CalendarSurface = surface; }

    // Clears the surface and draws the month of CalendarDate, without the highlight.
    void drawMonth();

    // Toggles the highlight box on a day number of the month shown; false when
    // the day lies outside the drawn cells and nothing was drawn.
    bool toggleHighlight(int day);

    // The day number under a point, by cell zones shifted left and up from the text
    // anchors; may lie outside the drawn cells.
    qint16 dayAt(double x, double y) const;

    static qint16 FirstWeekdayOf(int year, int month);
    // Month 0 stands for December of the year before.
    static qint16 CountDaysInMonth(int year, int month);

    static constexpr quint32 Red = 0x000000FF;
    static constexpr quint32 Blue = 0x00FF0000;
    static constexpr quint32 Black = 0x00000000;
    static constexpr quint32 Silver = 0x00C0C0C0;

private:
    void PrintAt(double x, double y, const QString &text);
    void SetDayColor(int k);
    void printDay(int k, int number);
};
