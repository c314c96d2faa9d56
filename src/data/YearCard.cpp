#include "data/YearCard.h"

#include "data/MonthList.h"

YearCard yearCardFor(QByteArrayView dataFile, const ReportFile &reports, const ServiceYear &year, int monthGoalHours,
                     const DayLineIndex *index)
{
    YearCard card;
    card.year = year;
    card.role = reports.role();
    for (int i = 0; i < 12; ++i) {
        const int month = (8 + i) % 12 + 1;
        const int y = month >= 9 ? year.endYear - 1 : year.endYear;
        const ServiceReport &report = card.months[std::size_t(i)] =
            serviceReportFor(dataFile, reports, y, month, monthGoalHours, index);
        card.reportedHours += report.reportsHours ? report.reportedHours : 0;
        card.creditCounted += report.creditCountedHours;
        card.monthsShared += report.shared;
        if (const auto list = MonthList::fromDataFile(dataFile, y, month, index)) {
            for (const BadLine &line : list->leftOut().named)
                if (card.leftOut.named.size() < LeftOutLines::MostNamed)
                    card.leftOut.named.append(line);
            card.leftOut.count += list->leftOut().count;
        }
    }
    return card;
}
