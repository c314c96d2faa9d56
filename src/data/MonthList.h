#pragma once

#include "data/DayLineIndex.h"
#include "data/DayRecord.h"
#include "data/LeftOutLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// One month of the data file as the day list shows it: the line of every day, the
// month's totals and the captions of the month and its neighbors.
class MonthList
{
public:
    // Empty unless the year has at most four digits, as a line's key writes it, and
    // the month is 1-12. An index that stands for the file finds the days without a
    // pass over it.
    static std::optional<MonthList> fromDataFile(QByteArrayView dataFile, int year, int month,
                                                 const DayLineIndex *index = nullptr);

    int year() const { return m_year; }
    int month() const { return m_month; }
    // December has 31, February 29 in leap years.
    int listedMonthLength() const { return m_length; }

    // The day's line without its line end, the later one where the file holds two;
    // for a day without a line the zero line, e.g. "2000,09,5,0,0,0,0,0,0,".
    QByteArray dayLine(int day) const;
    // True when the file holds a line for the day.
    bool hasLine(int day) const { return !m_dayLines.at(day - 1).isEmpty(); }
    // Fields 4 to 9 of the day's line in line order, decoded, as written in the file.
    DayRecord::LineCountTexts countTexts(int day) const;

    // The days' numbers summed in line order (hours, minutes, books, brochures,
    // magazines, return visits).
    const DayRecord::LineCounts &totals() const { return m_totals; }
    // The totals as the list's last row shows them: minutes carried into hours.
    std::array<int, DayRecord::LineCountFields> totalsRow() const;

    QString titleCaption() const;    // 2000年09月
    QString previousCaption() const; // 2000年8月
    QString nextCaption() const;     // 2000年10月

    // The day lines left out of the totals: a number beyond 16 bits, or a total that
    // would pass the 16-bit limit. The days are added in order, so a later day's line
    // is the one that would overflow.
    const LeftOutLines &leftOut() const { return m_leftOut; }
    bool isLeftOut(int day) const { return m_dayLeftOut.at(day - 1); }

private:
    MonthList(int year, int month);
    void addDays(QByteArrayView dataFile, const DayLineIndex *index);

    int m_year = 0;
    int m_month = 0;
    int m_length = 0;
    std::array<QByteArray, 31> m_dayLines;
    std::array<bool, 31> m_dayLeftOut{};
    DayRecord::LineCounts m_totals{};
    LeftOutLines m_leftOut;
};
