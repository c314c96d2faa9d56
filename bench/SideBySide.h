#pragma once
// Figures and floors measured side by side in one Google Benchmark loop, and every
// repetition's counters kept, so that a row's ratio can be the median of the
// repetitions' own ratios at any number of repetitions.
#include "BenchTable.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace SideBySide {

// Runs the operations one after another, each first in its turn, and keeps each
// one's sum; `prepare` runs before each round, off the clocks.
template <std::size_t N, typename Prepare>
std::array<BenchTable::Clocks, N> interleave(benchmark::State &state,
                                             const std::array<std::function<void()>, N> &operations,
                                             Prepare &&prepare)
{
    std::array<BenchTable::Clocks, N> sums{};
    std::size_t first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        for (std::size_t k = 0; k < N; ++k) {
            const std::size_t op = (first + k) % N;
            const BenchTable::Clocks start = BenchTable::Clocks::now();
            operations[op]();
            sums[op] += BenchTable::Clocks::now() - start;
        }
        first = (first + 1) % N;
    }
    return sums;
}

// Keeps every repetition's counters; shows the medians on the screen, or the one
// run when there is only one.
class CounterReporter : public benchmark::ConsoleReporter
{
public:
    // "SelectEnd/365" -> counter name -> one value per repetition
    std::map<std::string, std::map<std::string, std::vector<double>>> runs;

    void ReportRuns(const std::vector<Run> &reports) override
    {
        std::vector<Run> shown;
        for (const Run &run : reports) {
            if (run.run_type == Run::RT_Iteration) {
                const std::string name = run.run_name.function_name + "/" + run.run_name.args;
                for (const auto &[counter, value] : run.counters)
                    runs[name][counter].push_back(value.value);
                if (run.repetitions <= 1)
                    shown.push_back(run);
            } else if (run.aggregate_name == "median") {
                shown.push_back(run);
            }
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }
};

} // namespace SideBySide
