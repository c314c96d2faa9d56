#include "data/DayLineIndex.h"

#include "data/LineScan.h"

#include <algorithm>
#include <cstring>

using DayLineSearch::lineWithKeyAt;
using DayLineSearch::sameMemory;
using LineScan::KeySize;

namespace {

// Commits an index follows before it lets go: each costs every look-up a step.
constexpr std::size_t MostCommitsFollowed = 64;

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

bool DayLineIndex::holds(const QByteArray &file) const
{
    return !m_slots.empty() && sameMemory(m_bytes, file);
}

bool DayLineIndex::standsFor(QByteArrayView file) const
{
    return !m_slots.empty() && !m_inCommit && (sameMemory(m_bytes, file) || file == QByteArrayView(m_bytes));
}

std::optional<QByteArrayView> DayLineIndex::nearEndDayLine(QByteArrayView file, QByteArrayView key)
{
    const qsizetype top = file.size() - KeySize;
    const qsizetype p = LineScan::lastKey(file, key.data(), top, std::max<qsizetype>(0, top - NearEnd));
    if (p < 0)
        return std::nullopt;
    return lineWithKeyAt(file, p);
}

void DayLineIndex::standFor(const QByteArray &file)
{
    if (!standsFor(file))
        build(file);
    m_bytes = file;
    m_searched = QByteArray();
}

qsizetype DayLineIndex::lastKeyAt(QByteArrayView key) const
{
    if (m_slots.empty() || key.size() != KeySize)
        return -1;
    const quint64 value = keyValue(key.data());
    for (const auto &[day, end] : m_committedDays)
        if (day == value)
            return end < 0 ? -1 : end - KeySize;
    qsizetype end = find(value);
    if (end < 0)
        return -1;
    for (const CommitEdit &commit : m_commits)
        end = commit.moved(end);
    return end - KeySize;
}

bool DayLineIndex::searched(const QByteArray &file) const
{
    return sameMemory(m_searched, file);
}

void DayLineIndex::outdated(const QByteArray &file)
{
    if (holds(file))
        clear();
    if (searched(file))
        m_searched = QByteArray();
}

void DayLineIndex::followCommit(const QByteArray &file, const CommitEdit &edit, QByteArrayView key)
{
    m_searched = QByteArray();
    // Bytes read afresh that are the same as the ones it stands for are taken on.
    if (!holds(file) && standsFor(file))
        m_bytes = file;
    if (!holds(file) || edit.rebuiltAll || key.size() != KeySize || m_commits.size() >= MostCommitsFollowed) {
        clear();
        return;
    }
    const quint64 value = keyValue(key.data());
    std::erase_if(m_committedDays, [value](const auto &day) { return day.first == value; });
    for (auto &day : m_committedDays)
        if (day.second >= 0)
            day.second = edit.moved(day.second);
    // The day's line comes last, before its CR LF.
    m_committedDays.emplace_back(value, edit.appendsDayLine ? edit.newSize(file.size()) - 2 : -1);
    CommitEdit moves;
    moves.removed = edit.removed;
    moves.dropFirstLineEnd = edit.dropFirstLineEnd;
    m_commits.push_back(std::move(moves));
    m_bytes = QByteArray();
    m_inCommit = true;
}

void DayLineIndex::committed(const QByteArray &file)
{
    if (!m_inCommit)
        return;
    m_inCommit = false;
    m_bytes = file;
}

void DayLineIndex::clear()
{
    m_slots.clear();
    m_bytes = QByteArray();
    m_commits.clear();
    m_committedDays.clear();
    m_inCommit = false;
    m_searched = QByteArray();
}

std::optional<QByteArrayView> DayLineIndex::lastDayLine(const QByteArray &file, QByteArrayView key)
{
    // A key with a line end in it never ends a line of the index's kind.
    if (key.size() != KeySize || file.size() < KeySize || std::any_of(key.begin(), key.end(), LineScan::isLineEnd))
        return DayLineSearch::lastDayLine(file, key);
    // Near the end first: found there, the day needs no comparison of the whole file.
    if (!holds(file)) {
        if (const auto line = nearEndDayLine(file, key))
            return line;
        const qsizetype top = file.size() - KeySize;
        if (top <= NearEnd)
            return std::nullopt; // the search above saw the whole file
        // Bytes met for the first time are searched: an index costs several searches.
        const bool indexed = standsFor(file);
        if (!indexed && !(searched(file) || file == m_searched)) {
            clear(); // stands for other bytes: kept, they would cost the next read a copy
            m_searched = file;
            const qsizetype p = LineScan::lastKey(file, key.data(), top - NearEnd - 1);
            return p < 0 ? std::nullopt : std::optional(lineWithKeyAt(file, p));
        }
        standFor(file);
    }
    const qsizetype at = lastKeyAt(key);
    if (at < 0)
        return std::nullopt;
    return lineWithKeyAt(file, at);
}

void DayLineIndex::build(QByteArrayView file)
{
    m_commits.clear();
    m_committedDays.clear();
    m_inCommit = false;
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

std::size_t DayLineIndex::slotOf(quint64 key) const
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

void DayLineIndex::insert(quint64 key, qsizetype end)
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

qsizetype DayLineIndex::find(quint64 key) const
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
