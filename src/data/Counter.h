#pragma once

#include "data/DayRecord.h"

#include <array>
#include <cstddef>

// The six counters of a day, in the order of the rows on the page (books first).
enum class Counter { Books = 0, Brochures = 1, Hours = 2, Minutes = 3, Magazines = 4, ReturnVisits = 5 };
constexpr std::size_t CounterCount = 6;
constexpr std::array<Counter, CounterCount> AllCounters = {
    Counter::Books, Counter::Brochures, Counter::Hours,
    Counter::Minutes, Counter::Magazines, Counter::ReturnVisits};

// The rows of the page's entry area; hours and minutes share one.
enum class EntryRow { Date = 0, Books = 1, Brochures = 2, Time = 3, Magazines = 4, ReturnVisits = 5 };
constexpr std::size_t EntryRowCount = 6;

// Field numbers of a day's line, which lists hours and minutes first.
enum class RecordField {
    Year = 1, Month, Day, Hours, Minutes, Books, Brochures, Magazines, ReturnVisits, DayKey = 10
};

constexpr EntryRow rowOf(Counter counter)
{
    constexpr EntryRow rows[] = {EntryRow::Books, EntryRow::Brochures, EntryRow::Time,
                                 EntryRow::Time, EntryRow::Magazines, EntryRow::ReturnVisits};
    return rows[static_cast<std::size_t>(counter)];
}

constexpr RecordField fieldOf(Counter counter)
{
    constexpr RecordField fields[] = {RecordField::Books, RecordField::Brochures, RecordField::Hours,
                                      RecordField::Minutes, RecordField::Magazines, RecordField::ReturnVisits};
    return fields[static_cast<std::size_t>(counter)];
}

// Where a counter stands among the six counts of a line.
constexpr std::size_t lineIndexOf(Counter counter)
{
    return static_cast<std::size_t>(fieldOf(counter)) - static_cast<std::size_t>(RecordField::Hours);
}

// The largest count a counter takes; every count starts at 0.
constexpr qint16 upperLimitOf(Counter counter)
{
    return DayRecord::LineCountLimits[lineIndexOf(counter)];
}

// Six values in page order put into line order.
template <typename T>
std::array<T, CounterCount> toLineOrder(const std::array<T, CounterCount> &byCounter)
{
    std::array<T, CounterCount> line{};
    for (Counter counter : AllCounters)
        line[lineIndexOf(counter)] = byCounter[static_cast<std::size_t>(counter)];
    return line;
}
