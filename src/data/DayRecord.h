#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// One line of the data file: year,month,day,hours,minutes,books,brochures,
// magazines,return visits,YYYYMMDD.
namespace DayRecord {

constexpr int LineCountFields = 6;
// The six counts in line order: hours, minutes, books, brochures, magazines, return visits.
using LineCountTexts = std::array<QString, LineCountFields>;
using LineCounts = std::array<qint16, LineCountFields>;

// Inclusive upper limits in line order; every count starts at 0.
constexpr std::array<qint16, LineCountFields> LineCountLimits = {23, 59, 29, 29, 29, 29};

// "yyyy", "MM" and "dd" with the separator between them, or none when it is 0: what
// QDate::toString gives for that form.
QString dateDigits(const QDate &date, char16_t separator);

// The eight digits yyyyMMdd that end the date's line.
QString dayKey(const QDate &date);
// The date as the page shows it: "yyyy/MM/dd".
QString dateLabel(const QDate &date);

// The line stored for a day, built from its date and the six count texts.
QString build(const QDate &date, const LineCountTexts &counts);

// A day is stored only when its counts, as texts, are not all "0".
bool isEmptyDay(const LineCountTexts &counts);

struct Fields
{
    LineCountTexts countTexts;
    LineCounts counts;
};

enum class ReadError { None, MissingComma, NotInt16, OutOfRange };

struct ReadResult
{
    ReadError error = ReadError::None;
    int field = 0; // the 1-based field that failed
    Fields fields;
    bool ok() const { return error == ReadError::None; }
};

// Reads fields 1 to 9; the key is not read. Each field from the second on ends at
// the next comma after its own first character, as the stored files expect.
ReadResult read(QStringView line);

} // namespace DayRecord
