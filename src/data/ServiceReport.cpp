#include "data/ServiceReport.h"

#include "data/LineScan.h"
#include "data/MonthList.h"

#include <algorithm>

namespace {

struct MonthSums
{
    int minutes = 0;
    bool anyCount = false;
};

MonthSums sumsOf(QByteArrayView dataFile, int year, int month, const DayLineIndex *index)
{
    MonthSums sums;
    const auto list = MonthList::fromDataFile(dataFile, year, month, index);
    if (!list)
        return sums;
    const DayRecord::LineCounts &totals = list->totals();
    sums.minutes = totals[0] * 60 + totals[1];
    sums.anyCount = std::any_of(totals.begin(), totals.end(), [](qint16 n) { return n != 0; });
    return sums;
}

// The first month a line's key names, as year * 12 + month - 1; none without one.
std::optional<int> firstMonthOf(QByteArrayView dataFile)
{
    std::optional<int> first;
    LineScan::forEachKey(dataFile, LineScan::KeyTest::any(), [&](qsizetype at, qsizetype) {
        LineScan::KeyDate date;
        if (LineScan::readKeyDate(dataFile.data() + at, date) && date.month >= 1 && date.month <= 12) {
            const int months = date.year * 12 + date.month - 1;
            if (!first || months < *first)
                first = months;
        }
    });
    return first;
}

bool reportsHours(ServiceRole role, const MonthEntry &entry)
{
    return role != ServiceRole::Publisher || entry.auxiliary;
}

} // namespace

QString ServiceReport::hoursNote() const
{
    if (entry.auxiliary && role == ServiceRole::Publisher)
        return QStringLiteral("補助開拓者");
    switch (role) {
    case ServiceRole::Publisher: return {};
    case ServiceRole::RegularPioneer: return QStringLiteral("開拓者");
    case ServiceRole::SpecialPioneer: return QStringLiteral("特別開拓者");
    case ServiceRole::FieldMissionary: return QStringLiteral("宣教者");
    }
    return {};
}

QString ServiceReport::commentLine() const
{
    QStringList parts;
    if (!entry.comment.isEmpty())
        parts.append(entry.comment);
    if (creditCountedHours > 0)
        parts.append(QStringLiteral("認められた時間 %1時間").arg(creditCountedHours));
    return parts.join(QStringLiteral("、"));
}

QString ServiceReport::text() const
{
    QString lines = QStringLiteral("%1年%2月の奉仕報告\n").arg(year).arg(month);
    lines += QStringLiteral("宣教に参加した: %1\n").arg(shared ? QStringLiteral("はい") : QStringLiteral("いいえ"));
    lines += QStringLiteral("聖書研究: %1\n").arg(entry.studies);
    if (reportsHours)
        lines += QStringLiteral("時間: %1 (%2)\n").arg(reportedHours).arg(hoursNote());
    if (const QString comment = commentLine(); !comment.isEmpty())
        lines += QStringLiteral("備考: %1\n").arg(comment);
    return lines;
}

ServiceReport serviceReportFor(QByteArrayView dataFile, const ReportFile &reports, int year, int month,
                               int monthGoalHours, const DayLineIndex *index)
{
    ServiceReport report;
    report.year = year;
    report.month = month;
    report.role = reports.role();
    report.entry = reports.month(year, month);
    report.reportsHours = reportsHours(report.role, report.entry);

    const int target = year * 12 + month - 1;
    int carry = 0;
    if (const auto first = firstMonthOf(dataFile)) {
        for (int m = *first; m < target; ++m) {
            const int y = m / 12;
            const int mm = m % 12 + 1;
            if (!reportsHours(report.role, reports.month(y, mm))) {
                carry = 0;
                continue;
            }
            carry = (sumsOf(dataFile, y, mm, index).minutes + carry) % 60;
        }
    }
    const MonthSums sums = sumsOf(dataFile, year, month, index);
    report.hasCounts = sums.anyCount;
    report.shared = sums.anyCount || report.entry.sharedTicked;
    report.fieldMinutes = sums.minutes;
    report.monthGoalHours = report.entry.auxiliary ? report.entry.auxiliaryGoalHours : monthGoalHours;
    if (!report.reportsHours) {
        report.creditNotCountedMinutes = report.entry.creditMinutes;
        return report;
    }
    report.carriedInMinutes = carry;
    const int total = sums.minutes + carry;
    report.fieldHours = total / 60;
    report.carriedOutMinutes = total % 60;
    int room = report.entry.creditMinutes;
    if (const auto cap = reports.creditCap())
        room = std::min(room, std::max(0, *cap - report.fieldHours) * 60);
    report.creditCountedHours = room / 60;
    report.creditNotCountedMinutes = report.entry.creditMinutes - report.creditCountedHours * 60;
    report.reportedHours = report.fieldHours + report.creditCountedHours;
    return report;
}
