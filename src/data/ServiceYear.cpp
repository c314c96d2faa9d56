/*
 * Sorts months into September-to-August service years and captions each year by the year it ends
 * in, followed by 年度.
 */
#include "data/ServiceYear.h"

namespace {
QString yearCaption(int year)
{
    return QString::number(year) + QStringLiteral("年度");
}
} // namespace

bool ServiceYear::contains(int year, int month) const
{
    return (year == endYear - 1 && month >= 9 && month <= 12) || (year == endYear && month >= 1 && month <= 8);
}

QString ServiceYear::caption() const
{
    return yearCaption(endYear);
}

QString ServiceYear::previousCaption() const
{
    return yearCaption(endYear - 1);
}

QString ServiceYear::nextCaption() const
{
    return yearCaption(endYear + 1);
}

ServiceYear serviceYearOf(int year, int month)
{
    // September 2000 falls in service year 2001, and so does August 2001.
    return {month >= 9 && month <= 12 ? year + 1 : year};
}
