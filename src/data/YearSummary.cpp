#include "data/YearSummary.h"

#include "data/DataLines.h"
#include "platform/core/Cp932.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#define ZEL_YEAR_SUMMARY_SSE2 1
#include <emmintrin.h>
#endif

using namespace DataLines;

namespace {

QString hoursText(int hours, int minutes)
{
    const HoursAndMinutes time = carryMinutes(hours, minutes);
    return QString::number(time.hours) + u':' + QString::number(time.minutes).rightJustified(2, u'0');
}

// Calls lineFound(start, end) for every line of the file in order, [start, end)
// being the line without its end. CR LF, LF and a lone CR each end a line; a last
// line without an end counts. Line ends are looked for sixteen bytes at a time
// where the processor allows it, as the files run to hundreds of thousands of lines.
template <typename LineFound>
void forEachLine(QByteArrayView file, LineFound &&lineFound)
{
    const char *data = file.data();
    const qsizetype size = file.size();
    qsizetype start = 0;
    auto lineEndAt = [&](qsizetype i) {
        if (i < start)
            return; // the LF of a CR LF
        lineFound(start, i);
        start = i + (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n' ? 2 : 1);
    };
    qsizetype i = 0;
#ifdef ZEL_YEAR_SUMMARY_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        for (unsigned ends = unsigned(_mm_movemask_epi8(
                 _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
             ends; ends &= ends - 1)
            lineEndAt(i + std::countr_zero(ends));
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == '\r' || data[i] == '\n')
            lineEndAt(i);
    }
    if (start < size)
        lineFound(start, size);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number beyond 16 bits reads as this, which no year is and no month may be.
constexpr int BeyondInt16 = 1 << 20;

int wholeValue(QByteArrayView field)
{
    return countValue(field).value_or(BeyondInt16);
}

struct LineDate
{
    int year;
    int month;
};

// "2000,9," or "2000,10,": year and month as the program writes every line.
bool readPlainDate(QByteArrayView line, LineDate &date)
{
    const char *d = line.data();
    if (line.size() < 8 || d[4] != ',' || !isDigit(d[0]) || !isDigit(d[1]) || !isDigit(d[2]) || !isDigit(d[3])
        || !isDigit(d[5]))
        return false;
    date.year = (d[0] - '0') * 1000 + (d[1] - '0') * 100 + (d[2] - '0') * 10 + (d[3] - '0');
    if (d[6] == ',') {
        date.month = d[5] - '0';
        return true;
    }
    if (isDigit(d[6]) && d[7] == ',') {
        date.month = (d[5] - '0') * 10 + (d[6] - '0');
        return true;
    }
    return false;
}

LineDate dateOf(QByteArrayView line)
{
    LineDate date;
    if (readPlainDate(line, date))
        return date;
    const qsizetype firstComma = line.indexOf(',');
    if (firstComma < 0)
        return {wholeValue(line), 0};
    qsizetype secondComma = line.indexOf(',', firstComma + 1);
    if (secondComma < 0)
        secondComma = line.size();
    return {wholeValue(line.first(firstComma)),
            wholeValue(line.sliced(firstComma + 1, secondComma - firstComma - 1))};
}

bool isMonthNumber(int month)
{
    return month >= 0 && month <= 13;
}

// Adds a line to the sums where its year and month place it; false when the line
// cannot be read, and then nothing of it is added.
Q_NEVER_INLINE bool addLine(YearSummary &summary, QByteArrayView line)
{
    const auto [year, month] = dateOf(line);
    if (!isMonthNumber(month))
        return false;
    if (year == summary.year && month == summary.month) {
        const auto values = counts(line);
        return values && addCounts(summary.monthTotals, *values);
    }
    if (summary.serviceYear.contains(year, month)) {
        const auto values = counts(line);
        if (!values || !addCounts(summary.restTotals, *values))
            return false;
        summary.hoursByMonth[month] += (*values)[Hours];
        summary.minutesByMonth[month] += (*values)[Minutes];
    }
    return true;
}

} // namespace

YearSummary summarizeYear(QByteArrayView dataFile, int year, int month)
{
    YearSummary summary;
    summary.year = year;
    summary.month = month;
    summary.serviceYear = serviceYearOf(year, month);

    int lineNumber = 0;
    forEachLine(dataFile, [&](qsizetype start, qsizetype end) {
        ++lineNumber;
        const QByteArrayView line = dataFile.sliced(start, end - start);
        if (line.isEmpty())
            return;
        // Nearly every line of a long file is of another year: passed over at once.
        LineDate date;
        if (readPlainDate(line, date) && isMonthNumber(date.month) && date.year != summary.serviceYear.endYear
            && date.year != summary.serviceYear.endYear - 1)
            return;
        if (!addLine(summary, line) && !summary.badLine)
            summary.badLine = BadLine{lineNumber, Cp932::decode(line.toByteArray())};
    });

    const DayRecord::LineCounts &inMonth = summary.monthTotals;
    const DayRecord::LineCounts &rest = summary.restTotals;
    summary.monthHoursText = hoursText(inMonth[Hours], inMonth[Minutes]);
    if (month >= 1 && month <= 12)
        summary.hoursByMonth[month] = carryMinutes(inMonth[Hours], inMonth[Minutes]).hours;
    summary.yearHoursText = hoursText(rest[Hours] + inMonth[Hours], rest[Minutes] + inMonth[Minutes]);
    summary.yearBooks = rest[Books] + inMonth[Books];
    summary.yearBrochures = rest[Brochures] + inMonth[Brochures];
    summary.yearMagazines = rest[Magazines] + inMonth[Magazines];
    summary.yearReturnVisits = rest[ReturnVisits] + inMonth[ReturnVisits];
    for (int m = 1; m <= 12; ++m)
        summary.monthHours[m - 1] = carryMinutes(summary.hoursByMonth[m], summary.minutesByMonth[m]).hours;
    return summary;
}
