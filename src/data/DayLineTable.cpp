#include "data/DayLineTable.h"

#include "platform/core/Cp932.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#define ZEL_DAY_LINE_TABLE_SSE2 1
#include <emmintrin.h>
#endif

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The eight bytes as a number, or -1 unless all are digits.
int digitsValue(const char *text)
{
    int value = 0;
    for (int i = 0; i < 8; ++i) {
        const unsigned digit = unsigned(text[i]) - '0';
        if (digit > 9)
            return -1;
        value = value * 10 + int(digit);
    }
    return value;
}

#ifdef ZEL_DAY_LINE_TABLE_SSE2
char digitOf(int value, int place)
{
    for (; place > 0; --place)
        value /= 10;
    return char('0' + value % 10);
}

__m128i load(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

__m128i either(__m128i bytes, __m128i one, __m128i other)
{
    return _mm_or_si128(_mm_cmpeq_epi8(bytes, one), _mm_cmpeq_epi8(bytes, other));
}
#endif

} // namespace

int DayLineTable::monthLength(int year, int month)
{
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : Lengths[month - 1];
}

// A key is eight bytes before a line end. Only the few places where the year's last
// digits (and, for one month, the month's last) are those of the run are looked at
// closely: the files run to hundreds of thousands of lines.
DayLineTable::DayLineTable(QByteArrayView file, int firstYear, int firstMonth, int monthCount)
    : m_file(file)
    , m_first(firstYear * 12 + firstMonth - 1)
    , m_monthCount(qBound(0, monthCount, MaxMonths))
{
    qsizetype p = 0;
#ifdef ZEL_DAY_LINE_TABLE_SSE2
    const int lastYear = (m_first + m_monthCount - 1) / 12;
    if (m_monthCount == 1) {
        const __m128i yearUnits = _mm_set1_epi8(digitOf(firstYear, 0));
        const __m128i monthUnits = _mm_set1_epi8(digitOf(firstMonth, 0));
        p = scanBlocks([&](const char *at) {
            return _mm_and_si128(_mm_cmpeq_epi8(load(at + 3), yearUnits), _mm_cmpeq_epi8(load(at + 5), monthUnits));
        });
    } else {
        const __m128i tensA = _mm_set1_epi8(digitOf(firstYear, 1));
        const __m128i tensB = _mm_set1_epi8(digitOf(lastYear, 1));
        const __m128i unitsA = _mm_set1_epi8(digitOf(firstYear, 0));
        const __m128i unitsB = _mm_set1_epi8(digitOf(lastYear, 0));
        p = scanBlocks([&](const char *at) {
            return _mm_and_si128(either(load(at + 2), tensA, tensB), either(load(at + 3), unitsA, unitsB));
        });
    }
#endif
    const char *data = file.data();
    const qsizetype size = file.size();
    for (; p + 8 <= size; ++p) {
        if (p + 8 < size && !isLineEnd(data[p + 8]))
            continue;
        qsizetype start = p;
        while (start > 0 && !isLineEnd(data[start - 1]))
            --start;
        takeKeyAt(p, start);
    }
}

#ifdef ZEL_DAY_LINE_TABLE_SSE2
template <typename KeyDigits>
qsizetype DayLineTable::scanBlocks(KeyDigits &&keyDigits)
{
    const char *data = m_file.data();
    const qsizetype size = m_file.size();
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    // The last line end before the block's keys, where their lines start.
    qsizetype lastEnd = -1;
    for (qsizetype i = 0; i < qMin<qsizetype>(8, size); ++i) {
        if (isLineEnd(data[i]))
            lastEnd = i;
    }
    qsizetype p = 0;
    for (; p + 8 + 16 <= size; p += 16) {
        const __m128i endBytes = either(load(data + p + 8), carriageReturn, lineFeed);
        const unsigned ends = unsigned(_mm_movemask_epi8(endBytes));
        // The LF of a CR LF ends no key: half the line ends of most files.
        const __m128i keyEnds = _mm_andnot_si128(_mm_cmpeq_epi8(load(data + p + 7), carriageReturn), endBytes);
        unsigned keys = unsigned(_mm_movemask_epi8(_mm_and_si128(keyEnds, keyDigits(data + p))));
        for (; keys; keys &= keys - 1) {
            const int at = std::countr_zero(keys);
            const unsigned endsBefore = ends & ((1u << at) - 1);
            takeKeyAt(p + at, endsBefore ? p + 8 + std::bit_width(endsBefore) : lastEnd + 1);
        }
        if (ends)
            lastEnd = p + 8 + std::bit_width(ends) - 1;
    }
    return p;
}
#endif

void DayLineTable::takeKeyAt(qsizetype at, qsizetype start)
{
    const int key = digitsValue(m_file.data() + at);
    if (key < 0)
        return;
    const int year = key / 10000;
    const int month = key / 100 % 100;
    const int day = key % 100;
    const unsigned index = unsigned(year * 12 + month - 1 - m_first);
    // A month 00 or 13 may land on a neighbour's index: it is no month.
    if (index >= unsigned(m_monthCount) || month < 1 || month > 12 || day < 1 || day > monthLength(year, month))
        return;
    m_places[index][day - 1] = {start, at + 8 - start};
}

QByteArrayView DayLineTable::line(int monthIndex, int day) const
{
    const Place &at = place(monthIndex, day);
    return at.found() ? line(at) : QByteArrayView();
}

int DayLineTable::lineNumber(const Place &place) const
{
    const char *data = m_file.data();
    int ends = 0;
    for (qsizetype i = 0; i < place.start; ++i)
        ends += data[i] == '\n' || (data[i] == '\r' && data[i + 1] != '\n');
    return ends + 1;
}

void DayLineTable::LeftOut::add(const Place &place, BadLine::Why why)
{
    ++m_count;
    if (!m_first || place.start < m_first->start) {
        m_first = &place;
        m_why = why;
    }
}

LeftOutLines DayLineTable::LeftOut::named(const DayLineTable &table) const
{
    LeftOutLines lines;
    lines.count = m_count;
    if (m_first)
        lines.first = BadLine{table.lineNumber(*m_first), Cp932::decode(table.line(*m_first)), m_why};
    return lines;
}
