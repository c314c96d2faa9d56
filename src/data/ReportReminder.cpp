/*
 * Builds the reminder for the previous month's report, and stays silent once the side file marks
 * that month sent.
 */
#include "data/ReportReminder.h"

#include "data/ReportFile.h"

std::optional<QString> dueReportLine(const QDate &today, const ReportFile &reports)
{
    if (!today.isValid())
        return std::nullopt;
    // In January the reminder names December of the year before.
    const QDate due = today.addMonths(-1);
    if (reports.month(due.year(), due.month()).sent.isValid())
        return std::nullopt;
    return QStringLiteral("%1年%2月の奉仕報告がまだ送られていません（F9で報告）").arg(due.year()).arg(due.month());
}
