// Start-up to the record page's first complete paint, beside a bare Qt window started
// the same way, the two alternately; the same window drawing one line of Japanese is
// noted beside, as what any page showing text pays. The notebook opens on a data file of forty years,
// once through the cover (the default start page) and once on the record page (start
// page 1). Each program ends as soon as its first paint is flushed; its CPU time
// (user and system, exec to exit) and peak resident memory come from wait4.
// Usage: zel_bench_startup <notebook> <bare window> [runs], the notebook being
// zel_bench_notebook; the platform is QT_QPA_PLATFORM's.
#include "BenchTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int DataFileLines = 14600;

struct Run
{
    double cpuUs, wallUs, peakKib;
};

// Starts the program in `folder`, waits for it to say "first paint" and to end.
Run runOnce(const QByteArray &program, const QByteArray &folder, const char *argument = nullptr)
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
        ::execl(program.constData(), program.constData(), argument, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char chunk[256];
    ssize_t got;
    double wallUs = 0;
    while ((got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0) {
        said.append(chunk, std::size_t(got));
        if (wallUs == 0 && said.find("first paint") != std::string::npos)
            wallUs = (BenchTable::Clocks::now() - start).wallUs;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || wallUs == 0)
        qFatal("%s did not report its first paint", program.constData());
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
    QDate day = QDate::currentDate().addDays(-(DataFileLines - 1));
    for (int i = 0; i < DataFileLines; ++i, day = day.addDays(1))
        data.write(QStringLiteral("%1,%2,%3,1,30,0,1,2,0,%4\r\n")
                       .arg(day.year()).arg(day.month()).arg(day.day())
                       .arg(day.toString(QStringLiteral("yyyyMMdd"))).toLatin1());
    data.close();
    QFile settings(QDir(folder).filePath(QStringLiteral("zel設定.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings");
    settings.write("s201=" + data.fileName().toLocal8Bit() + "\r\ni116= "
                   + QByteArray::number(startPage) + " \r\n");
    settings.close();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <zel> <bare window> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 15;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray bare = QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());

    std::vector<BenchTable::Row> rows;
    const std::pair<const char *, int> pages[] = {{"startup_cover", 0}, {"startup_page", 1}};
    for (const auto &[name, startPage] : pages) {
        QTemporaryDir folder;
        prepareFolder(folder.path(), QString::fromLocal8Bit(argv[1]), startPage);
        const QByteArray dir = QFile::encodeName(folder.path());
        const QByteArray zel = QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("zel")));
        // The first start of a fresh copy pays for the disk.
        runOnce(zel, dir);
        runOnce(bare, dir);
        std::vector<double> cpu, floorCpu, ratio, wall, floorWall, peak, floorPeak, textCpu, textPeak;
        for (int i = 0; i < runs; ++i) {
            const bool bareFirst = i % 2;
            const Run b1 = bareFirst ? runOnce(bare, dir) : Run{};
            const Run n = runOnce(zel, dir);
            const Run b = bareFirst ? b1 : runOnce(bare, dir);
            const Run t = runOnce(bare, dir, "--text");
            textCpu.push_back(t.cpuUs / b.cpuUs);
            textPeak.push_back(t.peakKib);
            cpu.push_back(n.cpuUs);
            floorCpu.push_back(b.cpuUs);
            ratio.push_back(n.cpuUs / b.cpuUs);
            wall.push_back(n.wallUs);
            floorWall.push_back(b.wallUs);
            peak.push_back(n.peakKib);
            floorPeak.push_back(b.peakKib);
        }
        char note[192];
        std::snprintf(note, sizeof note,
                      "platform=%s peak_mib=%.1f floor_peak_mib=%.1f text_floor_ratio=%.2f text_floor_peak_mib=%.1f",
                      platform.constData(), BenchTable::median(peak) / 1024,
                      BenchTable::median(floorPeak) / 1024, BenchTable::median(textCpu),
                      BenchTable::median(textPeak) / 1024);
        rows.push_back({name, DataFileLines, BenchTable::median(cpu), BenchTable::median(floorCpu),
                        BenchTable::median(ratio), "median_of_runs", BenchTable::median(wall),
                        BenchTable::median(floorWall), note});
        std::printf("%s on %s: median of %d, notebook %.1f ms CPU, bare Qt window %.1f ms CPU\n",
                    name, platform.constData(), runs, BenchTable::median(cpu) / 1000,
                    BenchTable::median(floorCpu) / 1000);
    }
    BenchTable::output(rows);
    return 0;
}
