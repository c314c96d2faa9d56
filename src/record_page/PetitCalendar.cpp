/*
 * Draws one month on a Surface and maps points back to day numbers. drawMonth must run first: it
 * sizes the cells, prints the weekday initials, then the previous month's tail in grey, then the
 * month, then grey days of the next month. It also stores FirstWeekday, FirstCellDay and
 * LastCellDay for toggleHighlight and dayAt. All three place a day at cell k = FirstWeekday + day
 * - 2, in column k % 7 and row k / 7 + 1, below the initials.
 */
#include "record_page/PetitCalendar.h"

#include "platform/core/Surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

qint16 PetitCalendar::FirstWeekdayOf(int year, int month)
{
    // QDate counts Monday as 1 and Sunday as 7; % 7 + 1 turns this into Sunday 1 to Saturday 7, so
    // a month starting on Wednesday gives 4.
    return qint16(QDate(year, month, 1).dayOfWeek() % 7 + 1);
}

qint16 PetitCalendar::CountDaysInMonth(int year, int month)
{
    if (month == 12)
        return 31;
    const QDate first = month == 0 ? QDate(year - 1, 12, 1) : QDate(year, month, 1);
    // The length is the gap to the next month's first day, so a leap February gives 29, and
    // January's previous month (0) is the December before.
    return qint16(first.daysTo(first.addMonths(1)));
}

void PetitCalendar::PrintAt(double x, double y, const QString &text)
{
    // The position is set on the surface first, so the print that follows starts at x, y.
    CalendarSurface->setCurrentX(x);
    CalendarSurface->setCurrentY(y);
    CalendarSurface->print(text);
}

void PetitCalendar::SetDayColor(int k)
{
    switch (k % 7) {
    case 0: CalendarSurface->setForeColor(Red); break;
    case 6: CalendarSurface->setForeColor(Blue); break;
    default: CalendarSurface->setForeColor(Black); break;
    }
}

void PetitCalendar::printDay(int k, int number)
{
    const QString text = QStringLiteral("%1").arg(number, 2);
    PrintAt(float((k % 7) * double(CellWidth) + TextInsetX),
            float((k / 7 + 1) * double(CellHeight) + TextInsetY), text);
}

void PetitCalendar::drawMonth()
{
    Surface &s = *CalendarSurface;
    s.setDrawMode(Surface::DrawMode::Copy);
    s.clear();

    CellWidth = float(s.outerWidth() / 7.0);
    CellHeight = float(s.outerHeight() / 8.0);
    TextInsetX = float(s.textWidth(QStringLiteral("W")) / 2.0);
    TextInsetY = float(double(CellHeight) / 2.0);

    static const QString initials = QStringLiteral("日月火水木金土");
    for (int i = 0; i < 7; ++i) {
        SetDayColor(i);
        PrintAt(float(i * double(CellWidth) + TextInsetX), TextInsetY, initials.at(i));
    }

    const int year = CalendarDate.year();
    const int month = CalendarDate.month();
    FirstWeekday = FirstWeekdayOf(year, month);
    MonthDays = CountDaysInMonth(year, month);
    const int previousDays = CountDaysInMonth(year, month - 1);
    // Day numbers below 1 name cells of the previous month. A month starting Wednesday (4) has
    // FirstCellDay -2, and days -2 to 0 fill cells 0 to 2, printed as 28, 29 and 30 after a 30-day
    // month.
    FirstCellDay = qint16(2 - FirstWeekday);

    s.setFontBold(false);
    s.setForeColor(Silver);
    for (int i = 0; i <= FirstWeekday - 2; ++i)
        printDay(i, previousDays - FirstWeekday + 2 + i);

    for (int d = 1; d <= MonthDays; ++d) {
        const int k = FirstWeekday + d - 2;
        SetDayColor(k);
        printDay(k, d);
    }

    s.setFontBold(false);
    int d = MonthDays + 1;
    int k = 0;
    // Runs at least once and stops after a Saturday cell, so a month ending on a Saturday still
    // gets a full grey week. LastCellDay is the last number used.
    do {
        s.setForeColor(Silver);
        k = FirstWeekday + d - 2;
        printDay(k, d - MonthDays);
        ++d;
    } while (k % 7 != 6);
    LastCellDay = qint16(d - 1);
}

bool PetitCalendar::toggleHighlight(int day)
{
    if (day < FirstCellDay || day > LastCellDay)
        return false;
    const int k = FirstWeekday + day - 2;
    const float x = float((k % 7) * double(CellWidth) + TextInsetX);
    const float y = float((k / 7 + 1) * double(CellHeight) + TextInsetY);
    const int column = k % 7;
    // Monday to Friday columns get the Black pen; Sunday and Saturday get Silver.
    const quint32 pen = column >= 1 && column <= 5 ? Black : Silver;
    Surface &s = *CalendarSurface;
    s.setDrawMode(Surface::DrawMode::NotXor);
    s.fillBoxRelative(x, y, 0.6 * double(CellWidth), 0.9 * double(CellHeight), pen);
    s.setDrawMode(Surface::DrawMode::Copy);
    return true;
}

qint16 PetitCalendar::dayAt(double x, double y) const
{
    if (!(CellWidth > 0 && CellHeight > 0))
        return std::numeric_limits<qint16>::min(); // nothing drawn yet
    // The column zone starts 0.2 cell left of the text anchor. The row subtracts the initials row
    // and starts 0.1 cell above the anchor.
    const double column = std::floor((x - TextInsetX + 0.2 * double(CellWidth)) / double(CellWidth));
    const double row = std::floor((y - TextInsetY - CellHeight + 0.1 * double(CellHeight))
                                  / double(CellHeight));
    const double d = column + 7 * row - FirstWeekday + 2;
    return qint16(std::clamp(d, -32768.0, 32767.0));
}
