#pragma once

#include "platform/core/LineEnds.h"

#include <QByteArrayView>
#include <QtEndian>
#include <QtGlobal>

#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#define ZEL_LINE_SCAN_SSE2 1
#include <emmintrin.h>
#endif

// The one walk over the data file's bytes that every reader of it takes. CR LF, LF
// and a lone CR each end a line, and a day's line is known by its last eight bytes,
// its key: so the walk looks for keys, eight bytes before a line end or the file's
// end, and lets a cheap test of a few of their bytes pick the ones worth a look.
// Files run to hundreds of thousands of lines: sixteen places are tested at once
// where the processor allows it, and the byte-by-byte walk must answer the same.
namespace LineScan {

constexpr qsizetype KeySize = 8;

struct KeyDate
{
    int year, month, day;
};

// The date of a key's eight digits, read eight bytes at once, as every line of a year
// is read; false when they are not all digits.
inline bool readKeyDate(const char *key, KeyDate &date)
{
    const quint64 bytes = qFromLittleEndian<quint64>(key); // key[0] in the lowest byte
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

enum class Scan { Portable, Vector };

#ifdef ZEL_LINE_SCAN_SSE2
constexpr Scan Fastest = Scan::Vector;
#else
constexpr Scan Fastest = Scan::Portable;
#endif

using LineEnds::isLineEnd;
using LineEnds::forEachLine;
using LineEnds::lineNumber;

// A line end that is not half of a CR LF pair.
inline bool loneLineEndAt(QByteArrayView file, qsizetype at)
{
    if (file[at] == '\n')
        return at == 0 || file[at - 1] != '\r';
    if (file[at] == '\r')
        return at + 1 == file.size() || file[at + 1] != '\n';
    return false;
}

// The start of the line that holds `at`.
inline qsizetype lineStart(QByteArrayView file, qsizetype at)
{
    const char *data = file.data();
    while (at > 0 && !isLineEnd(data[at - 1]))
        --at;
    return at;
}


// Which keys are worth a look: each of up to two of the key's bytes one of two
// values. A test with no byte lets every key through.
struct KeyTest
{
    struct Byte
    {
        int offset;
        char one, other;
    };
    Byte bytes[2];
    int count = 0;

    static KeyTest any() { return {}; }
    // The key's first and last bytes: most lines of another day fail it.
    static KeyTest of(const char *key)
    {
        return {{{0, key[0], key[0]}, {int(KeySize) - 1, key[KeySize - 1], key[KeySize - 1]}}, 2};
    }

    bool passes(const char *key) const
    {
        for (int i = 0; i < count; ++i)
            if (key[bytes[i].offset] != bytes[i].one && key[bytes[i].offset] != bytes[i].other)
                return false;
        return true;
    }
};

namespace detail {
#ifdef ZEL_LINE_SCAN_SSE2
inline __m128i load(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

inline __m128i either(__m128i bytes, char one, char other)
{
    return _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(one)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(other)));
}

// The sixteen keys starting at `at` that pass the test, one bit each.
inline __m128i passing(const KeyTest &test, const char *at)
{
    __m128i all = _mm_set1_epi8(char(0xFF));
    for (int i = 0; i < test.count; ++i)
        all = _mm_and_si128(all, either(load(at + test.bytes[i].offset), test.bytes[i].one, test.bytes[i].other));
    return all;
}
#endif
} // namespace detail

// In file order, key(at, lineStart) for every key that passes the test: `at` where its
// eight bytes start, `lineStart` where its line does. Both walks answer alike: the
// same keys, and true. ManyKeys, for a test most lines pass: every line's start is
// kept rather than looked for at each key.
// With StopAtLoneEnd, a lone CR or LF anywhere stops the walk, which then answers
// false, as both walks do; but the keys given before it stopped differ between them
// (the vector walk stops a block later or sooner), so a caller must throw them away.
template <bool StopAtLoneEnd = false, bool ManyKeys = false, typename Key>
bool forEachKey(QByteArrayView file, const KeyTest &test, Key &&key, Scan scan = Fastest)
{
    const char *data = file.data();
    const qsizetype size = file.size();
    // Where the line of the keys ahead starts: after the last line end behind them.
    qsizetype start = 0;
    for (qsizetype i = 0; i < qMin(KeySize, size); ++i) {
        if (StopAtLoneEnd && loneLineEndAt(file, i))
            return false;
        if (isLineEnd(data[i]))
            start = i + 1;
    }
    qsizetype p = 0;
#ifdef ZEL_LINE_SCAN_SSE2
    if (scan == Scan::Vector) {
        const auto blocks = [&](auto passing) {
            const __m128i cr = _mm_set1_epi8('\r');
            const __m128i lf = _mm_set1_epi8('\n');
            // Sixteen keys from `at`, the bytes after them at at + 8, one bit each.
            struct Half
            {
                __m128i ends, keys, lone;
            };
            const auto half = [&](const char *at) {
                const char *after = at + KeySize;
                const __m128i here = detail::load(after);
                const __m128i crs = _mm_cmpeq_epi8(here, cr);
                const __m128i lfs = _mm_cmpeq_epi8(here, lf);
                Half bits{_mm_or_si128(crs, lfs), _mm_setzero_si128(), _mm_setzero_si128()};
                bits.keys = _mm_and_si128(bits.ends, passing(at));
                if constexpr (StopAtLoneEnd) {
                    bits.lone = _mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi8(detail::load(after - 1), cr), lfs),
                                             _mm_andnot_si128(_mm_cmpeq_epi8(detail::load(after + 1), lf), crs));
                }
                return bits;
            };
            const auto mask = [](__m128i low, __m128i high) {
                return unsigned(_mm_movemask_epi8(low)) | unsigned(_mm_movemask_epi8(high)) << 16;
            };
            // Thirty-two keys a step; one more byte is read for a CR's partner.
            for (; p + KeySize + 32 + 1 <= size; p += 32) {
                const Half low = half(data + p);
                const Half high = half(data + p + 16);
                if constexpr (!ManyKeys) {
                    // Most steps hold neither a lone line end nor a key worth a look.
                    const __m128i stops = _mm_or_si128(_mm_or_si128(low.keys, low.lone), _mm_or_si128(high.keys, high.lone));
                    if (!_mm_movemask_epi8(stops))
                        continue;
                }
                const struct
                {
                    unsigned ends, keys, lone;
                } masks{mask(low.ends, high.ends), mask(low.keys, high.keys), StopAtLoneEnd ? mask(low.lone, high.lone) : 0u};
                if (StopAtLoneEnd && masks.lone)
                    return false;
                for (unsigned keys = masks.keys; keys; keys &= keys - 1) {
                    const int bit = std::countr_zero(keys);
                    const unsigned endsBefore = masks.ends & ((1u << bit) - 1);
                    qsizetype lineStart = p + KeySize + std::bit_width(endsBefore);
                    if (!endsBefore)
                        lineStart = ManyKeys ? start : LineScan::lineStart(file, p + bit + KeySize);
                    // A line end among the key's own bytes: no key.
                    if (lineStart <= p + bit)
                        key(p + bit, lineStart);
                }
                // No branch on the line ends: with lines of thirty bytes, most steps
                // hold one, in no order a processor could guess.
                if constexpr (ManyKeys)
                    start = masks.ends ? p + KeySize + std::bit_width(masks.ends) : start;
            }
            return true;
        };
        bool whole;
        const KeyTest::Byte a = test.bytes[0];
        const KeyTest::Byte b = test.count > 1 ? test.bytes[1] : a;
        const __m128i aOne = _mm_set1_epi8(a.one), aOther = _mm_set1_epi8(a.other);
        const __m128i bOne = _mm_set1_epi8(b.one), bOther = _mm_set1_epi8(b.other);
        if (test.count == 0) {
            whole = blocks([](const char *) { return _mm_set1_epi8(char(0xFF)); });
        } else if (a.one == a.other && b.one == b.other) {
            whole = blocks([&](const char *at) {
                return _mm_and_si128(_mm_cmpeq_epi8(detail::load(at + a.offset), aOne),
                                     _mm_cmpeq_epi8(detail::load(at + b.offset), bOne));
            });
        } else {
            whole = blocks([&](const char *at) {
                const __m128i atA = detail::load(at + a.offset);
                const __m128i atB = detail::load(at + b.offset);
                return _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(atA, aOne), _mm_cmpeq_epi8(atA, aOther)),
                                     _mm_or_si128(_mm_cmpeq_epi8(atB, bOne), _mm_cmpeq_epi8(atB, bOther)));
            });
        }
        if (!whole)
            return false;
        if constexpr (!ManyKeys)
            start = LineScan::lineStart(file, qMin(p + KeySize, size));
    }
#endif
    Q_UNUSED(scan);
    for (; p + KeySize <= size; ++p) {
        const qsizetype after = p + KeySize;
        if (after < size) {
            if (StopAtLoneEnd && loneLineEndAt(file, after))
                return false;
            if (!isLineEnd(data[after]))
                continue;
        }
        if (start <= p && test.passes(data + p))
            key(p, start);
        start = after + 1;
    }
    return true;
}

// The last key in [lo, hi] (where keys start) that equals `wanted`, or -1. Days
// selected most are the latest, found at the file's end without a pass over it.
inline qsizetype lastKey(QByteArrayView file, const char *wanted, qsizetype hi, qsizetype lo = 0,
                         Scan scan = Fastest)
{
    const char *data = file.data();
    const qsizetype size = file.size();
    const auto isKeyAt = [&](qsizetype p) {
        const qsizetype after = p + KeySize;
        return (after == size || isLineEnd(data[after])) && std::memcmp(data + p, wanted, KeySize) == 0;
    };
#ifdef ZEL_LINE_SCAN_SSE2
    if (scan == Scan::Vector) {
        // Places whose window of sixteen would reach past the end, one by one.
        for (; hi >= lo && hi > size - KeySize - 16; --hi)
            if (isKeyAt(hi))
                return hi;
        const KeyTest test = KeyTest::of(wanted);
        for (; hi - 15 >= lo; hi -= 16) {
            const char *at = data + hi - 15;
            const __m128i ends = detail::either(detail::load(at + KeySize), '\r', '\n');
            for (unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(ends, detail::passing(test, at)))); mask;) {
                const int bit = 31 - std::countl_zero(mask);
                if (isKeyAt(hi - 15 + bit))
                    return hi - 15 + bit;
                mask &= ~(1u << bit);
            }
        }
    }
#endif
    Q_UNUSED(scan);
    for (; hi >= lo; --hi)
        if (isKeyAt(hi))
            return hi;
    return -1;
}

} // namespace LineScan
