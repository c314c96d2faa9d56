#pragma once

#include "data/BadLine.h"
#include "data/DayRecord.h"
#include "data/ServiceYear.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The sums of one reference month and of the service year that holds it.
struct YearSummary
{
    int year = 0; // the reference month
    int month = 0;
    ServiceYear serviceYear;

    // Line order: hours, minutes, books, brochures, magazines, return visits.
    DayRecord::LineCounts monthTotals{}; // the reference month
    DayRecord::LineCounts restTotals{};  // the other months of the service year

    QString monthHoursText; // "13:05": minutes carried into hours
    QString yearHoursText;
    int yearBooks = 0;
    int yearBrochures = 0;
    int yearMagazines = 0;
    int yearReturnVisits = 0;

    // Whole hours of each month for the graph, index month - 1.
    std::array<int, 12> monthHours{};

    // The first line left out: a month number outside 0-13, a number beyond 16 bits,
    // or a total that would overflow. The sums hold every other line.
    std::optional<BadLine> badLine;
};

// One pass over the data file's bytes.
YearSummary summarizeYear(QByteArrayView dataFile, int year, int month);
