#pragma once

#include "data/BadLine.h"

#include <optional>

// The lines left out of one month's or one year's sums: the first of them in the
// file, to be named, and how many there are.
struct LeftOutLines
{
    std::optional<BadLine> first;
    int count = 0;

    bool isEmpty() const { return count == 0; }
};
