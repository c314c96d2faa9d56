#pragma once

#include <QString>

// September to the following August, named by the year in which it ends.
struct ServiceYear
{
    int endYear = 0;

    bool contains(int year, int month) const;
    QString caption() const;         // 2001年度
    QString previousCaption() const; // 2000年度
    QString nextCaption() const;     // 2002年度
};

ServiceYear serviceYearOf(int year, int month);
