/*
 * Builds two kinds of text from month and year totals: a plain report of one month to paste
 * elsewhere, and a pace toward the yearly hour goal. Both report overloads go through reportText,
 * which reads the totals by lineIndexOf. The pace overloads first ask paceTold whether a pace
 * applies at all. They then gather the minutes done, from the summary's field time or from a
 * pioneer's reported hours, and hand them to paceOf, which does the arithmetic.
 */
#include "data/MonthReport.h"

#include "data/Counter.h"
#include "data/DataLines.h"
#include "data/MonthList.h"
#include "data/ReportFile.h"
#include "data/ServiceReport.h"
#include "data/YearSummary.h"

namespace {

// The month's totals in line order, as the list's totals row shows them.
QString reportText(const QString &title, const DayRecord::LineCounts &totals)
{
    // Hours and minutes are kept as separate totals, and carryMinutes turns them into the clock
    // form of the totals row. The minutes are padded to two digits, so 3 hours 7 minutes reads
    // "3:07".
    const auto time = DataLines::carryMinutes(totals[lineIndexOf(Counter::Hours)],
                                              totals[lineIndexOf(Counter::Minutes)]);
    auto total = [&totals](Counter counter) { return QString::number(totals[lineIndexOf(counter)]); };
    return title + u'\n'
           + QStringLiteral("時間 ") + QString::number(time.hours) + u':'
           + QStringLiteral("%1").arg(time.minutes, 2, 10, QChar(u'0')) + u'\n'
           + QStringLiteral("書籍 ") + total(Counter::Books) + u'\n'
           + QStringLiteral("冊子 ") + total(Counter::Brochures) + u'\n'
           + QStringLiteral("雑誌 ") + total(Counter::Magazines) + u'\n'
           + QStringLiteral("再訪問 ") + total(Counter::ReturnVisits) + u'\n';
}

} // namespace

QString monthReportText(const MonthList &list)
{
    return reportText(list.titleCaption(), list.totals());
}

QString monthReportText(const YearSummary &summary)
{
    const QString title = QStringLiteral("%1年%2月")
                              .arg(summary.year, 4, 10, QChar(u'0'))
                              .arg(summary.month, 2, 10, QChar(u'0'));
    return reportText(title, summary.monthTotals);
}

QString GoalPace::figures() const
{
    if (reached)
        return QStringLiteral("一年間の目標時間に達しました");
    return QStringLiteral("目標まであと%1時間、残り%2か月（今月を含む）、1か月に%3時間")
        .arg(hoursLeft)
        .arg(monthsLeft)
        .arg(hoursPerMonth);
}

QString GoalPace::note() const
{
    return fromReportedHours ? QStringLiteral("（報告時間で計算）") : QString();
}

namespace {

// A pace is told toward a goal, while its service year runs.
bool paceTold(const ServiceYear &serviceYear, int yearGoalHours, const QDate &today)
{
    return yearGoalHours > 0 && serviceYear.contains(today.year(), today.month());
}

GoalPace paceOf(long long doneMinutes, int yearGoalHours, const QDate &today)
{
    const long long leftMinutes = qint64(yearGoalHours) * 60 - doneMinutes;
    GoalPace pace;
    // September is the first month of a service year, August its last.
    pace.monthsLeft = today.month() >= 9 ? 12 - today.month() + 9 : 8 - today.month() + 1;
    // A goal met or passed leaves the hour figures at 0, since figures() looks only at reached;
    // monthsLeft is set before this test either way.
    if (leftMinutes <= 0) {
        pace.reached = true;
        return pace;
    }
    // Both figures round up. With 61 minutes left, hoursLeft is (61 + 59) / 60 = 2. With a
    // 600-hour goal, nothing done and a December today, monthsLeft is 12 - 12 + 9 = 9, so
    // hoursPerMonth is 36000 / 540 = 66.7, rounded up to 67.
    pace.hoursLeft = int((leftMinutes + 59) / 60);
    pace.hoursPerMonth = int((leftMinutes + 60LL * pace.monthsLeft - 1) / (60LL * pace.monthsLeft));
    return pace;
}

} // namespace

std::optional<GoalPace> goalPaceFor(const YearSummary &summary, int yearGoalHours, const QDate &today)
{
    if (!paceTold(summary.serviceYear, yearGoalHours, today))
        return std::nullopt;
    // Field time is whole hours plus minutes; widening to qint64 keeps the product from
    // overflowing before the minutes are added.
    const qint64 doneMinutes = qint64(summary.yearTotals[lineIndexOf(Counter::Hours)]) * 60
                               + summary.yearTotals[lineIndexOf(Counter::Minutes)];
    return paceOf(doneMinutes, yearGoalHours, today);
}

std::optional<GoalPace> goalPaceFor(const YearSummary &summary, QByteArrayView dataFile, const ReportFile &reports,
                                    int yearGoalHours, const QDate &today, const DayLineIndex *index)
{
    // A publisher's months report no hours, so only the field time can measure the pace.
    if (reports.role() == ServiceRole::Publisher)
        return goalPaceFor(summary, yearGoalHours, today);
    // The check comes before the reports are read, so without a goal or outside the year no report
    // work is done.
    if (!paceTold(summary.serviceYear, yearGoalHours, today))
        return std::nullopt;
    qint64 reportedHours = 0;
    for (const ServiceReport &report :
         serviceReportsFor(dataFile, reports, summary.serviceYear.endYear - 1, 9, 12, 0, index))
        reportedHours += report.reportedHours;
    // Reported hours are whole hours, turned into minutes to match what paceOf takes.
    GoalPace pace = paceOf(reportedHours * 60, yearGoalHours, today);
    pace.fromReportedHours = true;
    return pace;
}
