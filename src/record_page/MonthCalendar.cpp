/*
 * Draws one month on a Surface and maps points back to day numbers. drawMonth must run first: it
 * sizes the cells from the surface and prints the weekday initials, then the previous month's tail
 * in grey, then the month, then grey days of the next month. It also stores the fields that
 * toggleHighlight and dayAt read. All three place a day at cell k = firstWeekday + day - 2, in
 * column k % 7 and row k / 7 + 1, the row below the initials.
 */
#include "record_page/MonthCalendar.h"

#include "platform/ui/Colors.h"
#include "platform/ui/Surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

qint16 MonthCalendar::firstWeekdayOf(int year, int month)
{
    // QDate counts Monday as 1 and Sunday as 7; % 7 + 1 turns this into Sunday 1 to Saturday 7, so
    // a month starting on Wednesday gives 4.
    return qint16(QDate(year, month, 1).dayOfWeek() % 7 + 1);
}

qint16 MonthCalendar::daysInMonth(int year, int month)
{
    if (month == 12)
        return 31;
    const QDate first = month == 0 ? QDate(year - 1, 12, 1) : QDate(year, month, 1);
    // The length is the gap to the next month's first day, so a leap February comes out as 29.
    return qint16(first.daysTo(first.addMonths(1)));
}

void MonthCalendar::setWeekdayColor(int k)
{
    switch (k % 7) {
    case 0: surface->setForeColor(Colors::Red); break;
    case 6: surface->setForeColor(Colors::Blue); break;
    default: surface->setForeColor(Colors::Black); break;
    }
}

void MonthCalendar::printDay(int k, int number)
{
    const QString text = QStringLiteral("%1").arg(number, 2);
    surface->printAt(float((k % 7) * double(cellWidth) + textInsetX),
            float((k / 7 + 1) * double(cellHeight) + textInsetY), text);
}

void MonthCalendar::drawMonth()
{
    Surface &s = *surface;
    s.setDrawMode(Surface::DrawMode::Copy);
    s.clear();

    cellWidth = float(s.outerWidth() / 7.0);
    cellHeight = float(s.outerHeight() / 8.0);
    textInsetX = float(s.textWidth(QStringLiteral("W")) / 2.0);
    textInsetY = float(double(cellHeight) / 2.0);

    static const QString initials = QStringLiteral("日月火水木金土");
    for (int i = 0; i < 7; ++i) {
        setWeekdayColor(i);
        surface->printAt(float(i * double(cellWidth) + textInsetX), textInsetY, initials.at(i));
    }

    const int year = calendarDate.year();
    const int month = calendarDate.month();
    firstWeekday = firstWeekdayOf(year, month);
    monthLength = daysInMonth(year, month);
    const int previousDays = daysInMonth(year, month - 1);
    // Day numbers below 1 name cells of the previous month. A month starting Wednesday (4) has
    // firstCellDay -2, and days -2 to 0 fill cells 0 to 2, printed as 28, 29 and 30 after a 30-day
    // month.
    firstCellDay = qint16(2 - firstWeekday);

    s.setFontBold(false);
    s.setForeColor(Colors::Silver);
    for (int i = 0; i <= firstWeekday - 2; ++i)
        printDay(i, previousDays - firstWeekday + 2 + i);

    for (int d = 1; d <= monthLength; ++d) {
        const int k = firstWeekday + d - 2;
        setWeekdayColor(k);
        printDay(k, d);
    }

    s.setFontBold(false);
    int d = monthLength + 1;
    int k = 0;
    // Runs at least once and stops after a Saturday cell, so a month ending on a Saturday still
    // gets a full grey week. lastCellDay is the last number used, above monthLength.
    do {
        s.setForeColor(Colors::Silver);
        k = firstWeekday + d - 2;
        printDay(k, d - monthLength);
        ++d;
    } while (k % 7 != 6);
    lastCellDay = qint16(d - 1);
}

bool MonthCalendar::toggleHighlight(int day)
{
    if (day < firstCellDay || day > lastCellDay)
        return false;
    const int k = firstWeekday + day - 2;
    const float x = float((k % 7) * double(cellWidth) + textInsetX);
    const float y = float((k / 7 + 1) * double(cellHeight) + textInsetY);
    const int column = k % 7;
    // A black pen for the Monday to Friday columns and silver for Sunday and Saturday.
    const QColor pen = column >= 1 && column <= 5 ? Colors::Black : Colors::Silver;
    Surface &s = *surface;
    s.setDrawMode(Surface::DrawMode::NotXor);
    s.fillBoxRelative(x, y, 0.6 * double(cellWidth), 0.9 * double(cellHeight), pen);
    s.setDrawMode(Surface::DrawMode::Copy);
    return true;
}

qint16 MonthCalendar::dayAt(double x, double y) const
{
    if (!(cellWidth > 0 && cellHeight > 0))
        return std::numeric_limits<qint16>::min(); // nothing drawn yet
    const double column = std::floor((x - textInsetX + 0.2 * double(cellWidth)) / double(cellWidth));
    const double row = std::floor((y - textInsetY - cellHeight + 0.1 * double(cellHeight))
                                  / double(cellHeight));
    const double d = column + 7 * row - firstWeekday + 2;
    return qint16(std::clamp(d, -32768.0, 32767.0));
}
