#include "data/YearCard.h"


YearCard yearCardFor(QByteArrayView dataFile, const ReportFile &reports, const ServiceYear &year, int monthGoalHours,
                     const DayLineIndex *index)
{
    YearCard card;
    card.year = year;
    card.role = reports.role();
    std::size_t i = 0;
    for (ServiceReport &report :
         serviceReportsFor(dataFile, reports, year.endYear - 1, 9, 12, monthGoalHours, index)) {
        card.reportedHours += report.reportsHours ? report.reportedHours : 0;
        card.creditCounted += report.creditCountedHours;
        card.monthsShared += report.shared;
        for (const BadLine &line : report.leftOut.named)
            if (card.leftOut.named.size() < LeftOutLines::MostNamed)
                card.leftOut.named.append(line);
        card.leftOut.count += report.leftOut.count;
        card.months[i++] = std::move(report);
    }
    return card;
}
