// Process start to first paint: the notebook opening on its record page with a data
// file of forty years, beside a bare Qt window, started the same way, alternately.
// Usage: zel_bench_startup <zel> <bare window> [runs]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double firstPaintMs(const QString &program, const QString &folder)
{
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEL_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start();
    while (!process.canReadLine() && process.state() != QProcess::NotRunning)
        process.waitForReadyRead(10000);
    const double ms = timer.nsecsElapsed() / 1e6;
    const QByteArray line = process.readLine();
    process.waitForFinished(10000);
    if (!line.startsWith("first paint"))
        qFatal("%s did not report its first paint", qPrintable(program));
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

    // The notebook's folder is its executable's: a copy in a folder of its own.
    QTemporaryDir folder;
    const QString zel = QDir(folder.path()).filePath(QStringLiteral("zel"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), zel))
        qFatal("cannot copy the notebook");
    QFile data(QDir(folder.path()).filePath(QStringLiteral("bench.zel")));
    if (!data.open(QIODevice::WriteOnly))
        qFatal("cannot write the data file");
    QDate day = QDate::currentDate().addDays(-14599);
    for (int i = 0; i < 14600; ++i, day = day.addDays(1))
        data.write(QStringLiteral("%1,%2,%3,1,30,0,1,2,0,%4\r\n")
                       .arg(day.year()).arg(day.month()).arg(day.day())
                       .arg(day.toString(QStringLiteral("yyyyMMdd"))).toLatin1());
    data.close();
    QFile settings(QDir(folder.path()).filePath(QStringLiteral("zel設定.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings");
    settings.write("s201=" + data.fileName().toLocal8Bit() + "\r\ni116= 1 \r\n");
    settings.close();

    const QString bareWindow = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    std::vector<double> notebook, bare;
    for (int i = 0; i < runs; ++i) {
        notebook.push_back(firstPaintMs(zel, folder.path()));
        bare.push_back(firstPaintMs(bareWindow, folder.path()));
    }
    const double n = median(notebook), b = median(bare);
    std::printf("start-up to first paint, median of %d: notebook %.1f ms, bare Qt window %.1f ms, "
                "ratio %.2f\n", runs, n, b, n / b);
    return 0;
}
