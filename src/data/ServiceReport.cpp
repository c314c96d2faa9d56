#include "data/ServiceReport.h"

#include "data/DataLines.h"
#include "data/DayLineTable.h"
#include "data/LineScan.h"
#include "data/MonthList.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

namespace {

struct MonthSums
{
    int minutes = 0;
    bool anyCount = false;
    LeftOutLines leftOut;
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
    sums.leftOut = list->leftOut();
    return sums;
}

// Months before the reported one that carried minutes are traced through: half a
// century, far more than a person keeps in one file.
constexpr int CarryMonths = 600;

// What one pass keeps of a day's last line, read while the line is at hand: its six
// counts, and the largest of them when all are plain digits that fit 16 bits.
struct DayCounts
{
    static constexpr qint16 NoLine = -1;
    static constexpr qint16 General = -2; // read by the general number rule; all 0 when unreadable
    DayRecord::LineCounts counts{};
    qint16 largest = NoLine;
};

DayCounts dayCounts(QByteArrayView line)
{
    const char *c = line.data();
    const char *end = c + line.size();
    for (int commas = 0; commas < 3 && c != end; ++c)
        commas += *c == ',';
    DayCounts day;
    day.largest = 0;
    std::size_t field = 0;
    unsigned value = 0;
    unsigned digits = 0;
    for (; c != end; ++c) {
        if (const unsigned digit = unsigned(*c) - '0'; digit <= 9) {
            value = value * 10 + digit;
            ++digits;
            continue;
        }
        if (*c != ',' || digits - 1 > 4 || value > unsigned(std::numeric_limits<qint16>::max()))
            break;
        day.counts[field] = qint16(value);
        day.largest = std::max(day.largest, qint16(value));
        if (++field == day.counts.size())
            return day;
        value = 0;
        digits = 0;
    }
    // Anything else is read as the month's list reads it.
    day.counts = DataLines::counts(line).value_or(DayRecord::LineCounts{});
    day.largest = DayCounts::General;
    return day;
}

// The minutes each month from `first` up to `end` (year * 12 + month - 1) adds up
// to, as its list totals it: one pass reads the last line of every real day.
std::vector<int> monthMinutes(QByteArrayView file, int first, int end)
{
    const int months = end - first;
    std::vector<DayCounts> days(std::size_t(months) * 31);
    LineScan::forEachKey<false, true>(file, LineScan::KeyTest::any(), [&](qsizetype at, qsizetype start) {
        LineScan::KeyDate date;
        if (!LineScan::readKeyDate(file.data() + at, date) || date.month < 1 || date.month > 12)
            return;
        const int m = date.year * 12 + date.month - 1 - first;
        if (m < 0 || m >= months || date.day < 1 || date.day > DayLineTable::monthLength(date.year, date.month))
            return;
        days[std::size_t(m) * 31 + std::size_t(date.day - 1)] = dayCounts(file.sliced(start, at + LineScan::KeySize - start));
    });
    std::vector<int> minutes(std::size_t(months), 0);
    for (int m = 0; m < months; ++m) {
        const std::span<const DayCounts> month = std::span(days).subspan(std::size_t(m) * 31, 31);
        // Plain lines whose largest counts add up within 16 bits: no sum can pass it.
        int sum = 0;
        int bound = 0;
        for (const DayCounts &day : month) {
            if (day.largest == DayCounts::NoLine)
                continue;
            sum += day.counts[0] * 60 + day.counts[1];
            bound += day.largest >= 0 ? day.largest : std::numeric_limits<qint16>::max() + 1;
        }
        if (bound > std::numeric_limits<qint16>::max()) {
            DayRecord::LineCounts totals{};
            for (const DayCounts &day : month)
                if (day.largest != DayCounts::NoLine)
                    DataLines::addCounts(totals, day.counts);
            sum = totals[0] * 60 + totals[1];
        }
        minutes[std::size_t(m)] = sum;
    }
    return minutes;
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

std::vector<ServiceReport> serviceReportsFor(QByteArrayView dataFile, const ReportFile &reports, int year, int month,
                                             int count, int monthGoalHours, const DayLineIndex *index)
{
    std::vector<ServiceReport> run;
    const int start = year * 12 + month - 1;
    const int first = std::max(0, start - CarryMonths);
    // One pass for the minutes of every month before the run; the run's own months
    // are summed as their lists sum them.
    const std::vector<int> before = start > first ? monthMinutes(dataFile, first, start) : std::vector<int>();
    int carry = 0;
    for (int m = first; m < start; ++m)
        carry = reportsHours(reports.role(), reports.month(m / 12, m % 12 + 1))
            ? (before[std::size_t(m - first)] + carry) % 60
            : 0;
    for (int m = start; m < start + count; ++m) {
        ServiceReport &report = run.emplace_back();
        report.year = m / 12;
        report.month = m % 12 + 1;
        report.role = reports.role();
        report.entry = reports.month(report.year, report.month);
        report.reportsHours = reportsHours(report.role, report.entry);
        MonthSums sums = sumsOf(dataFile, report.year, report.month, index);
        report.hasCounts = sums.anyCount;
        report.shared = sums.anyCount || report.entry.sharedTicked;
        report.fieldMinutes = sums.minutes;
        report.leftOut = std::move(sums.leftOut);
        report.monthGoalHours = report.entry.auxiliary ? report.entry.auxiliaryGoalHours : monthGoalHours;
        if (!report.reportsHours) {
            report.creditNotCountedMinutes = report.entry.creditMinutes;
            carry = 0;
            continue;
        }
        report.carriedInMinutes = carry;
        const int total = sums.minutes + carry;
        report.fieldHours = total / 60;
        report.carriedOutMinutes = carry = total % 60;
        int room = report.entry.creditMinutes;
        if (const auto cap = reports.creditCap())
            room = std::min(room, std::max(0, *cap - report.fieldHours) * 60);
        report.creditCountedHours = room / 60;
        report.creditNotCountedMinutes = report.entry.creditMinutes - report.creditCountedHours * 60;
        report.reportedHours = report.fieldHours + report.creditCountedHours;
    }
    return run;
}

ServiceReport serviceReportFor(QByteArrayView dataFile, const ReportFile &reports, int year, int month,
                               int monthGoalHours, const DayLineIndex *index)
{
    return serviceReportsFor(dataFile, reports, year, month, 1, monthGoalHours, index).front();
}
