#pragma once

#include "data/BadLine.h"

#include <QList>

// The lines left out of one month's or one year's sums: the first few of them in
// the file, to be named, and how many there are.
struct LeftOutLines
{
    static constexpr int MostNamed = 10;

    QList<BadLine> named; // in file order
    int count = 0;

    bool isEmpty() const { return count == 0; }
};
