#pragma once

#include "data/ReportFile.h"
#include "data/ServiceYear.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class DayLineIndex;

// A service year as a spreadsheet reads it: UTF-8 with a byte-order mark and CR LF,
// so that spreadsheets on Windows and Linux open it without asking, fields quoted as
// RFC 4180 quotes them, and a header row in Japanese. The data file is only read.
namespace SpreadsheetExport {

// The field as written: in quotes, its quotes doubled, when it holds a comma, a
// quote or a line end; as it is otherwise.
QString field(const QString &text);
// The fields joined by commas, and a CR LF.
QString row(const QStringList &fields);
// The text in UTF-8 after a byte-order mark.
QByteArray encoded(const QString &text);

// A header, then every day of the service year that has a line, in date order: the
// date (yyyy/MM/dd) and the six counts as the file writes them.
QString dayRows(QByteArrayView dataFile, const ServiceYear &year, const DayLineIndex *index = nullptr);

// A header, then every month of the service year with its report's items (shared,
// studies, auxiliary pioneer, reported hours, credit counted, comment), then the
// year's totals of hours and credit.
QString monthRows(QByteArrayView dataFile, const ReportFile &reports, const ServiceYear &year, int monthGoalHours,
                  const DayLineIndex *index = nullptr);

} // namespace SpreadsheetExport
