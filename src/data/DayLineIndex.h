#pragma once

#include "data/CommitEdit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <utility>
#include <vector>

// Where the last line of every key ends in one version of the data file: once built,
// a day far from the end, or one the file does not hold, is found without a pass over
// the bytes. A day near the end is found sooner by looking there first. The notebook's
// own commits carry it over to the bytes they make; bytes changed otherwise are
// searched plainly once, and indexed only when looked in again.
class DayLineIndex
{
public:
    // Bytes from the end within which a day is looked for before an index is used:
    // the days a user selects most are the latest. A file no longer is never indexed.
    static constexpr qsizetype NearEnd = 64 * 1024;

    // The same answer as DayLineSearch::lastDayLine. The index serves only the very
    // bytes it was built from: a file's times can stay put while its bytes change.
    // It keeps them, shared with `file`, so that those same bytes are known at once.
    std::optional<QByteArrayView> lastDayLine(const QByteArray &file, QByteArrayView key);

    // True while an index stands for exactly these bytes.
    bool standsFor(QByteArrayView file) const;
    // True while it stands for these very bytes in memory, shared: no comparison needed.
    bool holds(const QByteArray &file) const;
    // Built for `file` unless it stands for it already.
    void standFor(const QByteArray &file);
    // Where the last line of the key has the key, in the bytes the index stands for;
    // -1 when no line ends with it.
    qsizetype lastKeyAt(QByteArrayView key) const;

    // A commit of the day with this key is about to make `edit` of `file` in place:
    // the index lets go of the bytes, so that the edit does not copy them, and learns
    // where the edit moves every line.
    void followCommit(const QByteArray &file, const CommitEdit &edit, QByteArrayView key);
    // The bytes that commit made: the index stands for them.
    void committed(const QByteArray &file);

    // True when these very bytes were searched once without an index: a look-up in
    // them again builds one.
    bool searched(const QByteArray &file) const;
    // These bytes, held until now, are known to be the file's no more: what was
    // kept of them goes.
    void outdated(const QByteArray &file);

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
    QByteArray m_bytes; // what the slots, moved by the commits since, stand for
    // Commits since the slots were built, oldest first: each moves the lines it keeps.
    std::vector<CommitEdit> m_commits;
    // The days those commits wrote, with where their line ends now; -1 for none.
    std::vector<std::pair<quint64, qsizetype>> m_committedDays;
    bool m_inCommit = false;
    // Bytes searched once without an index: looked in again, they are indexed.
    QByteArray m_searched;
};
