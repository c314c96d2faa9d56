#include "data/MonthList.h"

#include "data/Counter.h"
#include "data/DataLines.h"
#include "platform/core/Cp932.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#define ZEL_MONTH_LIST_SSE2 1
#include <emmintrin.h>
#endif

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int year, int month)
{
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : Lengths[month - 1];
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

#ifdef ZEL_MONTH_LIST_SSE2
__m128i load(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}
#endif

QString yearMonthCaption(int year, int month)
{
    return QStringLiteral("%1年%2月").arg(year).arg(month);
}

} // namespace

MonthList::MonthList(int year, int month)
    : m_year(year)
    , m_month(month)
    , m_length(monthLength(year, month))
    , m_key(QByteArray::number(year).rightJustified(4, '0') + QByteArray::number(month).rightJustified(2, '0'))
{
}

std::optional<MonthList> MonthList::fromDataFile(QByteArrayView dataFile, QStringView monthKey)
{
    if (monthKey.size() != 6)
        return std::nullopt;
    for (QChar c : monthKey) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int month = monthKey.sliced(4).toInt();
    if (month < 1 || month > 12)
        return std::nullopt;
    MonthList list(monthKey.first(4).toInt(), month);
    list.collectDayLines(dataFile);
    list.addDays(dataFile);
    return list;
}

// A day's line is the one whose last eight bytes are the month's key and the day;
// a later one replaces an earlier one. Only the few places where the key's fourth
// and sixth bytes stand eight before a line end are looked at closely.
void MonthList::collectDayLines(QByteArrayView dataFile)
{
    const char *data = dataFile.data();
    const qsizetype size = dataFile.size();
    auto keyAt = [&](qsizetype p) {
        if (std::memcmp(data + p, m_key.constData(), 6) != 0 || !isDigit(data[p + 6]) || !isDigit(data[p + 7]))
            return;
        const int day = (data[p + 6] - '0') * 10 + (data[p + 7] - '0');
        if (day < 1 || day > 31)
            return;
        qsizetype start = p;
        while (start > 0 && !isLineEnd(data[start - 1]))
            --start;
        m_dayLines[day - 1] = QByteArray(data + start, p + 8 - start);
        m_dayLineStarts[day - 1] = start;
    };

    qsizetype p = 0;
#ifdef ZEL_MONTH_LIST_SSE2
    const __m128i yearDigit = _mm_set1_epi8(m_key[3]);
    const __m128i monthDigit = _mm_set1_epi8(m_key[5]);
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; p + 8 + 16 <= size; p += 16) {
        const __m128i end = load(data + p + 8);
        const __m128i keyDigits = _mm_and_si128(_mm_cmpeq_epi8(load(data + p + 3), yearDigit),
                                                _mm_cmpeq_epi8(load(data + p + 5), monthDigit));
        const __m128i candidates = _mm_and_si128(
            keyDigits, _mm_or_si128(_mm_cmpeq_epi8(end, carriageReturn), _mm_cmpeq_epi8(end, lineFeed)));
        for (unsigned mask = unsigned(_mm_movemask_epi8(candidates)); mask; mask &= mask - 1)
            keyAt(p + std::countr_zero(mask));
    }
#endif
    for (; p + 8 <= size; ++p) {
        if (p + 8 == size || isLineEnd(data[p + 8]))
            keyAt(p);
    }
}

void MonthList::addDays(QByteArrayView dataFile)
{
    for (int day = 1; day <= m_length; ++day) {
        const QByteArray &line = m_dayLines[day - 1];
        if (line.isEmpty())
            continue; // a zero line adds nothing
        const auto counts = DataLines::counts(line);
        const bool counted = counts && DataLines::addCounts(m_totals, *counts);
        if (!counted && !m_badLine) {
            const qsizetype start = m_dayLineStarts[day - 1];
            m_badLine = DataLines::badLine(dataFile, start, start + line.size());
        }
    }
}

QByteArray MonthList::dayLine(int day) const
{
    const QByteArray &line = m_dayLines.at(day - 1);
    if (!line.isEmpty())
        return line;
    return m_key.first(4) + ',' + m_key.sliced(4) + ',' + QByteArray::number(day) + ",0,0,0,0,0,0,";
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
    constexpr std::size_t hours = lineIndexOf(Counter::Hours);
    constexpr std::size_t minutes = lineIndexOf(Counter::Minutes);
    const auto time = DataLines::carryMinutes(m_totals[hours], m_totals[minutes]);
    row[hours] = time.hours;
    row[minutes] = time.minutes;
    return row;
}

QString MonthList::titleCaption() const
{
    return QString::fromLatin1(m_key.first(4)) + u'年' + QString::fromLatin1(m_key.sliced(4)) + u'月';
}

QString MonthList::previousCaption() const
{
    return m_month == 1 ? yearMonthCaption(m_year - 1, 12) : yearMonthCaption(m_year, m_month - 1);
}

QString MonthList::nextCaption() const
{
    return m_month == 12 ? yearMonthCaption(m_year + 1, 1) : yearMonthCaption(m_year, m_month + 1);
}
