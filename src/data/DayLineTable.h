#pragma once

#include "data/BadLine.h"
#include "data/DayLineIndex.h"
#include "data/LeftOutLines.h"
#include "data/LineScan.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <vector>

// The day's line of every date in a run of up to twelve months, by the one rule every
// view finds a day by: a line is a day's line when its last eight bytes are the key
// (yyyyMMdd) of a real date, and of several lines with one key the later is the
// day's. Fields 1 to 3 decide nothing. One pass over the bytes.
class DayLineTable
{
public:
    static constexpr int MaxMonths = 12;

    // Where a day's line stands in the file, without its line end.
    struct Place
    {
        qsizetype start = 0;
        qsizetype size = -1; // -1: the day has no line
        bool found() const { return size >= 0; }
    };

    // Days left out of a sum, counted; the first few of them in the file are named
    // once all are in, since a line's number takes a pass over the bytes before it.
    class LeftOut
    {
    public:
        void add(const Place &place, BadLine::Why why);
        LeftOutLines named(const DayLineTable &table) const;

    private:
        struct Kept
        {
            const Place *place;
            BadLine::Why why;
        };
        std::vector<Kept> m_first; // in file order, LeftOutLines::MostNamed at the most
        int m_count = 0;
    };

    // From the month firstMonth (1-12) of firstYear (0-9999) on, monthCount months.
    // An index that stands for the file answers without a pass over it.
    DayLineTable(QByteArrayView file, int firstYear, int firstMonth, int monthCount,
                 const DayLineIndex *index = nullptr, LineScan::Scan scan = LineScan::Fastest);

    // monthIndex counts from the first month (0 for it); day 1-31.
    const Place &place(int monthIndex, int day) const { return m_places[monthIndex][day - 1]; }
    // The day's line without its end; empty when it has none.
    QByteArrayView line(int monthIndex, int day) const;
    QByteArrayView line(const Place &place) const { return m_file.sliced(place.start, place.size); }
    // 1-based; CR LF, LF and a lone CR each end a line.
    int lineNumber(const Place &place) const;

    // Days of a month: 29 in February of a leap year.
    static int monthLength(int year, int month);

private:
    // The key at `at`, its line starting at `start`.
    void takeKeyAt(qsizetype at, qsizetype start);
    void lookUpEveryDay(const DayLineIndex &index);

    QByteArrayView m_file;
    int m_first = 0; // year * 12 + month - 1 of the first month
    int m_monthCount = 0;
    std::array<std::array<Place, 31>, MaxMonths> m_places{};
};
