#pragma once

#include "data/LeftOutLines.h"
#include "data/ReportFile.h"
#include "data/ServiceReport.h"
#include "data/ServiceYear.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <array>

class DayLineIndex;

// A service year as its record card shows it: each month's report, September first,
// and the year's totals.
struct YearCard
{
    ServiceYear year;
    ServiceRole role = ServiceRole::Publisher;
    std::array<ServiceReport, 12> months;
    int reportedHours = 0;  // of the months that report hours
    int creditCounted = 0;  // whole hours
    int monthsShared = 0;
    // Day lines the months' sums left out, as the month lists name them.
    LeftOutLines leftOut;
};

// The card's table as text, the same on paper, on screen and to a screen reader: the
// headings, then a row a month ("2000年9月" first), then the totals row.
QStringList yearCardHeadings();
QList<QStringList> yearCardRows(const YearCard &card);
// What the card says of lines left out of its sums; empty when none were.
QString yearCardLeftOutNote(const YearCard &card);

YearCard yearCardFor(QByteArrayView dataFile, const ReportFile &reports, const ServiceYear &year, int monthGoalHours,
                     const DayLineIndex *index = nullptr);
