/*
 * Describes a change to the data file's bytes as byte ranges to remove, bytes to append, and a
 * flag that drops a leading CR LF. The change is carried out either by building the new file as a
 * list of slices or by editing a buffer in place. of finds the day's lines by their key. When it
 * can locate them as ranges, it removes them and appends the new day line; otherwise it rebuilds
 * all the other lines and replaces the whole file. moved and newSize work out offsets and the size
 * after the edit without carrying it out.
 */
#include "data/CommitEdit.h"

#include <utility>

QList<QByteArrayView> CommitEdit::parts(QByteArrayView file) const
{
    // The slices point into `file`, so `file` must outlive the list that is returned.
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
    // Ranges are removed from the last one back, so the earlier offsets still hold as bytes are
    // taken out.
    for (qsizetype i = removed.size() - 1; i >= 0; --i)
        file.remove(removed[i].start, removed[i].end - removed[i].start);
    file += appended;
    if (dropFirstLineEnd)
        file.remove(0, 2);
}

// For example, with ranges {10,20} and {30,35}, offset 40 becomes 40 - 10 - 5 = 25, and 23 when
// the leading CR LF is also dropped.
qsizetype CommitEdit::moved(qsizetype at) const
{
    for (const Range &range : removed) {
        if (range.start > at)
            break;
        at -= range.end - range.start;
    }
    return dropFirstLineEnd ? at - 2 : at;
}

// For example, 100 bytes with the range {10,20}, 12 bytes appended and the drop flag set give 100
// + 12 - 2 - 10 = 100.
qsizetype CommitEdit::newSize(qsizetype oldSize) const
{
    qsizetype size = oldSize + appended.size() - (dropFirstLineEnd ? 2 : 0);
    for (const Range &range : removed)
        size -= range.end - range.start;
    return size;
}

CommitEdit CommitEdit::ofKnownLines(QByteArrayView file, std::optional<QByteArrayView> dayLine,
                                    QVarLengthArray<Range, 4> dayLines)
{
    CommitEdit edit;
    edit.removed = std::move(dayLines);
    // The bytes left run from `first` to `last`, whole lines ending with CR LF but
    // perhaps the last, which the edit joins with one.
    qsizetype first = 0;
    // `first` moves past each range that begins exactly where it stands, so removed lines at the
    // head of the file are passed over together; `last` does the same from the end.
    for (const Range &range : edit.removed)
        if (range.start == first)
            first = range.end;
    qsizetype last = file.size();
    for (qsizetype i = edit.removed.size() - 1; i >= 0 && edit.removed[i].end == last; --i)
        last = edit.removed[i].start;
    const bool nothingLeft = first >= last;
    const auto crLfAt = [&](qsizetype at) { return file.sliced(at).startsWith("\r\n"); };
    const bool endsWithCrLf = last - first >= 2 && crLfAt(last - 2);
    // A CR LF is added when kept bytes remain but do not end with one; when nothing is left, the
    // CR LF is added only if there is no day line to write.
    if (nothingLeft ? !dayLine : !endsWithCrLf)
        edit.appended += "\r\n";
    if (dayLine) {
        edit.appended += *dayLine;
        edit.appended += "\r\n";
        // This is set only when bytes remain and the first kept bytes are a CR LF; parts and apply
        // then remove those two bytes from the front.
        edit.dropFirstLineEnd = !nothingLeft && crLfAt(first);
        edit.appendsDayLine = true;
    }
    return edit;
}

CommitEdit CommitEdit::of(QByteArrayView file, QByteArrayView key, std::optional<QByteArrayView> dayLine,
                          DayLineSearch::Scan scan)
{
    QVarLengthArray<Range, 4> dayLines;
    if (DayLineSearch::findDayLines(file, key, scan, dayLines))
        return ofKnownLines(file, dayLine, std::move(dayLines));
    // Other line ends: every line is rebuilt, so all of it is replaced.
    CommitEdit edit;
    QByteArray lines = DayLineSearch::rebuiltOtherLines(file, key);
    if (dayLine) {
        lines += "\r\n";
        lines += *dayLine;
        // When no other lines are left, the joining CR LF would lead the file, so it is removed.
        if (lines.startsWith("\r\n"))
            lines.remove(0, 2);
    }
    // The whole old file is removed as one range, and rebuiltAll tells the caller that nothing was
    // kept in place.
    edit.removed = {{0, file.size()}};
    edit.appended = lines + "\r\n";
    edit.rebuiltAll = true;
    edit.appendsDayLine = dayLine.has_value();
    return edit;
}
