#include "data/DayLineSearch.h"

#include "data/LineScan.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <utility>

namespace DayLineSearch {

namespace {

using LineScan::KeySize;
using LineScan::isLineEnd;

// The line whose key starts at p, without its line end.
QByteArrayView lineWithKeyAt(QByteArrayView file, qsizetype p)
{
    const qsizetype start = LineScan::lineStart(file, p);
    return file.sliced(start, p + KeySize - start);
}

// Bytes kept, shared, are these very bytes: memory shared cannot have changed, as a
// change copies it first.
bool sameMemory(const QByteArray &kept, QByteArrayView file)
{
    return !kept.isNull() && file.data() == kept.constData() && file.size() == kept.size();
}

using LineRange = CommitEdit::Range;

// One pass over a file that is expected to end every line with CR LF: the day's
// lines, or false when a lone CR or LF shows another kind of line end.
bool findDayLines(QByteArrayView file, const char *key, Scan scan, QVarLengthArray<LineRange, 4> &found)
{
    return LineScan::forEachKey<true>(
        file, LineScan::KeyTest::of(key),
        [&](qsizetype at, qsizetype start) {
            if (std::memcmp(file.data() + at, key, KeySize) == 0)
                found.append({start, at + KeySize == file.size() ? at + KeySize : at + KeySize + 2});
        },
        scan);
}

bool endsWithKey(QByteArrayView line, QByteArrayView key)
{
    return line.size() >= KeySize && line.last(KeySize) == key;
}

} // namespace

std::optional<QByteArrayView> lastDayLine(QByteArrayView file, QByteArrayView key, Scan scan)
{
    if (key.size() != KeySize || file.size() < KeySize)
        return std::nullopt;
    const qsizetype p = LineScan::lastKey(file, key.data(), file.size() - KeySize, 0, scan);
    if (p < 0)
        return std::nullopt;
    return lineWithKeyAt(file, p);
}

namespace {

// Every line but the day's, each rebuilt with CR LF: for files with other line ends.
QByteArray rebuiltOtherLines(QByteArrayView file, QByteArrayView key)
{
    QByteArray others;
    others.reserve(file.size() + 2);
    LineScan::forEachLine(file, [&](qsizetype start, qsizetype end) {
        const QByteArrayView line = file.sliced(start, end - start);
        if (endsWithKey(line, key))
            return;
        others += line;
        others += "\r\n";
    });
    others.chop(others.endsWith("\r\n") ? 2 : 0);
    return others;
}

} // namespace

QByteArray otherLines(QByteArray file, QByteArrayView key, Scan scan)
{
    QVarLengthArray<LineRange, 4> dayLines;
    if (key.size() != KeySize || !findDayLines(file, key.data(), scan, dayLines))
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

namespace {

// The edit of a file whose lines all end with CR LF but perhaps the last, once the
// day's lines in it are known.
CommitEdit editWithout(QByteArrayView file, std::optional<QByteArrayView> dayLine, CommitEdit edit)
{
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

} // namespace

CommitEdit commitEdit(QByteArrayView file, QByteArrayView key, std::optional<QByteArrayView> dayLine,
                      Scan scan)
{
    CommitEdit edit;
    if (key.size() != KeySize || !findDayLines(file, key.data(), scan, edit.removed)) {
        // Other line ends: every line is rebuilt, so all of it is replaced.
        QByteArray lines = rebuiltOtherLines(file, key);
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
    return editWithout(file, dayLine, std::move(edit));
}

void CommittedDay::remember(const QByteArray &file, QByteArrayView key)
{
    m_bytes = file;
    m_key = key.toByteArray();
    m_dayLineStart = -1;
    if (key.size() == KeySize && file.size() >= KeySize + 2 && file.endsWith("\r\n")
        && QByteArrayView(file).sliced(file.size() - 2 - KeySize, KeySize) == key)
        m_dayLineStart = LineScan::lineStart(file, file.size() - 2 - KeySize);
}

bool CommittedDay::knows(const QByteArray &file, QByteArrayView key) const
{
    return sameMemory(m_bytes, file) && key == m_key;
}

std::optional<CommitEdit> CommittedDay::edit(const QByteArray &file, QByteArrayView key,
                                             std::optional<QByteArrayView> dayLine) const
{
    if (!knows(file, key))
        return std::nullopt;
    CommitEdit edit;
    if (m_dayLineStart >= 0)
        edit.removed.append({m_dayLineStart, file.size()});
    return editWithout(file, dayLine, std::move(edit));
}

void CommittedDay::clear()
{
    m_bytes = QByteArray();
    m_key.clear();
    m_dayLineStart = -1;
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

bool Index::holds(const QByteArray &file) const
{
    return !m_slots.empty() && sameMemory(m_bytes, file);
}

bool Index::standsFor(QByteArrayView file) const
{
    return !m_slots.empty() && (sameMemory(m_bytes, file) || file == QByteArrayView(m_bytes));
}

bool Index::findsFarDay(const QByteArray &file, QByteArrayView key) const
{
    if (!holds(file))
        return false;
    const qsizetype at = lastKeyAt(key);
    return at < file.size() - KeySize - NearEnd;
}

std::optional<QByteArrayView> Index::nearEndDayLine(QByteArrayView file, QByteArrayView key)
{
    if (key.size() != KeySize || file.size() < KeySize)
        return std::nullopt;
    const qsizetype top = file.size() - KeySize;
    const qsizetype p = LineScan::lastKey(file, key.data(), top, std::max<qsizetype>(0, top - NearEnd));
    if (p < 0)
        return std::nullopt;
    return lineWithKeyAt(file, p);
}

void Index::standFor(const QByteArray &file)
{
    if (!standsFor(file))
        build(file);
    m_bytes = file;
}

qsizetype Index::lastKeyAt(QByteArrayView key) const
{
    if (m_slots.empty() || key.size() != KeySize)
        return -1;
    const qsizetype end = find(keyValue(key.data()));
    return end < 0 ? -1 : end - KeySize;
}

void Index::clear()
{
    m_slots.clear();
    m_bytes = QByteArray();
}

std::optional<QByteArrayView> Index::lastDayLine(const QByteArray &file, QByteArrayView key)
{
    // A key with a line end in it never ends a line of the index's kind.
    if (key.size() != KeySize || file.size() < KeySize || std::any_of(key.begin(), key.end(), isLineEnd))
        return DayLineSearch::lastDayLine(file, key);
    // Near the end first: found there, the day needs no comparison of the whole file.
    if (!holds(file)) {
        if (const auto line = nearEndDayLine(file, key))
            return line;
        if (file.size() - KeySize <= NearEnd)
            return std::nullopt; // the search above saw the whole file
        standFor(file);
    }
    const qsizetype at = lastKeyAt(key);
    if (at < 0)
        return std::nullopt;
    return lineWithKeyAt(file, at);
}

void Index::build(QByteArrayView file)
{
    // The lines' keys in file order first.
    std::vector<Slot> lines;
    lines.reserve(std::size_t(file.size() / 24 + 1));
    LineScan::forEachKey<false, true>(file, LineScan::KeyTest::any(),
                         [&](qsizetype at, qsizetype) { lines.push_back({keyValue(file.data() + at), at + KeySize}); });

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
    // A date's key: dates take slots in their order, so that the days of a month or a
    // year, looked up together, share cache lines; spread by a hash, each day of a
    // year's summary was a miss of its own.
    char text[KeySize];
    std::memcpy(text, &key, sizeof text);
    if (LineScan::KeyDate date; LineScan::readKeyDate(text, date))
        return std::size_t((date.year * 13 + date.month) * 32 + date.day) & (m_slots.size() - 1);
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
