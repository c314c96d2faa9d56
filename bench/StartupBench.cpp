// Start-up to the record page's first paint, beside its floor: a plain Qt window
// showing the page's first-paint texts, background, pictures and buttons, read from
// the same files (through the cover, after the cover's pictures for as long as the
// cover stays). The notebook, the floor, the earlier floor (flat buttons, nothing
// read) and a bare Qt window take turns, each first in its turn; the last two's
// ratios are noted beside. The notebook opens on a data file of forty years, once
// through the cover (the default start page) and once on the record page (start
// page 1). Each program leaves its event loop at its first paint, the same way; its
// CPU time (user and system, exec to exit) and peak resident memory come from wait4.
// Usage: zel_bench_startup <notebook> <page floor> <bare window> [runs]; the platform
// is QT_QPA_PLATFORM's.
#include "BenchTable.h"
#include "StartupDay.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int DataFileLines = 14600;
// A program that has not painted by then never will.
constexpr int PaintTimeoutMs = 60000;

struct Run
{
    double cpuUs, wallUs, peakKib;
};

struct Program
{
    QByteArray path;
    std::vector<const char *> arguments = {};
};

// Starts the program in `folder`, waits for it to say "first paint" and to end.
// `shownTexts`, when given, is the file it is asked to describe its paint in.
Run runOnce(const Program &program, const QByteArray &folder, const QByteArray &shownTexts = {})
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        qFatal("no pipe");
    const BenchTable::Clocks start = BenchTable::Clocks::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        qFatal("no fork");
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        if (::chdir(folder.constData()) != 0)
            ::_exit(126);
        ::setenv("ZEL_QUIT_AFTER_FIRST_PAINT", "1", 1);
        if (!shownTexts.isEmpty())
            ::setenv("ZEL_BENCH_SHOWN_TEXTS", shownTexts.constData(), 1);
        std::vector<char *> argv{const_cast<char *>(program.path.constData())};
        for (const char *argument : program.arguments)
            argv.push_back(const_cast<char *>(argument));
        argv.push_back(nullptr);
        ::execv(program.path.constData(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char chunk[256];
    double wallUs = 0;
    pollfd out{pipeEnds[0], POLLIN, 0};
    while (::poll(&out, 1, PaintTimeoutMs) > 0) {
        const ssize_t got = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        said.append(chunk, std::size_t(got));
        if (wallUs == 0 && said.find("first paint") != std::string::npos)
            wallUs = (BenchTable::Clocks::now() - start).wallUs;
    }
    ::close(pipeEnds[0]);
    if (wallUs == 0)
        ::kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || wallUs == 0)
        qFatal("%s did not report its first paint", program.path.constData());
    const auto us = [](const timeval &t) { return t.tv_sec * 1e6 + double(t.tv_usec); };
    return {us(usage.ru_utime) + us(usage.ru_stime), wallUs, double(usage.ru_maxrss)};
}

// A folder holding a copy of the notebook (its folder is its executable's), a data
// file of forty years ending today and the settings naming it.
void prepareFolder(const QString &folder, const QString &zel, int startPage)
{
    const QString copy = QDir(folder).filePath(QStringLiteral("zel"));
    if (!QFile::copy(zel, copy))
        qFatal("cannot copy the notebook");
    QFile data(QDir(folder).filePath(QStringLiteral("bench.zel")));
    if (!data.open(QIODevice::WriteOnly))
        qFatal("cannot write the data file");
    const QString counts = QStringList{StartupDay::Hours, StartupDay::Minutes, StartupDay::Books,
                                       StartupDay::Brochures, StartupDay::Magazines, StartupDay::ReturnVisits}
                               .join(u',');
    QDate day = QDate::currentDate().addDays(-(DataFileLines - 1));
    for (int i = 0; i < DataFileLines; ++i, day = day.addDays(1))
        data.write(QStringLiteral("%1,%2,%3,%4,%5\r\n")
                       .arg(day.year()).arg(day.month()).arg(day.day()).arg(counts)
                       .arg(day.toString(QStringLiteral("yyyyMMdd"))).toLatin1());
    data.close();
    QFile settings(QDir(folder).filePath(QStringLiteral("zel設定.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings");
    settings.write("s201=" + data.fileName().toLocal8Bit() + "\r\ni116= "
                   + QByteArray::number(startPage) + " \r\n");
    settings.close();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A floor stands for the page only while it shows the same texts the same way.
void checkFloorsShowThePage(const Program &zel, std::initializer_list<const Program *> floors,
                            const QByteArray &dir)
{
    const QString page = QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("page.txt"));
    const QString shown = QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("floor.txt"));
    runOnce(zel, dir, QFile::encodeName(page));
    const QByteArray expected = readAll(page);
    for (const Program *floor : floors) {
        runOnce(*floor, dir, QFile::encodeName(shown));
        const QByteArray actual = readAll(shown);
        if (expected.isEmpty() || expected != actual)
            qFatal("the floor (%s) no longer shows what the record page shows; bring "
                   "bench/PageFloor.cpp up to date.\nThe page:\n%s\nThe floor:\n%s",
                   QByteArrayList(floor->arguments.begin(), floor->arguments.end()).join(' ').constData(),
                   expected.constData(), actual.constData());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <notebook> <page floor> <bare window> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 4 ? std::max(1, atoi(argv[4])) : 15;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const auto absolute = [](const char *path) {
        return QFile::encodeName(QFileInfo(QString::fromLocal8Bit(path)).absoluteFilePath());
    };
    const QByteArray floorPath = absolute(argv[2]);
    const Program bare{absolute(argv[3])};

    std::vector<BenchTable::Row> rows;
    struct Start
    {
        const char *name;
        int startPage;
        std::vector<const char *> floorArguments;
    };
    const Start starts[] = {{"startup_cover", 0, {"--cover"}}, {"startup_page", 1, {}}};
    for (const Start &s : starts) {
        QTemporaryDir folder;
        prepareFolder(folder.path(), QString::fromLocal8Bit(argv[1]), s.startPage);
        const QByteArray dir = QFile::encodeName(folder.path());
        const Program zel{QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("zel")))};
        const Program floor{floorPath, s.floorArguments};
        Program flatFloor = floor;
        flatFloor.arguments.push_back("--flat");
        // The first start of a fresh copy pays for the disk.
        checkFloorsShowThePage(zel, {&floor, &flatFloor}, dir);
        runOnce(bare, dir);

        std::vector<double> cpu, floorCpu, flatCpu, bareCpu, wall, floorWall, peak, floorPeak, barePeak;
        const std::array<const Program *, 4> programs{&zel, &floor, &bare, &flatFloor};
        for (int i = 0; i < runs; ++i) {
            std::array<Run, 4> measured;
            for (std::size_t k = 0; k < programs.size(); ++k) {
                const std::size_t p = (std::size_t(i) + k) % programs.size();
                measured[p] = runOnce(*programs[p], dir);
            }
            cpu.push_back(measured[0].cpuUs);
            floorCpu.push_back(measured[1].cpuUs);
            bareCpu.push_back(measured[2].cpuUs);
            flatCpu.push_back(measured[3].cpuUs);
            wall.push_back(measured[0].wallUs);
            floorWall.push_back(measured[1].wallUs);
            peak.push_back(measured[0].peakKib);
            floorPeak.push_back(measured[1].peakKib);
            barePeak.push_back(measured[2].peakKib);
        }
        char note[256];
        std::snprintf(note, sizeof note,
                      "platform=%s peak_mib=%.1f floor_peak_mib=%.1f flat_floor_cpu_us=%.1f flat_ratio=%.2f "
                      "bare_ratio=%.2f bare_peak_mib=%.1f",
                      platform.constData(), BenchTable::median(peak) / 1024, BenchTable::median(floorPeak) / 1024,
                      BenchTable::median(flatCpu), BenchTable::medianRatio(cpu, flatCpu),
                      BenchTable::medianRatio(cpu, bareCpu), BenchTable::median(barePeak) / 1024);
        rows.push_back({s.name, DataFileLines, BenchTable::median(cpu), BenchTable::median(floorCpu),
                        BenchTable::medianRatio(cpu, floorCpu), "median_of_runs", BenchTable::median(wall),
                        BenchTable::median(floorWall), note});
        std::printf("%s on %s: median of %d, notebook %.1f ms CPU, floor %.1f ms CPU, bare Qt window %.1f ms CPU\n",
                    s.name, platform.constData(), runs, BenchTable::median(cpu) / 1000,
                    BenchTable::median(floorCpu) / 1000, BenchTable::median(bareCpu) / 1000);
    }
    BenchTable::output(rows);
    return 0;
}
