/*
 * Reads one month out of the data file's raw bytes. fromDataFile checks the year and month, then
 * addDays looks each day up in a DayLineTable, keeps its line and adds its counts in day order.
 * Lines that cannot be read or would overflow are marked left out.
 */
#include "data/MonthList.h"

#include "data/Counter.h"
#include "data/DataLines.h"
#include "data/DayLineTable.h"
#include "platform/core/Cp932.h"

#include <algorithm>

namespace {

QString yearMonthCaption(int year, int month)
{
    return QStringLiteral("%1年%2月").arg(year).arg(month);
}

// As a line's key writes them: four digits and two.
QByteArray yearDigits(int year)
{
    // Zero-padded to the key's widths: year 800 gives "0800", and month 3 gives "03".
    return QByteArray::number(year).rightJustified(4, '0');
}

QByteArray monthDigits(int month)
{
    return QByteArray::number(month).rightJustified(2, '0');
}

} // namespace

MonthList::MonthList(int year, int month)
    : m_year(year)
    , m_month(month)
    , m_length(DayLineTable::monthLength(year, month))
{
}

std::optional<MonthList> MonthList::fromDataFile(QByteArrayView dataFile, int year, int month,
                                                  const DayLineIndex *index)
{
    if (year < 0 || year > 9999 || month < 1 || month > 12)
        return std::nullopt;
    MonthList list(year, month);
    list.addDays(dataFile, index);
    return list;
}

void MonthList::addDays(QByteArrayView dataFile, const DayLineIndex *index)
{
    const DayLineTable table(dataFile, m_year, m_month, 1, index);
    DayLineTable::LeftOut leftOut;
    // Entries past the month's length stay empty and unflagged.
    for (int day = 1; day <= m_length; ++day) {
        const DayLineTable::Place &at = table.place(0, day);
        if (!at.found())
            continue; // a zero line adds nothing
        const QByteArrayView line = table.line(at);
        // The line is kept even when it is left out below, so dayLine, hasLine and countTexts
        // still show what the file holds.
        m_dayLines[day - 1] = line.toByteArray();
        const auto counts = DataLines::counts(line);
        if (counts && DataLines::addCounts(m_totals, *counts))
            continue;
        // Missing counts mean the line could not be read; counts that addCounts refused mean the
        // sum would have overflowed.
        leftOut.add(at, counts ? BadLine::Why::TotalTooLarge : BadLine::Why::Unreadable);
        m_dayLeftOut[day - 1] = true;
    }
    m_leftOut = leftOut.named(table);
}

QByteArray MonthList::dayLine(int day) const
{
    const QByteArray &line = m_dayLines.at(day - 1);
    if (!line.isEmpty())
        return line;
    // The zero line has no key and no line end: year 800, month 3, day 12 gives
    // "0800,03,12,0,0,0,0,0,0,".
    return yearDigits(m_year) + ',' + monthDigits(m_month) + ',' + QByteArray::number(day) + ",0,0,0,0,0,0,";
}

DayRecord::LineCountTexts MonthList::countTexts(int day) const
{
    const QByteArray line = dayLine(day);
    const auto fields = DataLines::countFields(line);
    DayRecord::LineCountTexts texts;
    for (int k = 0; k < DayRecord::LineCountFields; ++k)
        texts[k] = Cp932::decode(fields[k]);
    return texts;
}

std::array<int, DayRecord::LineCountFields> MonthList::totalsRow() const
{
    std::array<int, DayRecord::LineCountFields> row;
    std::copy(m_totals.begin(), m_totals.end(), row.begin());
    // Only hours and minutes change; the other four totals are copied as summed.
    constexpr std::size_t hours = lineIndexOf(Counter::Hours);
    constexpr std::size_t minutes = lineIndexOf(Counter::Minutes);
    const auto time = DataLines::carryMinutes(m_totals[hours], m_totals[minutes]);
    row[hours] = time.hours;
    row[minutes] = time.minutes;
    return row;
}

QString MonthList::titleCaption() const
{
    return QString::fromLatin1(yearDigits(m_year)) + u'年' + QString::fromLatin1(monthDigits(m_month)) + u'月';
}

QString MonthList::previousCaption() const
{
    // January's previous month is December of the year before, and December's next is January of
    // the year after; unlike the title, these captions are not zero-padded.
    return m_month == 1 ? yearMonthCaption(m_year - 1, 12) : yearMonthCaption(m_year, m_month - 1);
}

QString MonthList::nextCaption() const
{
    return m_month == 12 ? yearMonthCaption(m_year + 1, 1) : yearMonthCaption(m_year, m_month + 1);
}
