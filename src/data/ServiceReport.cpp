#include "data/ServiceReport.h"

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

// What one pass keeps of a day's last line, read while the line is at hand: its time
// in minutes, and how large its counts are. All zero for a day without a line.
struct DayMinutes
{
    // One more than the largest count when all six are plain digits that fit 16
    // bits; General for a line the general number rule must read.
    static constexpr int General = std::numeric_limits<qint16>::max() + 1;
    int minutes = 0;
    int size = 0;
};

DayMinutes dayMinutes(const char *c, const char *end)
{
    for (int commas = 0; commas < 3 && c != end; ++c)
        commas += *c == ',';
    int minutes = 0;
    unsigned largest = 0;
    unsigned value = 0;
    unsigned digits = 0;
    for (int field = 0; c != end; ++c) {
        if (const unsigned digit = unsigned(*c) - '0'; digit <= 9) {
            value = value * 10 + digit;
            ++digits;
            continue;
        }
        if (*c != ',' || digits - 1 > 4 || value > unsigned(std::numeric_limits<qint16>::max()))
            break;
        if (field == 0)
            minutes = int(value) * 60;
        else if (field == 1)
            minutes += int(value);
        largest = std::max(largest, value);
        if (++field == DayRecord::LineCountFields)
            return {minutes, int(largest) + 1};
        value = 0;
        digits = 0;
    }
    return {0, DayMinutes::General};
}

// The minutes each month from `first` up to `end` (year * 12 + month - 1) adds up
// to, as its list totals it: one pass reads the last line of every real day.
std::vector<int> monthMinutes(QByteArrayView file, int first, int end, const DayLineIndex *index)
{
    const int months = end - first;
    std::vector<DayMinutes> days(std::size_t(months) * 31);
    const char *data = file.data();
    LineScan::forEachKey<false, true>(file, LineScan::KeyTest::any(), [&](qsizetype at, qsizetype start) {
        LineScan::KeyDate date;
        if (!LineScan::readKeyDate(data + at, date) || date.month < 1 || date.month > 12)
            return;
        const int m = date.year * 12 + date.month - 1 - first;
        if (m < 0 || m >= months || date.day < 1
            || (date.day > 28 && date.day > DayLineTable::monthLength(date.year, date.month)))
            return;
        days[std::size_t(m) * 31 + std::size_t(date.day - 1)] = dayMinutes(data + start, data + at);
    });
    std::vector<int> minutes(std::size_t(months), 0);
    for (int m = 0; m < months; ++m) {
        int sum = 0;
        int bound = 0;
        for (const DayMinutes &day : std::span(days).subspan(std::size_t(m) * 31, 31)) {
            sum += day.minutes;
            bound += day.size;
        }
        // Plain lines whose largest counts add up within 16 bits: no sum of the month
        // can pass the limit. Any other month is summed as its list sums it.
        if (bound > std::numeric_limits<qint16>::max())
            sum = sumsOf(file, (first + m) / 12, (first + m) % 12 + 1, index).minutes;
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
    // are summed as their lists sum them. Minutes carry only through months that
    // report hours: from after the last that did not, which for most publishers is
    // the month before. Every month of the other roles reports hours.
    int from = first;
    if (reports.role() == ServiceRole::Publisher)
        for (int m = start - 1; m >= first; --m)
            if (!reportsHours(reports.role(), reports.month(m / 12, m % 12 + 1))) {
                from = m + 1;
                break;
            }
    const std::vector<int> before = start > from ? monthMinutes(dataFile, from, start, index) : std::vector<int>();
    int carry = 0;
    for (const int minutes : before)
        carry = (minutes + carry) % 60;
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
