/*
 * Sums a data file's day lines for one service year and for a reference month in it, through a
 * DayLineTable built over the twelve months from September. Each day found goes through addDay,
 * which adds it to its month's and the year's counts together, or leaves it out and records why.
 * The order the days are added in decides which lines a 16-bit overflow leaves out. The sums then
 * fill the summary's texts, the year's counts and each month's whole hours for the graph.
 */
#include "data/YearSummary.h"

#include "data/Counter.h"
#include "data/DataLines.h"
#include "data/DayLineTable.h"

#include <algorithm>
#include <vector>

using namespace DataLines;

namespace {

constexpr std::size_t Hours = lineIndexOf(Counter::Hours);
constexpr std::size_t Minutes = lineIndexOf(Counter::Minutes);

QString hoursText(int hours, int minutes)
{
    const HoursAndMinutes time = carryMinutes(hours, minutes);
    // Prints as "h:mm" with the minutes padded to two digits, so 5 shows as "05".
    return QString::number(time.hours) + u':' + QString::number(time.minutes).rightJustified(2, u'0');
}

// Index of a month in its service year, September first.
int indexInServiceYear(int month)
{
    // Maps September to 0 and August to 11: 12 gives 3 and 1 gives 4.
    return month >= 9 ? month - 9 : month + 3;
}

} // namespace

YearSummary summarizeYear(QByteArrayView dataFile, int year, int month, const DayLineIndex *index,
                          SumOrder order)
{
    YearSummary summary;
    summary.year = year;
    summary.month = month;
    summary.serviceYear = serviceYearOf(year, month);

    const DayLineTable table(dataFile, summary.serviceYear.endYear - 1, 9, 12, index);
    std::array<DayRecord::LineCounts, 12> byMonth{};
    DayLineTable::LeftOut leftOut;
    auto addDay = [&](int index, const DayLineTable::Place &at) {
        const auto values = counts(table.line(at));
        // Sums are added on copies and stored only when both additions succeed, so a day is in
        // both its month's total and the year's, or in neither.
        DayRecord::LineCounts monthSums = byMonth[index];
        DayRecord::LineCounts yearSums = summary.yearTotals;
        if (values && addCounts(monthSums, *values) && addCounts(yearSums, *values)) {
            byMonth[index] = monthSums;
            summary.yearTotals = yearSums;
        } else {
            leftOut.add(at, values ? BadLine::Why::TotalTooLarge : BadLine::Why::Unreadable);
        }
    };
    auto addMonth = [&](int index) {
        for (int day = 1; day <= 31; ++day) {
            const DayLineTable::Place &at = table.place(index, day);
            if (at.found())
                addDay(index, at);
        }
    };
    const bool monthInYear = month >= 1 && month <= 12;
    // A month outside 1 to 12 has no reference index: the month totals stay zero and all twelve
    // months are added in service-year order.
    const int reference = monthInYear ? indexInServiceYear(month) : -1;
    if (order == SumOrder::FileOrder) {
        struct Found
        {
            int index;
            const DayLineTable::Place *place;
        };
        std::vector<Found> found;
        found.reserve(366);
        for (int index = 0; index < 12; ++index)
            for (int day = 1; day <= 31; ++day)
                if (const DayLineTable::Place &at = table.place(index, day); at.found())
                    found.push_back({index, &at});
        // Sorting by each place's start puts the days in the order their lines lie in the file.
        std::sort(found.begin(), found.end(),
                  [](const Found &a, const Found &b) { return a.place->start < b.place->start; });
        for (const Found &day : found)
            addDay(day.index, *day.place);
    } else {
        // First, the year's total is the month's while the month is added: the month
        // loses no line to the year's limit that its list would count.
        if (monthInYear)
            addMonth(reference);
        for (int index = 0; index < 12; ++index) {
            if (index != reference)
                addMonth(index);
        }
    }

    summary.leftOut = leftOut.named(table);
    if (monthInYear)
        summary.monthTotals = byMonth[reference];
    const DayRecord::LineCounts &inMonth = summary.monthTotals;
    const DayRecord::LineCounts &inYear = summary.yearTotals;
    summary.monthHoursText = hoursText(inMonth[Hours], inMonth[Minutes]);
    summary.yearHoursText = hoursText(inYear[Hours], inYear[Minutes]);
    summary.yearBooks = inYear[lineIndexOf(Counter::Books)];
    summary.yearBrochures = inYear[lineIndexOf(Counter::Brochures)];
    summary.yearMagazines = inYear[lineIndexOf(Counter::Magazines)];
    summary.yearReturnVisits = inYear[lineIndexOf(Counter::ReturnVisits)];
    // Loops by calendar month, so monthHours[0] is January, read from service-year index 4.
    for (int m = 1; m <= 12; ++m) {
        const DayRecord::LineCounts &sums = byMonth[indexInServiceYear(m)];
        summary.monthHours[m - 1] = carryMinutes(sums[Hours], sums[Minutes]).hours;
    }
    return summary;
}
