// The overview's sums beside their floor, reading the data file's bytes: the month
// list and the year summary each read the file and sum it, as the page does for
// every drawing; then the same with the whole drawing and the panel's paint.
// CPU time; prints the medians and their ratio per file size.
#include "BenchTable.h"
#include "GeneratedDays.h"

#include "data/MonthList.h"
#include "data/YearSummary.h"
#include "overview/DayListDrawing.h"
#include "overview/HoursGraphDrawing.h"
#include "overview/YearSummaryDrawing.h"
#include "platform/ui/PictureBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct DataFile
{
    QTemporaryDir folder;
    QString path;

    explicit DataFile(int lines)
    {
        path = QDir(folder.path()).filePath(QStringLiteral("bench.zel"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(generateDays(lines, QDate(2000, 11, 6))) < 0)
            qFatal("cannot write the data file");
    }
};

std::map<int, std::unique_ptr<DataFile>> files;

const QString &pathFor(int lines)
{
    auto &slot = files[lines];
    if (!slot)
        slot = std::make_unique<DataFile>(lines);
    return slot->path;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read");
    return file.readAll();
}

void Floor(benchmark::State &state)
{
    const QString &path = pathFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(path));
}

void MonthListSums(benchmark::State &state)
{
    const QString &path = pathFor(int(state.range(0)));
    for (auto _ : state) {
        auto list = MonthList::fromDataFile(readAll(path), u"200010");
        benchmark::DoNotOptimize(list);
    }
}

void YearSummarySums(benchmark::State &state)
{
    const QString &path = pathFor(int(state.range(0)));
    for (auto _ : state) {
        YearSummary summary = summarizeYear(readAll(path), 2000, 10);
        benchmark::DoNotOptimize(summary);
    }
}

// The overview's drawing panel, painted as the window paints it.
PictureBox &panel()
{
    static PictureBox *view = [] {
        auto *box = new PictureBox;
        box->setBorder(false);
        box->setTwipsGeometry(0, 0, 6500, 7915);
        box->setBackColor(0x00CFFEFC);
        box->setFontName(QStringLiteral("ＭＳ Ｐ明朝"));
        box->setFontSize(9);
        box->show();
        return box;
    }();
    return *view;
}

void MonthListDrawn(benchmark::State &state)
{
    const QString &path = pathFor(int(state.range(0)));
    PictureBox &view = panel();
    for (auto _ : state) {
        auto list = MonthList::fromDataFile(readAll(path), u"200010");
        view.clear();
        drawListGrid(view);
        drawDayList(view, *list);
        view.repaint();
    }
}

void YearSummaryDrawn(benchmark::State &state)
{
    const QString &path = pathFor(int(state.range(0)));
    PictureBox &view = panel();
    for (auto _ : state) {
        const YearSummary summary = summarizeYear(readAll(path), 2000, 10);
        view.clear();
        const qint16 scale = drawGraphFrame(view, 42, 70);
        drawMonthBars(view, summary, scale, 70);
        drawYearTotals(view, summary);
        drawGoalProgress(view, 840, summary.yearHoursText);
        view.repaint();
    }
}

// Keeps the medians so that each figure can be printed beside its floor.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians; // "Floor/365" -> CPU microseconds
    std::map<std::string, double> wallMedians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            {
                medians[run.run_name.str()] = run.GetAdjustedCPUTime();
                wallMedians[run.run_name.str()] = run.GetAdjustedRealTime();
            }
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each size's floor and figures side by side, so that they share the machine's state.
    const int repetitions = BenchTable::repetitions();
    for (int lines : BenchTable::Sizes) {
        for (auto [name, function] : {std::pair{"Floor", &Floor}, std::pair{"MonthListSums", &MonthListSums},
                                      std::pair{"YearSummarySums", &YearSummarySums},
                                      std::pair{"MonthListDrawn", &MonthListDrawn},
                                      std::pair{"YearSummaryDrawn", &YearSummaryDrawn}})
            benchmark::RegisterBenchmark(name, function)
                ->Arg(lines)
                ->Repetitions(repetitions)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::vector<BenchTable::Row> rows;
    const std::pair<const char *, const char *> figures[] = {
        {"MonthListSums", "month_list"}, {"YearSummarySums", "year_summary"},
        {"MonthListDrawn", "month_list_draw"}, {"YearSummaryDrawn", "year_summary_draw"}};
    for (int lines : BenchTable::Sizes) {
        const std::string n = "/" + std::to_string(lines) + "/repeats:" + std::to_string(repetitions);
        const double floor = reporter.medians["Floor" + n];
        for (const auto &[benchmarkName, rowName] : figures) {
            const double figure = reporter.medians[benchmarkName + n];
            if (figure <= 0 || floor <= 0)
                continue; // filtered out
            rows.push_back({rowName, lines, figure, floor, figure / floor, "ratio_of_medians",
                            reporter.wallMedians[benchmarkName + n], reporter.wallMedians["Floor" + n],
                            "floor=read"});
        }
    }
    BenchTable::output(rows);
    benchmark::Shutdown();
    delete &panel();
    files.clear();
    return 0;
}
