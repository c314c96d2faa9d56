/*
 * Remembers the bytes a commit wrote by sharing them, with the day's key and where the day's line
 * starts, so that edit can give CommitEdit::ofKnownLines the day's lines without a pass over the
 * bytes; knows asks for both the same memory and the same key, and clear drops the share so that
 * an edit in place need not copy.
 */
#include "data/CommittedDay.h"

#include "data/LineScan.h"

using LineScan::KeySize;

void CommittedDay::remember(const QByteArray &file, QByteArrayView key)
{
    m_bytes = file;
    m_key = key.toByteArray();
    m_dayLineStart = -1;
    // A day line is known only when a key of KeySize bytes sits just before the final CR LF;
    // otherwise -1 leaves none known.
    if (key.size() == KeySize && file.size() >= KeySize + 2 && file.endsWith("\r\n")
        && QByteArrayView(file).sliced(file.size() - 2 - KeySize, KeySize) == key)
        m_dayLineStart = LineScan::lineStart(file, file.size() - 2 - KeySize);
}

bool CommittedDay::holds(const QByteArray &file) const
{
    return DayLineSearch::sameMemory(m_bytes, file);
}

bool CommittedDay::knows(const QByteArray &file, QByteArrayView key) const
{
    return DayLineSearch::sameMemory(m_bytes, file) && key == m_key;
}

std::optional<CommitEdit> CommittedDay::edit(const QByteArray &file, QByteArrayView key,
                                             std::optional<QByteArrayView> dayLine) const
{
    if (!knows(file, key))
        return std::nullopt;
    QVarLengthArray<CommitEdit::Range, 4> dayLines;
    if (m_dayLineStart >= 0)
        dayLines.append({m_dayLineStart, file.size()});
    return CommitEdit::ofKnownLines(file, dayLine, dayLines);
}

void CommittedDay::clear()
{
    m_bytes = QByteArray();
    m_key.clear();
    m_dayLineStart = -1;
}
