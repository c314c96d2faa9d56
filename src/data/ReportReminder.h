#pragma once

#include <QDate>
#include <QString>

#include <optional>

class ReportFile;

// The line that tells, from the 1st of a month, that the report of the month before
// is still to be sent; none once that month is marked sent in the side file.
std::optional<QString> dueReportLine(const QDate &today, const ReportFile &reports);
