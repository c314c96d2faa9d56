#pragma once

#include "data/LineScan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QVarLengthArray>
#include <optional>

// Finding a day's line in the data file's bytes. A line belongs to a day when its
// last eight bytes are the day's key; CR LF, LF and a lone CR each end a line.
namespace DayLineSearch {

using LineScan::Fastest;
using LineScan::Scan;

// Where a line runs in the bytes, its CR LF included.
struct LineRange
{
    qsizetype start, end; // end: after the line's CR LF, or the file's end
};

// The last line of the day, without its line end; empty when the file has none.
std::optional<QByteArrayView> lastDayLine(QByteArrayView file, QByteArrayView key,
                                          Scan scan = Fastest);

// The line whose key starts at `at`, without its line end.
QByteArrayView lineWithKeyAt(QByteArrayView file, qsizetype at);

// One pass over a file that is expected to end every line with CR LF: the day's
// lines, or false when a lone CR or LF shows another kind of line end.
bool findDayLines(QByteArrayView file, QByteArrayView key, Scan scan, QVarLengthArray<LineRange, 4> &found);

// Every line but the day's, each given CR LF, none after the last: for files with
// other line ends.
QByteArray rebuiltOtherLines(QByteArrayView file, QByteArrayView key);

// Bytes kept, shared, are these very bytes: memory shared cannot have changed, as a
// change copies it first.
bool sameMemory(const QByteArray &kept, QByteArrayView file);

} // namespace DayLineSearch
