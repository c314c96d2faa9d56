/*
 * Finds a day's lines by the eight-byte key that ends them. lastDayLine scans back from the last
 * place a key could start, findDayLines collects every matching line with its CR LF, and
 * rebuiltOtherLines copies out every other line. Each result is a view into, or a copy of, the
 * caller's bytes.
 */
#include "data/DayLineSearch.h"

#include <cstring>

namespace DayLineSearch {

using LineScan::KeySize;

QByteArrayView lineWithKeyAt(QByteArrayView file, qsizetype at)
{
    // The view runs from the line's start through the key's last byte, so the line end is left
    // out: in "ab12345678\r\n" a key at 2 gives start 0 and size 10.
    const qsizetype start = LineScan::lineStart(file, at);
    return file.sliced(start, at + KeySize - start);
}

bool sameMemory(const QByteArray &kept, QByteArrayView file)
{
    return !kept.isNull() && file.data() == kept.constData() && file.size() == kept.size();
}

bool findDayLines(QByteArrayView file, QByteArrayView key, Scan scan, QVarLengthArray<LineRange, 4> &found)
{
    if (key.size() != KeySize)
        return false;
    return LineScan::forEachKey<true>(
        file, LineScan::KeyTest::of(key.data()),
        [&](qsizetype at, qsizetype start) {
            if (std::memcmp(file.data() + at, key.data(), KeySize) == 0)
                found.append({start, at + KeySize == file.size() ? at + KeySize : at + KeySize + 2});
        },
        scan);
}

std::optional<QByteArrayView> lastDayLine(QByteArrayView file, QByteArrayView key, Scan scan)
{
    if (key.size() != KeySize || file.size() < KeySize)
        return std::nullopt;
    // The scan starts at the last place a key fits: in a 100-byte file, at 92.
    const qsizetype p = LineScan::lastKey(file, key.data(), file.size() - KeySize, 0, scan);
    if (p < 0)
        return std::nullopt;
    return lineWithKeyAt(file, p);
}

QByteArray rebuiltOtherLines(QByteArrayView file, QByteArrayView key)
{
    QByteArray others;
    others.reserve(file.size() + 2);
    LineScan::forEachLine(file, [&](qsizetype start, qsizetype end) {
        const QByteArrayView line = file.sliced(start, end - start);
        if (line.size() >= KeySize && line.last(KeySize) == key)
            return;
        others += line;
        others += "\r\n";
    });
    // Only the CR LF added after the last kept line is dropped; an empty result has none to drop.
    others.chop(others.endsWith("\r\n") ? 2 : 0);
    return others;
}

} // namespace DayLineSearch
