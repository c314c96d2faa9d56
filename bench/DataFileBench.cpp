// Selecting and committing a day on the real record page, each beside its floor:
// reading the file's bytes for a selection; reading them and writing them back
// atomically for a commit. Prints the medians and their ratio per file size.
#include "app/Application.h"
#include "data/NotebookState.h"
#include "platform/core/Dialogs.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/ui/Label.h"
#include "record_page/RecordPage.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Any question during a benchmark is a fault of the set-up.
class NoDialogs : public Dialogs
{
public:
    Answer message(QObject *, const QString &text, const QString &, Buttons) override
    {
        qFatal("unexpected message: %s", qPrintable(text));
    }
    QString chooseOpenFile(QObject *, const FileRequest &) override { qFatal("unexpected chooser"); }
    QString chooseSaveFile(QObject *, const FileRequest &) override { qFatal("unexpected chooser"); }
};

class FixedDay : public SystemClock
{
public:
    QDate today() const override { return QDate(2000, 11, 6); }
};

// One data file of `lines` days ending on 2000/11/06, in the order a year of use writes them.
QByteArray generate(int lines)
{
    QByteArray bytes;
    bytes.reserve(lines * 34);
    QDate day = QDate(2000, 11, 6).addDays(-(lines - 1));
    for (int i = 0; i < lines; ++i, day = day.addDays(1)) {
        bytes += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10\r\n")
                     .arg(day.year()).arg(day.month()).arg(day.day())
                     .arg(i % 9).arg((i * 7) % 60).arg(i % 3).arg(i % 2).arg(i % 5).arg(i % 4)
                     .arg(day.toString(QStringLiteral("yyyyMMdd")))
                     .toLatin1();
    }
    return bytes;
}

// A record page open on a data file of the given size, kept for all runs of that size.
struct Fixture
{
    QTemporaryDir folder;
    NoDialogs dialogs;
    ProcessShell shell;
    FixedDay clock;
    Services services{dialogs, shell, clock, folder.path(), QString()};
    std::unique_ptr<Application> app;
    RecordPage *page = nullptr;
    QString path;

    explicit Fixture(int lines)
    {
        path = QDir(folder.path()).filePath(QStringLiteral("bench.zel"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(generate(lines)) < 0)
            qFatal("cannot write the data file");
        file.close();
        QFile settings(QDir(folder.path()).filePath(QStringLiteral("zel設定.ini")));
        if (!settings.open(QIODevice::WriteOnly))
            qFatal("cannot write the settings");
        settings.write("s201=" + path.toLocal8Bit() + "\r\ni116= 1 \r\n");
        settings.close();
        app = std::make_unique<Application>(services);
        app->start();
        page = app->recordPage();
    }
};

// Windows must go before the application object does.
std::map<int, std::unique_ptr<Fixture>> fixtures;

Fixture &fixture(int lines)
{
    auto &slot = fixtures[lines];
    if (!slot)
        slot = std::make_unique<Fixture>(lines);
    return *slot;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read");
    return file.readAll();
}

void SelectFloor(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(f.path));
}

void Select(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    // Two days from the middle of the file, one after the other: each is a change of the label.
    const QString days[] = {QStringLiteral("2000/06/15"), QStringLiteral("2000/06/16")};
    int i = 0;
    for (auto _ : state)
        f.page->dateRow->dateLabel->setCaption(days[i++ & 1]);
}

void CommitFloor(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes = readAll(f.path);
        QSaveFile file(f.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("cannot write");
    }
}

void Commit(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        f.page->dayEntry->countLabels[Counter::Books]->setCaption(QString::number(1 + (i++ & 1)));
        f.app->state().dayChanged = true;
        if (!f.page->commitDay())
            state.SkipWithError("commit failed");
    }
}

constexpr int Sizes[] = {365, 3650, 14600, 365000};

void sizes(benchmark::internal::Benchmark *b)
{
    for (int lines : Sizes)
        b->Arg(lines);
    b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

// Keeps the medians so that each figure can be printed beside its floor.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians; // "Select/365" -> microseconds

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.str()] = run.GetAdjustedRealTime();
    }
};

} // namespace

BENCHMARK(SelectFloor)->Apply(sizes);
BENCHMARK(Select)->Apply(sizes);
BENCHMARK(CommitFloor)->Apply(sizes);
BENCHMARK(Commit)->Apply(sizes);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-8s %9s %12s %12s %7s   %12s %12s %7s\n", "", "lines", "select us",
                "floor us", "ratio", "commit us", "floor us", "ratio");
    for (int lines : Sizes) {
        const std::string n = "/" + std::to_string(lines) + "/repeats:5";
        const double select = reporter.medians["Select" + n];
        const double selectFloor = reporter.medians["SelectFloor" + n];
        const double commit = reporter.medians["Commit" + n];
        const double commitFloor = reporter.medians["CommitFloor" + n];
        std::printf("%-8s %9d %12.1f %12.1f %7.2f   %12.1f %12.1f %7.2f\n", "median", lines, select,
                    selectFloor, selectFloor > 0 ? select / selectFloor : 0.0, commit, commitFloor,
                    commitFloor > 0 ? commit / commitFloor : 0.0);
    }
    benchmark::Shutdown();
    fixtures.clear();
    return 0;
}
