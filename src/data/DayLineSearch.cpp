#include "data/DayLineSearch.h"

#include "platform/core/TextFile.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__) || defined(_M_X64)
#define ZEL_HAVE_SSE2 1
#include <emmintrin.h>
#endif

// Thirty-two bytes at a time where the processor has AVX2, asked at run time.
#if defined(ZEL_HAVE_SSE2) && (defined(__GNUC__) || defined(__clang__))
#define ZEL_HAVE_AVX2 1
#include <immintrin.h>
#endif

namespace DayLineSearch {

namespace {

constexpr qsizetype KeySize = 8;

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The key's eight bytes at p, and a line end or the file's end right after them.
bool keyEndsLineAt(const char *data, qsizetype size, qsizetype p, const char *key)
{
    const qsizetype after = p + KeySize;
    return (after == size || isLineEnd(data[after])) && std::memcmp(data + p, key, KeySize) == 0;
}

qsizetype lineStartBefore(const char *data, qsizetype p)
{
    while (p > 0 && !isLineEnd(data[p - 1]))
        --p;
    return p;
}

// A line end that is not part of a CR LF pair.
bool loneLineEndAt(const char *data, qsizetype size, qsizetype i)
{
    if (data[i] == '\n')
        return i == 0 || data[i - 1] != '\r';
    if (data[i] == '\r')
        return i + 1 == size || data[i + 1] != '\n';
    return false;
}

// Positions p from `hi` down to `lo` where the key ends a line: the highest, or -1.
qsizetype lastKeyEndPortable(const char *data, qsizetype size, const char *key, qsizetype hi,
                             qsizetype lo)
{
    for (; hi >= lo; --hi)
        if (keyEndsLineAt(data, size, hi, key))
            return hi;
    return -1;
}

#ifdef ZEL_HAVE_SSE2
__m128i load(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

qsizetype lastKeyEndVector(const char *data, qsizetype size, const char *key, qsizetype hi,
                           qsizetype lo)
{
    // Positions whose sixteen-byte window would reach past the end, one by one.
    for (; hi >= lo && hi > size - KeySize - 16; --hi)
        if (keyEndsLineAt(data, size, hi, key))
            return hi;
    // Then sixteen positions at a time: the key's first and last bytes with a line
    // end after them are rare enough to check one by one, highest first.
    const __m128i first = _mm_set1_epi8(key[0]);
    const __m128i last = _mm_set1_epi8(key[KeySize - 1]);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; hi - 15 >= lo; hi -= 16) {
        const char *at = data + hi - 15;
        const __m128i end = load(at + KeySize);
        const __m128i candidates = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi8(load(at), first), _mm_cmpeq_epi8(load(at + KeySize - 1), last)),
            _mm_or_si128(_mm_cmpeq_epi8(end, cr), _mm_cmpeq_epi8(end, lf)));
        for (unsigned mask = unsigned(_mm_movemask_epi8(candidates)); mask;) {
            const int bit = 31 - std::countl_zero(mask);
            const qsizetype p = hi - 15 + bit;
            if (keyEndsLineAt(data, size, p, key))
                return p;
            mask &= ~(1u << bit);
        }
    }
    return lastKeyEndPortable(data, size, key, hi, lo);
}
#endif

qsizetype lastKeyEnd(const char *data, qsizetype size, const char *key, Scan scan, qsizetype hi,
                     qsizetype lo = 0)
{
#ifdef ZEL_HAVE_SSE2
    if (scan != Scan::Portable)
        return lastKeyEndVector(data, size, key, hi, lo);
#endif
    Q_UNUSED(scan);
    return lastKeyEndPortable(data, size, key, hi, lo);
}

// The line whose key starts at p, without its line end.
QByteArrayView lineWithKeyAt(QByteArrayView file, qsizetype p)
{
    const qsizetype start = lineStartBefore(file.data(), p);
    return file.sliced(start, p + KeySize - start);
}

using LineRange = CommitEdit::Range;

// One forward pass over a file that is expected to end every line with CR LF: the
// day's lines, or false as soon as a lone CR or LF shows another kind of line end.
bool findDayLinesPortable(const char *data, qsizetype size, const char *key, qsizetype from,
                          QVarLengthArray<LineRange, 4> &found)
{
    for (qsizetype i = from; i < size; ++i) {
        if (loneLineEndAt(data, size, i))
            return false;
        if (i + KeySize <= size && keyEndsLineAt(data, size, i, key)) {
            const qsizetype end = i + KeySize == size ? size : i + KeySize + 2;
            found.append({lineStartBefore(data, i), end});
        }
    }
    return true;
}

#ifdef ZEL_HAVE_AVX2
bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

__attribute__((target("avx2"))) __m256i load32(const char *at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
}

// The vector pass below, thirty-two bytes at a time from i >= 1: where it stopped,
// or -1 when a lone CR or LF showed.
__attribute__((target("avx2"))) qsizetype findDayLinesWide(const char *data, qsizetype size, const char *key,
                                                           qsizetype i, QVarLengthArray<LineRange, 4> &found)
{
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i first = _mm256_set1_epi8(key[0]);
    const __m256i last = _mm256_set1_epi8(key[KeySize - 1]);
    for (; i + 32 + KeySize <= size; i += 32) {
        const char *at = data + i;
        const __m256i here = load32(at);
        const __m256i crHere = _mm256_cmpeq_epi8(here, cr);
        const __m256i lfHere = _mm256_cmpeq_epi8(here, lf);
        const __m256i lone = _mm256_or_si256(_mm256_andnot_si256(_mm256_cmpeq_epi8(load32(at - 1), cr), lfHere),
                                             _mm256_andnot_si256(_mm256_cmpeq_epi8(load32(at + 1), lf), crHere));
        const __m256i keyish = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(here, first), _mm256_cmpeq_epi8(load32(at + KeySize - 1), last)),
            _mm256_cmpeq_epi8(load32(at + KeySize), cr));
        const __m256i either = _mm256_or_si256(lone, keyish);
        if (_mm256_testz_si256(either, either))
            continue;
        if (!_mm256_testz_si256(lone, lone))
            return -1;
        for (unsigned mask = unsigned(_mm256_movemask_epi8(keyish)); mask; mask &= mask - 1) {
            const qsizetype p = i + std::countr_zero(mask);
            if (keyEndsLineAt(data, size, p, key))
                found.append({lineStartBefore(data, p), p + KeySize + 2});
        }
    }
    return i;
}
#endif

bool findDayLines(const char *data, qsizetype size, const char *key, Scan scan,
                  QVarLengthArray<LineRange, 4> &found)
{
    qsizetype i = 0;
#ifdef ZEL_HAVE_SSE2
    if (scan != Scan::Portable && size > 0) {
        if (loneLineEndAt(data, size, 0))
            return false;
        if (size >= KeySize && keyEndsLineAt(data, size, 0, key))
            found.append({0, KeySize == size ? size : KeySize + 2});
        i = 1;
#ifdef ZEL_HAVE_AVX2
        if (scan == Scan::Vector && haveAvx2()) {
            i = findDayLinesWide(data, size, key, i, found);
            if (i < 0)
                return false;
        }
#endif
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i first = _mm_set1_epi8(key[0]);
        const __m128i last = _mm_set1_epi8(key[KeySize - 1]);
        for (; i + 16 + KeySize <= size; i += 16) {
            const char *at = data + i;
            const __m128i here = load(at);
            const __m128i crHere = _mm_cmpeq_epi8(here, cr);
            const __m128i lfHere = _mm_cmpeq_epi8(here, lf);
            // LF without a CR before it, CR without an LF after it.
            const __m128i lone = _mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi8(load(at - 1), cr), lfHere),
                                              _mm_andnot_si128(_mm_cmpeq_epi8(load(at + 1), lf), crHere));
            const __m128i keyish = _mm_and_si128(
                _mm_and_si128(_mm_cmpeq_epi8(here, first), _mm_cmpeq_epi8(load(at + KeySize - 1), last)),
                _mm_cmpeq_epi8(load(at + KeySize), cr));
            if (!_mm_movemask_epi8(_mm_or_si128(lone, keyish)))
                continue;
            if (_mm_movemask_epi8(lone))
                return false;
            for (unsigned mask = unsigned(_mm_movemask_epi8(keyish)); mask; mask &= mask - 1) {
                const qsizetype p = i + std::countr_zero(mask);
                if (keyEndsLineAt(data, size, p, key))
                    found.append({lineStartBefore(data, p), p + KeySize + 2});
            }
        }
    }
#endif
    Q_UNUSED(scan);
    return findDayLinesPortable(data, size, key, i, found);
}

bool endsWithKey(const QByteArray &line, QByteArrayView key)
{
    return line.size() >= KeySize && QByteArrayView(line).last(KeySize) == key;
}

} // namespace

std::optional<QByteArrayView> lastDayLine(QByteArrayView file, QByteArrayView key, Scan scan)
{
    if (key.size() != KeySize || file.size() < KeySize)
        return std::nullopt;
    const qsizetype p = lastKeyEnd(file.data(), file.size(), key.data(), scan, file.size() - KeySize);
    if (p < 0)
        return std::nullopt;
    return lineWithKeyAt(file, p);
}

namespace {

// Every line but the day's, each rebuilt with CR LF: for files with other line ends.
QByteArray rebuiltOtherLines(const QByteArray &file, QByteArrayView key)
{
    QByteArray others;
    others.reserve(file.size() + 2);
    for (const QByteArray &line : TextFile::splitLines(file)) {
        if (endsWithKey(line, key))
            continue;
        others += line;
        others += "\r\n";
    }
    others.chop(others.endsWith("\r\n") ? 2 : 0);
    return others;
}

} // namespace

QByteArray otherLines(QByteArray file, QByteArrayView key, Scan scan)
{
    QVarLengthArray<LineRange, 4> dayLines;
    if (key.size() != KeySize || !findDayLines(file.constData(), file.size(), key.data(), scan, dayLines))
        return rebuiltOtherLines(file, key);
    for (qsizetype i = dayLines.size() - 1; i >= 0; --i)
        file.remove(dayLines[i].start, dayLines[i].end - dayLines[i].start);
    if (file.endsWith("\r\n"))
        file.chop(2);
    return file;
}

QList<QByteArrayView> CommitEdit::parts(QByteArrayView file) const
{
    QList<QByteArrayView> pieces;
    qsizetype from = 0;
    for (const Range &range : removed) {
        if (range.start > from)
            pieces.append(file.sliced(from, range.start - from));
        from = range.end;
    }
    if (from < file.size())
        pieces.append(file.sliced(from));
    if (dropFirstLineEnd)
        pieces.first() = pieces.first().sliced(2);
    pieces.append(appended);
    return pieces;
}

void CommitEdit::apply(QByteArray &file) const
{
    for (qsizetype i = removed.size() - 1; i >= 0; --i)
        file.remove(removed[i].start, removed[i].end - removed[i].start);
    file += appended;
    if (dropFirstLineEnd)
        file.remove(0, 2);
}

CommitEdit commitEdit(QByteArrayView file, QByteArrayView key, std::optional<QByteArrayView> dayLine,
                      Scan scan)
{
    CommitEdit edit;
    if (key.size() != KeySize || !findDayLines(file.data(), file.size(), key.data(), scan, edit.removed)) {
        // Other line ends: every line is rebuilt, so all of it is replaced.
        QByteArray lines = rebuiltOtherLines(file.toByteArray(), key);
        if (dayLine) {
            lines += "\r\n";
            lines += *dayLine;
            if (lines.startsWith("\r\n"))
                lines.remove(0, 2);
        }
        edit.removed = {{0, file.size()}};
        edit.appended = lines + "\r\n";
        return edit;
    }

    // The bytes left run from `first` to `last`, whole lines ending with CR LF but
    // perhaps the last, which otherLines would join with one.
    qsizetype first = 0;
    for (const LineRange &range : edit.removed)
        if (range.start == first)
            first = range.end;
    qsizetype last = file.size();
    for (qsizetype i = edit.removed.size() - 1; i >= 0 && edit.removed[i].end == last; --i)
        last = edit.removed[i].start;
    const bool nothingLeft = first >= last;
    const auto crLfAt = [&](qsizetype at) { return file.sliced(at).startsWith("\r\n"); };
    const bool endsWithCrLf = last - first >= 2 && crLfAt(last - 2);
    if (nothingLeft ? !dayLine : !endsWithCrLf)
        edit.appended += "\r\n";
    if (dayLine) {
        edit.appended += *dayLine;
        edit.appended += "\r\n";
        edit.dropFirstLineEnd = !nothingLeft && crLfAt(first);
    }
    return edit;
}

namespace {

// Bytes from the end within which a day is looked for before an index is built:
// the days a user selects most are the latest.
constexpr qsizetype NearEnd = 64 * 1024;

void prefetch(const void *at)
{
#if defined(__GNUC__)
    __builtin_prefetch(at, 1);
#else
    Q_UNUSED(at);
#endif
}

quint64 keyValue(const char *at)
{
    quint64 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

bool Index::standsFor(QByteArrayView file) const
{
    return !m_slots.empty() && file == QByteArrayView(m_bytes);
}

std::optional<QByteArrayView> Index::lastDayLine(QByteArrayView file, QByteArrayView key)
{
    // A key with a line end in it never ends a line of the index's kind.
    if (key.size() != KeySize || file.size() < KeySize || std::any_of(key.begin(), key.end(), isLineEnd))
        return DayLineSearch::lastDayLine(file, key);
    // Near the end first: found there, the day needs no comparison of the whole file.
    const qsizetype top = file.size() - KeySize;
    const qsizetype p = lastKeyEnd(file.data(), file.size(), key.data(), Fastest, top,
                                   std::max<qsizetype>(0, top - NearEnd));
    if (p >= 0)
        return lineWithKeyAt(file, p);
    if (!standsFor(file)) {
        build(file);
        m_bytes = file.toByteArray();
    }
    const qsizetype end = find(keyValue(key.data()));
    if (end < 0)
        return std::nullopt;
    return lineWithKeyAt(file, end - KeySize);
}

void Index::build(QByteArrayView file)
{
    const char *data = file.data();
    const qsizetype size = file.size();

    // The lines' keys in file order first: a line's last eight bytes are its key
    // when no line end is among them.
    std::vector<Slot> lines;
    lines.reserve(std::size_t(size / 24 + 1));
    qsizetype previousEnd = -1;
    const auto lineEndsAt = [&](qsizetype q) {
        if (q - previousEnd > KeySize)
            lines.push_back({keyValue(data + q - KeySize), q});
        previousEnd = q;
    };
    qsizetype i = 0;
#ifdef ZEL_HAVE_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i here = load(data + i);
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(here, cr), _mm_cmpeq_epi8(here, lf))));
        for (; mask; mask &= mask - 1)
            lineEndsAt(i + std::countr_zero(mask));
    }
#endif
    for (; i < size; ++i)
        if (isLineEnd(data[i]))
            lineEndsAt(i);
    lineEndsAt(size); // the file's end ends its last line

    // A table at most two thirds full. Each key's slot is fetched a few lines ahead,
    // so that its cache miss overlaps the ones before it.
    std::size_t capacity = 64;
    m_shift = 64 - 6;
    while (capacity * 2 < lines.size() * 3) {
        capacity *= 2;
        --m_shift;
    }
    m_slots.assign(capacity, Slot{});
    constexpr std::size_t Ahead = 16;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k + Ahead < lines.size())
            prefetch(&m_slots[slotOf(lines[k + Ahead].key)]);
        insert(lines[k].key, lines[k].end);
    }
}

std::size_t Index::slotOf(quint64 key) const
{
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> m_shift);
}

void Index::insert(quint64 key, qsizetype end)
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = slotOf(key);; i = (i + 1) & mask) {
        Slot &slot = m_slots[i];
        if (!slot.end) {
            slot = {key, end};
            return;
        }
        // Lines come in file order: the later line of a key wins.
        if (slot.key == key) {
            slot.end = end;
            return;
        }
    }
}

qsizetype Index::find(quint64 key) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = slotOf(key);; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (!slot.end)
            return -1;
        if (slot.key == key)
            return slot.end;
    }
}

} // namespace DayLineSearch
