#pragma once

#include "data/DayLineSearch.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>
#include <optional>

// What a commit makes of the data file's bytes: the lines of the day go, `appended`
// follows what is left, and the first line end goes too when `dropFirstLineEnd`.
struct CommitEdit
{
    using Range = DayLineSearch::LineRange;
    QVarLengthArray<Range, 4> removed;
    QByteArray appended;
    bool dropFirstLineEnd = false;
    // The day's line comes last in the new bytes.
    bool appendsDayLine = false;
    // Every line was rebuilt with CR LF: nothing kept stays where it was.
    bool rebuiltAll = false;

    // The other days' lines byte for byte, joined by CR LF, and a CR LF, then the day's line,
    // when there is one, and a CR LF; with the day's line, a line end that would
    // start the file goes.
    static CommitEdit of(QByteArrayView file, QByteArrayView key, std::optional<QByteArrayView> dayLine,
                         DayLineSearch::Scan scan = DayLineSearch::Fastest);
    // The same, for a file whose lines all end with CR LF but perhaps the last, once
    // the day's lines in it are known.
    static CommitEdit ofKnownLines(QByteArrayView file, std::optional<QByteArrayView> dayLine,
                                   QVarLengthArray<Range, 4> dayLines);

    // The new bytes as pieces of the old ones and the appended, to be written without a copy.
    QList<QByteArrayView> parts(QByteArrayView file) const;
    // Makes the old bytes the new ones in place, moving only what follows a removed line.
    void apply(QByteArray &file) const;
    // Where a byte kept at `at` of the old bytes lies in the new ones. Not for a
    // removed byte, nor after rebuiltAll.
    qsizetype moved(qsizetype at) const;
    // The size of the new bytes, made from old bytes of this size.
    qsizetype newSize(qsizetype oldSize) const;
};
