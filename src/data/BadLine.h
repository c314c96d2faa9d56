#pragma once

#include <QString>

// A line of the data file that could not be counted, for telling the user where to look.
struct BadLine
{
    enum class Why {
        Unreadable,    // a count beyond 16 bits
        TotalTooLarge, // adding it would take a total past the 16-bit limit
    };

    int number = 0; // 1-based; CR LF, LF and a lone CR each end a line
    QString text;   // the line without its end
    Why why = Why::Unreadable;
};
