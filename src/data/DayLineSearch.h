#pragma once

#include "data/LineScan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>
#include <optional>
#include <vector>

// Finding a day's line in the data file's bytes. A line belongs to a day when its
// last eight bytes are the day's key; CR LF, LF and a lone CR each end a line.
namespace DayLineSearch {

using LineScan::Fastest;
using LineScan::Scan;

// The last line of the day, without its line end; empty when the file has none.
std::optional<QByteArrayView> lastDayLine(QByteArrayView file, QByteArrayView key,
                                          Scan scan = Fastest);

// Every other line, byte for byte, joined by CR LF with none after the last. The
// file's own buffer is reused when its lines already end with CR LF.
QByteArray otherLines(QByteArray file, QByteArrayView key, Scan scan = Fastest);

// What a commit makes of the file: the lines of the day go, `appended` follows what
// is left, and the first line end goes too when `dropFirstLineEnd`.
struct CommitEdit
{
    struct Range
    {
        qsizetype start, end; // end: after the line's CR LF, or the file's end
    };
    QVarLengthArray<Range, 4> removed;
    QByteArray appended;
    bool dropFirstLineEnd = false;

    // The new bytes as pieces of the old ones and the appended, to be written without a copy.
    QList<QByteArrayView> parts(QByteArrayView file) const;
    // Makes the old bytes the new ones in place, moving only what follows a removed line.
    void apply(QByteArray &file) const;
};

// The other days' lines as otherLines gives them and a CR LF, then the day's line,
// when there is one, and a CR LF; with the day's line, a line end that would
// start the file goes.
CommitEdit commitEdit(QByteArrayView file, QByteArrayView key, std::optional<QByteArrayView> dayLine,
                      Scan scan = Fastest);

// What a commit leaves known of the bytes it made: every line ends with CR LF, and
// the day's one line, if it has one, comes last. A commit of the same day again,
// while these very bytes are held, then needs no pass over them.
class CommittedDay
{
public:
    // Right after `file` was made by a commit of the day with this key.
    void remember(const QByteArray &file, QByteArrayView key);
    // True when `file` is the very bytes remembered, and remembered with this key.
    bool knows(const QByteArray &file, QByteArrayView key) const;
    // The edit that commitEdit would make, when it knows them; none otherwise.
    std::optional<CommitEdit> edit(const QByteArray &file, QByteArrayView key,
                                   std::optional<QByteArrayView> dayLine) const;
    // Lets go of the bytes, so that an edit in place does not copy them.
    void clear();

private:
    QByteArray m_bytes; // shared: the same memory cannot have changed
    QByteArray m_key;
    qsizetype m_dayLineStart = -1;
};

// Where the last line of every key ends in one version of the file: once built, a
// day far from the end, or one the file does not hold, is found without a pass over
// the bytes. A day near the end is found sooner by looking there first.
class Index
{
public:
    // The same answer as DayLineSearch::lastDayLine. The index serves only the very
    // bytes it was built from: a file's times can stay put while its bytes change.
    // It keeps them, shared with `file`, so that those same bytes are known at once.
    std::optional<QByteArrayView> lastDayLine(const QByteArray &file, QByteArrayView key);

    // True while an index stands for exactly these bytes.
    bool standsFor(QByteArrayView file) const;
    // True while it stands for these very bytes in memory, shared: no comparison needed.
    bool holds(const QByteArray &file) const;
    // True when it holds these bytes and the day has no line near their end, where a
    // search would find it without the index.
    bool findsFarDay(const QByteArray &file, QByteArrayView key) const;
    // Built for `file` unless it stands for it already.
    void standFor(const QByteArray &file);
    // Where the last line of the key has the key, in the bytes the index stands for;
    // -1 when no line ends with it.
    qsizetype lastKeyAt(QByteArrayView key) const;
    // Stands for nothing, and lets go of the bytes it kept.
    void clear();

private:
    struct Slot
    {
        quint64 key = 0;
        qsizetype end = 0; // after the key's last line's last byte; 0 for a free slot
    };

    static std::optional<QByteArrayView> nearEndDayLine(QByteArrayView file, QByteArrayView key);
    void build(QByteArrayView file);
    std::size_t slotOf(quint64 key) const;
    void insert(quint64 key, qsizetype end);
    qsizetype find(quint64 key) const;

    std::vector<Slot> m_slots;
    int m_shift = 64;
    QByteArray m_bytes; // what the slots were built from
};

} // namespace DayLineSearch
