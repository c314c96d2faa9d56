#pragma once

#include "data/DayRecord.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// Reading the data file's lines straight from its bytes. Digits, commas and line
// ends are never part of a CP932 double-byte character, so fields are found and
// counted without decoding; only what is shown to the user is decoded.
namespace DataLines {

// The number a field starts with, to the nearest whole number (halves to even);
// 0 when it starts with none; empty when the number does not fit 16 bits.
std::optional<qint16> countValue(QByteArrayView field);

// Fields 4 to 9 of a line (hours, minutes, books, brochures, magazines, return
// visits), split at commas; a field the line lacks is empty.
std::array<QByteArrayView, 6> countFields(QByteArrayView line);

// The numbers of fields 4 to 9; empty when one does not fit 16 bits.
std::optional<DayRecord::LineCounts> counts(QByteArrayView line);

// Adds the counts to the totals, or leaves the totals alone and answers false when a
// sum would not fit 16 bits.
bool addCounts(DayRecord::LineCounts &totals, const DayRecord::LineCounts &counts);

struct HoursAndMinutes
{
    int hours;
    int minutes;
};

// Whole hours of the minutes carried into the hours, leaving minutes 0-59.
HoursAndMinutes carryMinutes(int hours, int minutes);

// Whole minutes as the lists and the report file write them: "h:mm".
QString clockText(int minutes);

} // namespace DataLines
