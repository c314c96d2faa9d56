#include "data/YearSummary.h"

#include "data/Counter.h"
#include "data/DataLines.h"
#include "platform/core/Cp932.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#define ZEL_YEAR_SUMMARY_SSE2 1
#include <emmintrin.h>
#endif

using namespace DataLines;

namespace {

// Places of the counts within a line.
constexpr std::size_t Hours = lineIndexOf(Counter::Hours);
constexpr std::size_t Minutes = lineIndexOf(Counter::Minutes);
constexpr std::size_t Books = lineIndexOf(Counter::Books);
constexpr std::size_t Brochures = lineIndexOf(Counter::Brochures);
constexpr std::size_t Magazines = lineIndexOf(Counter::Magazines);
constexpr std::size_t ReturnVisits = lineIndexOf(Counter::ReturnVisits);

QString hoursText(int hours, int minutes)
{
    const HoursAndMinutes time = carryMinutes(hours, minutes);
    return QString::number(time.hours) + u':' + QString::number(time.minutes).rightJustified(2, u'0');
}

// The CR and LF bytes of a file in order, found sixteen bytes at a time where the
// processor allows it: the files run to hundreds of thousands of lines.
class LineEndScan
{
public:
    explicit LineEndScan(QByteArrayView file)
        : m_data(file.data())
        , m_size(file.size())
    {
    }

    // The next CR or LF, or the file's size when none is left.
    qsizetype next()
    {
#ifdef ZEL_YEAR_SUMMARY_SSE2
        while (m_ends == 0) {
            if (m_blockEnd >= m_size)
                return m_size;
            m_ends = endsInBlockAt(m_blockEnd);
            m_blockEnd += 16;
        }
        const qsizetype at = m_blockEnd - 16 + std::countr_zero(m_ends);
        m_ends &= m_ends - 1;
        return at;
#else
        while (m_next < m_size && m_data[m_next] != '\r' && m_data[m_next] != '\n')
            ++m_next;
        return m_next < m_size ? m_next++ : m_size;
#endif
    }

private:
#ifdef ZEL_YEAR_SUMMARY_SSE2
    unsigned endsInBlockAt(qsizetype at) const
    {
        __m128i block;
        if (at + 16 <= m_size) {
            block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_data + at));
        } else {
            char last[16] = {};
            std::memcpy(last, m_data + at, size_t(m_size - at));
            block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(last));
        }
        return unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')))));
    }

    qsizetype m_blockEnd = 0;
    unsigned m_ends = 0;
#else
    qsizetype m_next = 0;
#endif
    const char *m_data;
    qsizetype m_size;
};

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
Q_ALWAYS_INLINE bool readPlainDate(QByteArrayView line, LineDate &date)
{
    const char *text = line.data();
    if (line.size() < 8 || text[4] != ',' || !isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[2])
        || !isDigit(text[3]) || !isDigit(text[5]))
        return false;
    date.year = (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    if (text[6] == ',') {
        date.month = text[5] - '0';
        return true;
    }
    if (isDigit(text[6]) && text[7] == ',') {
        date.month = (text[5] - '0') * 10 + (text[6] - '0');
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

// The other months' hours and minutes as summed, by month number (0-13).
struct TimeByMonth
{
    std::array<int, 14> hours{};
    std::array<int, 14> minutes{};
};

// Adds a line dated `date` to the sums where its year and month place it; false
// when the line cannot be read, and then nothing of it is added.
Q_NEVER_INLINE bool addLine(YearSummary &summary, TimeByMonth &others, QByteArrayView line, LineDate date)
{
    const auto [year, month] = date;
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
        others.hours[month] += (*values)[Hours];
        others.minutes[month] += (*values)[Minutes];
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

    // CR LF, LF and a lone CR each end a line; a last line without an end counts.
    const char *data = dataFile.data();
    const qsizetype size = dataFile.size();
    LineEndScan lineEnds(dataFile);
    TimeByMonth others;
    int lineNumber = 0;
    for (qsizetype start = 0; start < size;) {
        qsizetype end = lineEnds.next();
        while (end < start) // the LF of a CR LF
            end = lineEnds.next();
        ++lineNumber;
        const QByteArrayView line(data + start, end - start);
        start = end + (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
        if (line.isEmpty())
            continue;
        // Nearly every line of a long file is of another year: passed over at once.
        const LineDate date = dateOf(line);
        if (isMonthNumber(date.month) && date.year != summary.serviceYear.endYear
            && date.year != summary.serviceYear.endYear - 1)
            continue;
        if (!addLine(summary, others, line, date) && !summary.badLine)
            summary.badLine = BadLine{lineNumber, Cp932::decode(line)};
    }

    const DayRecord::LineCounts &inMonth = summary.monthTotals;
    const DayRecord::LineCounts &rest = summary.restTotals;
    summary.monthHoursText = hoursText(inMonth[Hours], inMonth[Minutes]);
    summary.yearHoursText = hoursText(rest[Hours] + inMonth[Hours], rest[Minutes] + inMonth[Minutes]);
    summary.yearBooks = rest[Books] + inMonth[Books];
    summary.yearBrochures = rest[Brochures] + inMonth[Brochures];
    summary.yearMagazines = rest[Magazines] + inMonth[Magazines];
    summary.yearReturnVisits = rest[ReturnVisits] + inMonth[ReturnVisits];
    for (int m = 1; m <= 12; ++m)
        summary.monthHours[m - 1] = m == month ? carryMinutes(inMonth[Hours], inMonth[Minutes]).hours
                                               : carryMinutes(others.hours[m], others.minutes[m]).hours;
    return summary;
}
