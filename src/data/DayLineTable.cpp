/*
 * Builds a table of each date's line over a run of up to twelve months. An index that stands for
 * the bytes answers one day at a time. Otherwise a single pass passes only keys whose digits could
 * fall in the run to takeKeyAt, and takeKeyAt checks the whole date. LeftOut keeps pointers to
 * places in the table, so the table must outlive the naming of left-out lines.
 */
#include "data/DayLineTable.h"

#include "data/LineScan.h"
#include "platform/core/Cp932.h"

#include <algorithm>

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

char digitOf(int value, int place)
{
    // place counts digits from the ones: digitOf(2024, 0) is '4', and digitOf(2024, 1) is '2'.
    for (; place > 0; --place)
        value /= 10;
    return char('0' + value % 10);
}

} // namespace

int DayLineTable::monthLength(int year, int month)
{
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12 or Lengths is read out of range; takeKeyAt checks the month before it
    // calls this.
    return month == 2 && isLeapYear(year) ? 29 : Lengths[month - 1];
}

inline void DayLineTable::takeKeyAt(qsizetype at, qsizetype start)
{
    LineScan::KeyDate key;
    if (!LineScan::readKeyDate(m_file.data() + at, key))
        return;
    // A key before the run wraps to a huge unsigned value and fails the range test: with the run
    // starting in January 2024, December 2023 gives -1.
    const unsigned index = unsigned(key.year * 12 + key.month - 1 - m_first);
    // A month 00 or 13 may land on a neighbour's index: it is no month.
    if (index >= unsigned(m_monthCount) || key.month < 1 || key.month > 12 || key.day < 1
        || key.day > monthLength(key.year, key.month))
        return;
    // When one date has several lines, each one overwrites the last, so the table ends with the
    // latest line taken. The size covers the key but not the line end.
    m_places[index][key.day - 1] = {start, at + 8 - start};
}

// Only the keys whose year's last digits (and, for one month, the month's last) are
// those of the run are read: the files run to hundreds of thousands of lines.
DayLineTable::DayLineTable(QByteArrayView file, int firstYear, int firstMonth, int monthCount,
                           const DayLineIndex *index, LineScan::Scan scan)
    : m_file(file)
    , m_first(firstYear * 12 + firstMonth - 1)
    , m_monthCount(qBound(0, monthCount, MaxMonths))
{
    if (index && index->standsFor(file)) {
        lookUpEveryDay(*index);
        return;
    }
    const auto take = [this](qsizetype at, qsizetype start) { takeKeyAt(at, start); };
    if (m_monthCount == 1) {
        // Few lines are the month's: each finds its start when it is taken.
        const LineScan::KeyTest test{
            {{3, digitOf(firstYear, 0), digitOf(firstYear, 0)}, {5, digitOf(firstMonth, 0), digitOf(firstMonth, 0)}}, 2};
        LineScan::forEachKey(file, test, take, scan);
    } else {
        // A year of lines may be all the file's.
        const int lastYear = (m_first + m_monthCount - 1) / 12;
        const LineScan::KeyTest test{
            {{2, digitOf(firstYear, 1), digitOf(lastYear, 1)}, {3, digitOf(firstYear, 0), digitOf(lastYear, 0)}}, 2};
        LineScan::forEachKey<false, true>(file, test, take, scan);
    }
}

void DayLineTable::lookUpEveryDay(const DayLineIndex &index)
{
    for (int i = 0; i < m_monthCount; ++i) {
        // For m_first + i = 24298 this gives year 2024, and 24298 % 12 + 1 = 11.
        const int year = (m_first + i) / 12;
        const int month = (m_first + i) % 12 + 1;
        // The key starts as yyyyMM00, and the two day bytes are written in for each day of the
        // month.
        char key[8] = {digitOf(year, 3), digitOf(year, 2), digitOf(year, 1), digitOf(year, 0),
                       digitOf(month, 1), digitOf(month, 0), '0', '0'};
        for (int day = 1; day <= monthLength(year, month); ++day) {
            key[6] = digitOf(day, 1);
            key[7] = digitOf(day, 0);
            const qsizetype at = index.lastKeyAt(QByteArrayView(key, sizeof key));
            if (at >= 0) {
                // The index gives only where the key sits, so the line's start is found from
                // there.
                const qsizetype start = LineScan::lineStart(m_file, at);
                m_places[i][day - 1] = {start, at + LineScan::KeySize - start};
            }
        }
    }
}

QByteArrayView DayLineTable::line(int monthIndex, int day) const
{
    const Place &at = place(monthIndex, day);
    return at.found() ? line(at) : QByteArrayView();
}

int DayLineTable::lineNumber(const Place &place) const
{
    // Counts line ends from the file's start, a pass over every byte before the place.
    return LineScan::lineNumber(m_file, place.start);
}

void DayLineTable::LeftOut::add(const Place &place, BadLine::Why why)
{
    // Every day is counted, even when it is not among the ones named.
    ++m_count;
    const auto at = std::find_if(m_first.begin(), m_first.end(),
                                 [&place](const Kept &kept) { return place.start < kept.place->start; });
    // Once the list is full, a place later in the file than every kept one is only counted.
    if (at == m_first.end() && m_first.size() >= std::size_t(LeftOutLines::MostNamed))
        return;
    // The new place is put before the first kept one that starts after it, which keeps the list in
    // file order; any overflow drops the latest.
    m_first.insert(at, {&place, why});
    if (m_first.size() > std::size_t(LeftOutLines::MostNamed))
        m_first.pop_back();
}

LeftOutLines DayLineTable::LeftOut::named(const DayLineTable &table) const
{
    LeftOutLines lines;
    lines.count = m_count;
    // Each named line is given with its number and its bytes decoded from CP932.
    for (const Kept &kept : m_first)
        lines.named.append(BadLine{table.lineNumber(*kept.place), Cp932::decode(table.line(*kept.place)), kept.why});
    return lines;
}
