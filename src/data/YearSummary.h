#pragma once

#include "data/DayLineIndex.h"
#include "data/DayRecord.h"
#include "data/LeftOutLines.h"
#include "data/ServiceYear.h"

#include <QByteArrayView>
#include <QString>

#include <array>

// The sums of one reference month and of the service year that holds it. Lines go
// to the month of their key, each day once, as the month list takes them.
struct YearSummary
{
    int year = 0; // the reference month
    int month = 0;
    ServiceYear serviceYear;

    // Line order: hours, minutes, books, brochures, magazines, return visits.
    DayRecord::LineCounts monthTotals{}; // the reference month, as its list totals it
    DayRecord::LineCounts yearTotals{};  // the whole service year

    QString monthHoursText; // "13:05": minutes carried into hours
    QString yearHoursText;
    int yearBooks = 0;
    int yearBrochures = 0;
    int yearMagazines = 0;
    int yearReturnVisits = 0;

    // Whole hours of each month for the graph, index month - 1.
    std::array<int, 12> monthHours{};

    // Day lines left out: a number beyond 16 bits, or one that would take its month's
    // or the year's total past the 16-bit limit. The sums hold every other day.
    LeftOutLines leftOut;
};

// Which lines a total past the 16-bit limit leaves out.
enum class SumOrder {
    // The reference month first, and each month's days in order, so that the
    // reference month's totals are its list's.
    ReferenceMonthFirst,
    // The lines in the order of the file, whatever the month: the year the same
    // from whichever month it is looked at.
    FileOrder,
};

// One pass over the data file's bytes, or none with an index that stands for them.
YearSummary summarizeYear(QByteArrayView dataFile, int year, int month,
                          const DayLineIndex *index = nullptr,
                          SumOrder order = SumOrder::ReferenceMonthFirst);
