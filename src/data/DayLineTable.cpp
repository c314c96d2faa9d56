#include "data/DayLineTable.h"

#include "platform/core/Cp932.h"

#include <QtEndian>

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

struct KeyDate
{
    int year, month, day;
};

// The date of eight digits, read eight bytes at once: every line of a year is read.
bool readKey(const char *text, KeyDate &date)
{
    const quint64 bytes = qFromLittleEndian<quint64>(text); // text[0] in the lowest byte
    const quint64 highNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    const quint64 zeros = 0x3030303030303030ULL;
    const quint64 digits = bytes - zeros;
    // A digit is 0x30-0x39: high nibble 3, and the low one not past 9.
    if ((bytes & highNibbles) != zeros || ((digits + 0x0606060606060606ULL) & highNibbles) != 0)
        return false;
    auto digit = [digits](int i) { return int(digits >> (8 * i) & 0xF); };
    date.year = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
    date.month = digit(4) * 10 + digit(5);
    date.day = digit(6) * 10 + digit(7);
    return true;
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

inline void DayLineTable::takeKeyAt(qsizetype at, qsizetype start)
{
    KeyDate key;
    if (!readKey(m_file.data() + at, key))
        return;
    const unsigned index = unsigned(key.year * 12 + key.month - 1 - m_first);
    // A month 00 or 13 may land on a neighbour's index: it is no month.
    if (index >= unsigned(m_monthCount) || key.month < 1 || key.month > 12 || key.day < 1
        || key.day > monthLength(key.year, key.month))
        return;
    if (start < 0) {
        const char *data = m_file.data();
        for (start = at; start > 0 && !isLineEnd(data[start - 1]);)
            --start;
    }
    m_places[index][key.day - 1] = {start, at + 8 - start};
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
        // Few lines are the month's: each finds its start when it is taken.
        p = scanBlocks<false>([&](const char *at) {
            return _mm_and_si128(_mm_cmpeq_epi8(load(at + 3), yearUnits), _mm_cmpeq_epi8(load(at + 5), monthUnits));
        });
    } else {
        const __m128i tensA = _mm_set1_epi8(digitOf(firstYear, 1));
        const __m128i tensB = _mm_set1_epi8(digitOf(lastYear, 1));
        const __m128i unitsA = _mm_set1_epi8(digitOf(firstYear, 0));
        const __m128i unitsB = _mm_set1_epi8(digitOf(lastYear, 0));
        // A year of lines may be all the file's: their starts are known from the line ends.
        p = scanBlocks<true>([&](const char *at) {
            return _mm_and_si128(either(load(at + 2), tensA, tensB), either(load(at + 3), unitsA, unitsB));
        });
    }
#endif
    const char *data = file.data();
    const qsizetype size = file.size();
    for (; p + 8 <= size; ++p) {
        if (p + 8 == size || isLineEnd(data[p + 8]))
            takeKeyAt(p, -1);
    }
}

#ifdef ZEL_DAY_LINE_TABLE_SSE2
template <bool KnowStarts, typename KeyDigits>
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
        unsigned keys = unsigned(_mm_movemask_epi8(_mm_and_si128(endBytes, keyDigits(data + p))));
        if constexpr (KnowStarts) {
            const unsigned ends = unsigned(_mm_movemask_epi8(endBytes));
            for (; keys; keys &= keys - 1) {
                const int at = std::countr_zero(keys);
                const unsigned endsBefore = ends & ((1u << at) - 1);
                takeKeyAt(p + at, endsBefore ? p + 8 + std::bit_width(endsBefore) : lastEnd + 1);
            }
            if (ends)
                lastEnd = p + 8 + std::bit_width(ends) - 1;
        } else {
            for (; keys; keys &= keys - 1)
                takeKeyAt(p + std::countr_zero(keys), -1);
        }
    }
    return p;
}
#endif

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
