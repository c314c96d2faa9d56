#pragma once

#include "data/CommitEdit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// What a commit leaves known of the bytes it made: every line ends with CR LF, and
// the day's one line, if it has one, comes last. A commit of the same day again,
// while these very bytes are held, then needs no pass over them.
class CommittedDay
{
public:
    // Right after `file` was made by a commit of the day with this key.
    void remember(const QByteArray &file, QByteArrayView key);
    // True when `file` is the very bytes remembered.
    bool holds(const QByteArray &file) const;
    // True when `file` is the very bytes remembered, and remembered with this key.
    bool knows(const QByteArray &file, QByteArrayView key) const;
    // The edit that CommitEdit::of would make, when it knows them; none otherwise.
    std::optional<CommitEdit> edit(const QByteArray &file, QByteArrayView key,
                                   std::optional<QByteArrayView> dayLine) const;
    // Lets go of the bytes, so that an edit in place does not copy them.
    void clear();

private:
    QByteArray m_bytes; // shared: the same memory cannot have changed
    QByteArray m_key;
    qsizetype m_dayLineStart = -1;
};
