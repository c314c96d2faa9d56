#pragma once

#include <QByteArrayView>

// The one rule for where a line of a file ends, for every reader of the notebook's
// files: CR LF, LF and a lone CR each end a line; a last line without an end is a
// line, and a last line end starts none.
namespace LineEnds {

inline bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Where the next line starts, for a line end at `end`: past a CR LF pair whole.
inline qsizetype afterLineEnd(QByteArrayView file, qsizetype end)
{
    return end + (end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n' ? 2 : 1);
}

// Calls line(start, end) for every line, end at its line end or the file's end; an
// empty file has no line.
template <typename Line>
void forEachLine(QByteArrayView file, Line &&line)
{
    const char *data = file.data();
    const qsizetype size = file.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && !isLineEnd(data[end]))
            ++end;
        line(start, end);
        start = afterLineEnd(file, end);
    }
}

// 1-based number of the line that starts at `start`.
inline int lineNumber(QByteArrayView file, qsizetype start)
{
    const char *data = file.data();
    int number = 1;
    for (qsizetype at = 0; at < start;) {
        qsizetype end = at;
        while (end < start && !isLineEnd(data[end]))
            ++end;
        if (end >= start)
            break;
        at = afterLineEnd(file, end);
        ++number;
    }
    return number;
}

} // namespace LineEnds
