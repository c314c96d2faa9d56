#pragma once
// The closing table's rows: a figure beside its floor measured in the same run, as
// CPU time; wall time and a note ride along for the reader.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace BenchTable {

// The data files' lengths every figure is measured at: a year, ten, forty, a thousand.
constexpr int Sizes[] = {365, 3650, 14600, 365000};

// Repetitions of each figure: ZEL_BENCH_REPETITIONS, else 9.
inline int repetitions()
{
    const char *set = std::getenv("ZEL_BENCH_REPETITIONS");
    const int n = set ? std::atoi(set) : 0;
    return n > 0 ? n : 9;
}

struct Row
{
    std::string name;
    long lines = 0;
    double cpuUs = 0, floorCpuUs = 0, ratio = 0;
    // How the ratio was taken: "median_of_runs", the median of the ratios of runs
    // in which figure and floor were measured side by side, or "ratio_of_medians".
    std::string ratioIs;
    double wallUs = 0, floorWallUs = 0;
    std::string note; // key=value words, or "-"
};

inline const char *Header =
    "name lines median_cpu_us floor_cpu_us ratio ratio_is median_wall_us floor_wall_us note";

inline void print(std::FILE *out, const Row &row)
{
    std::fprintf(out, "%-17s %7ld %13.1f %12.1f %5.2f %-16s %14.1f %13.1f %s\n", row.name.c_str(), row.lines,
                 row.cpuUs, row.floorCpuUs, row.ratio, row.ratioIs.c_str(), row.wallUs, row.floorWallUs,
                 row.note.empty() ? "-" : row.note.c_str());
}

// To the file named by ZEL_BENCH_ROWS, where scripts/bench.sh gathers every
// program's rows into one table; to the screen, under a header, otherwise.
inline void output(const std::vector<Row> &rows)
{
    const char *path = std::getenv("ZEL_BENCH_ROWS");
    std::FILE *out = path && *path ? std::fopen(path, "a") : nullptr;
    if (!out) {
        std::printf("\n%s\n", Header);
        for (const Row &row : rows)
            print(stdout, row);
        return;
    }
    for (const Row &row : rows)
        print(out, row);
    std::fclose(out);
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of figure[k] / floor[k], each pair measured in the same run.
inline double medianRatio(const std::vector<double> &figure, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (std::size_t k = 0; k < figure.size() && k < floor.size(); ++k)
        ratios.push_back(figure[k] / floor[k]);
    return median(ratios);
}

// CPU time of every thread of this process, and the wall clock, in microseconds.
struct Clocks
{
    double cpuUs = 0, wallUs = 0;

    static Clocks now()
    {
        timespec cpu{}, wall{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        clock_gettime(CLOCK_MONOTONIC, &wall);
        return {cpu.tv_sec * 1e6 + cpu.tv_nsec / 1e3, wall.tv_sec * 1e6 + wall.tv_nsec / 1e3};
    }
    Clocks operator-(const Clocks &o) const { return {cpuUs - o.cpuUs, wallUs - o.wallUs}; }
    Clocks &operator+=(const Clocks &o)
    {
        cpuUs += o.cpuUs;
        wallUs += o.wallUs;
        return *this;
    }
};

} // namespace BenchTable
