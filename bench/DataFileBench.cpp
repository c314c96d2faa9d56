// Selecting and committing a day on the real record page, each interleaved with its
// floor in the same loop, so that a busy neighbour or a slow disk hits both alike:
// - a selection (the label's date change through to the repaint of the page) beside
//   reading the data file and the personal settings file, walking back through the
//   data file's lines to the day's key, and showing the same two days' texts in
//   seven plain QLabels at the page's places and in its fonts, over its background;
//   reading the two files alone is measured in the same loop too. A far day is also
//   selected right after the notebook's own commit of today, and right after another
//   program changed the file;
// - opening the month's report page on a file of forty years, through its first
//   paint, beside reading the data file and the report file, adding up the minutes
//   carried into the month from each day's last line whose counts are numbers, and
//   making and painting a plain window of the same labels, fields and ticks; the
//   floors that add up every line, or nothing, are reported apart;
// - a commit beside locking the data file against a second notebook, reading it,
//   finding every line of the day and writing the same bytes back atomically with
//   both syncs; the syncs' own time, the floor that does not look for the day's
//   lines and the one without the lock either are reported apart.
// Figures are CPU time of the whole process, the median over repetitions. Beside a
// selection, its ratio to the reading alone, its repaint's share and the data file's
// part alone (readDay, without the page, against the reading in a run of its own)
// are noted.
#include "BenchTable.h"
#include "DayLineWalk.h"
#include "GeneratedDays.h"
#include "PaintCounter.h"
#include "SideBySide.h"

#include "app/Application.h"
#include "data/DayModel.h"
#include "data/DataFile.h"
#include "data/NotebookState.h"
#include "platform/core/Dialogs.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TextFile.h"
#include "platform/ui/Label.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "record_page/RecordPage.h"
#include "report_page/ReportPage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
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

const QDate Today(2000, 11, 6);

// The texts a selection changes: the date and the six counts.
constexpr const char *ShownLabels[] = {"dateLabel",          "countLabel_books",     "countLabel_brochures",
                                       "countLabel_hours",   "countLabel_minutes",   "countLabel_magazines",
                                       "countLabel_returnVisits"};
using DayTexts = std::array<QString, std::size(ShownLabels)>;

DayTexts shownTexts(const RecordPage &page)
{
    DayTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = page.findChild<QLabel *>(QLatin1String(ShownLabels[k]))->text();
    return texts;
}

// The floor of a selection's repaint: the plainest Qt window of the page's size that
// shows the same texts in plain QLabels, at the page's places, in its fonts and
// colours, over its background, which it draws only where asked.
class LabelsFloor : public QWidget
{
public:
    explicit LabelsFloor(const RecordPage &page)
    {
        setFixedSize(page.size());
        const QWidget *background = page.findChild<QWidget *>(QStringLiteral("backgroundImage"));
        m_backgroundAt = background->pos();
        m_background = QPixmap(QStringLiteral(":/record_background.png"))
                           .scaled(background->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (std::size_t k = 0; k < m_labels.size(); ++k) {
            const QLabel *shown = page.findChild<QLabel *>(QLatin1String(ShownLabels[k]));
            QLabel *label = m_labels[k] = new QLabel(this);
            label->setGeometry(shown->geometry());
            label->setAlignment(shown->alignment());
            label->setFont(shown->font());
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, shown->palette().color(shown->foregroundRole()));
            label->setPalette(palette);
        }
    }

    void showTexts(const DayTexts &texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k)
            m_labels[k]->setText(texts[k]);
    }
    QLabel *dateLabel() const { return m_labels[0]; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &asked : event->region())
            painter.drawPixmap(asked, m_background, asked.translated(-m_backgroundAt));
    }

private:
    std::array<QLabel *, std::size(ShownLabels)> m_labels{};
    QPixmap m_background;
    QPoint m_backgroundAt;
};

class FixedDay : public SystemClock
{
public:
    QDate today() const override { return Today; }
};

// A record page open on a data file of the given size, kept for all runs of that size.
struct Fixture
{
    QTemporaryDir folder;
    NoDialogs dialogs;
    ProcessShell shell;
    FixedDay clock;
    Services services{dialogs, shell, clock, folder.path(), QString(), QString()};
    std::unique_ptr<Application> app;
    RecordPage *page = nullptr;
    PaintCounter dateLabelPaints; // a selection is timed through the label's repaint
    std::unique_ptr<LabelsFloor> floor;
    PaintCounter floorPaints;
    QString path;
    QString settingsPath;
    int lines;
    QByteArray floorBuffer;
    QByteArray floorSpareBuffer;
    QByteArray overLastReadBuffer;
    QByteArray floorSettingsBuffer;
    // The rows noted beside a floor read into buffers of their own: run just before
    // it into its buffer, a row would leave the floor the file in the cache.
    QByteArray asideBuffer;
    QByteArray asideSettingsBuffer;
    BenchTable::Clocks paint; // the repaint's share of the selections

    explicit Fixture(int lineCount)
        : lines(lineCount)
    {
        path = QDir(folder.path()).filePath(QStringLiteral("bench.zel"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(generateDays(lines, Today)) < 0)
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
        if (!page)
            qFatal("no record page");
        page->dateRow->dateLabel->installEventFilter(&dateLabelPaints);
        while (dateLabelPaints.paints == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        settingsPath = app->state().personalSettingsPath;
        if (!QFileInfo::exists(settingsPath))
            qFatal("no personal settings file");
        floor = std::make_unique<LabelsFloor>(*page);
        floor->dateLabel()->installEventFilter(&floorPaints);
        floor->show();
        while (floorPaints.paints == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // Selects whichever of the two days is not shown, as the date spin does.
    void select(const std::array<QDate, 2> &days)
    {
        const QDate &day = page->day()->date() == days[0] ? days[1] : days[0];
        const int before = dateLabelPaints.paints;
        if (!page->selectDate(day))
            qFatal("selection failed");
        const BenchTable::Clocks t0 = BenchTable::Clocks::now();
        // The window asks for its repaint through the platform, which may wait a
        // few milliseconds: idle time, not CPU time.
        while (dateLabelPaints.paints == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        paint += BenchTable::Clocks::now() - t0;
    }

    // The floor's repaint of the texts it does not show.
    void showOnFloor(const std::array<DayTexts, 2> &days)
    {
        const DayTexts &day = floor->dateLabel()->text() == days[0][0] ? days[1] : days[0];
        const int before = floorPaints.paints;
        floor->showTexts(day);
        while (floorPaints.paints == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

std::map<int, std::unique_ptr<Fixture>> fixtures;

Fixture &fixture(int lines)
{
    auto &slot = fixtures[lines];
    if (!slot)
        slot = std::make_unique<Fixture>(lines);
    return *slot;
}

// The least a Qt program does to have a file's bytes: one open, one read into a
// buffer kept from the run before.
qint64 readFloor(const QString &path, QByteArray &buffer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot read %s", qPrintable(path));
    const qint64 size = file.size();
    if (buffer.size() < size)
        buffer.resize(size);
    if (file.read(buffer.data(), size) != size)
        qFatal("short read");
    return size;
}

// The same bytes written beside, synced, renamed over, and the folder synced.
void writeFloor(const QString &path, const QByteArray &buffer, qint64 size, BenchTable::Clocks &sync)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(buffer.constData(), size) != size)
        qFatal("cannot write");
    BenchTable::Clocks t0 = BenchTable::Clocks::now();
    if (::fsync(file.handle()) != 0)
        qFatal("cannot sync");
    sync += BenchTable::Clocks::now() - t0;
    if (!file.commit())
        qFatal("cannot rename");
    t0 = BenchTable::Clocks::now();
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    ::fsync(folder);
    ::close(folder);
    sync += BenchTable::Clocks::now() - t0;
}

// The figure's and the floor's means per run, as counters of the repetition.
void count(benchmark::State &state, const BenchTable::Clocks &figure, const BenchTable::Clocks &floor)
{
    const double n = double(state.iterations());
    state.counters["cpu_us"] = figure.cpuUs / n;
    state.counters["floor_cpu_us"] = floor.cpuUs / n;
    state.counters["wall_us"] = figure.wallUs / n;
    state.counters["floor_wall_us"] = floor.wallUs / n;
}

// The reading alone, beside a floor that also shows what was read.
void countReading(benchmark::State &state, const BenchTable::Clocks &reading)
{
    state.counters["read_cpu_us"] = reading.cpuUs / double(state.iterations());
}

enum class Day { End, Start, Missing };

// Two days of one kind, one after the other, so that each selection changes the label.
std::array<QDate, 2> daysOf(Day kind, int lines)
{
    const QDate first = Today.addDays(-(lines - 1));
    QDate a;
    switch (kind) {
    case Day::End: a = Today.addDays(-1); break;
    case Day::Start: a = first; break;
    case Day::Missing: a = Today.addDays(40); break;
    }
    return {a, a.addDays(1)};
}

// The data file and the personal settings file read.
void readBoth(Fixture &f)
{
    benchmark::DoNotOptimize(readFloor(f.path, f.asideBuffer));
    benchmark::DoNotOptimize(readFloor(f.settingsPath, f.asideSettingsBuffer));
}

// The floor of a selection's data: both files read, and the day's line found. A
// sound program keeps the bytes it last read until a new read has succeeded, for a
// commit to save elsewhere should the file go meanwhile: the data file is read into
// the other of two buffers, which then change places. `overLastRead` reads over the
// bytes last read instead, as a program that keeps no copy may.
enum class Buffers { Two, OverLastRead };

void readBothAndSearch(Fixture &f, const QByteArray &key, Buffers buffers = Buffers::Two)
{
    QByteArray &buffer = buffers == Buffers::Two ? f.floorSpareBuffer : f.overLastReadBuffer;
    const qint64 size = readFloor(f.path, buffer);
    benchmark::DoNotOptimize(readFloor(f.settingsPath, f.floorSettingsBuffer));
    benchmark::DoNotOptimize(walkBackToKey(QByteArrayView(buffer.constData(), size), key));
    if (buffers == Buffers::Two)
        std::swap(f.floorBuffer, f.floorSpareBuffer);
}

QByteArray keyOf(const QDate &day)
{
    return day.toString(u"yyyyMMdd").toLatin1();
}

// What comes before each selection, off the clocks.
enum class Before { Nothing, OwnCommit, OtherProgramsChange };

void selectDay(benchmark::State &state, Day kind, Before before = Before::Nothing)
{
    Fixture &f = fixture(int(state.range(0)));
    const auto days = daysOf(kind, f.lines);
    // What the page shows on each of the two days, for the floor to show.
    std::array<DayTexts, 2> texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (f.page->day()->date() != days[k])
            f.select(days);
        texts[k] = shownTexts(*f.page);
    }
    const std::array<QByteArray, 2> keys{keyOf(days[0]), keyOf(days[1])};
    int searches = 0;
    // Another program's change: one count of a day in the file's middle, back and forth.
    QByteArray original, changed;
    if (before == Before::OtherProgramsChange) {
        original = TextFile::readAll(f.path).value_or(QByteArray());
        changed = original;
        const qsizetype middle = changed.indexOf(",", changed.indexOf("\n", changed.size() / 2)) + 1;
        changed[middle] = changed[middle] == '1' ? '2' : '1';
    }
    int changes = 0;
    const auto prepare = [&] {
        switch (before) {
        case Before::Nothing:
            break;
        case Before::OwnCommit:
            // Today's counts entered and committed; the far day selected next.
            if (f.page->day()->date() != Today)
                f.select({Today, Today});
            f.page->day()->setCount(Counter::Books, f.page->day()->count(Counter::Books) == 1 ? 2 : 1);
            if (!f.page->commitChangedDay())
                qFatal("commit failed");
            QCoreApplication::processEvents();
            break;
        case Before::OtherProgramsChange: {
            QFile file(f.path);
            if (!file.open(QIODevice::WriteOnly) || file.write(changes++ % 2 ? original : changed) < 0)
                qFatal("cannot change the file");
            break;
        }
        }
    };
    const BenchTable::Clocks paintBefore = f.paint;
    int overLastReadSearches = 0;
    const auto sums = SideBySide::interleave<4>(
        state,
        {[&] { readBoth(f); },
         [&] {
             readBothAndSearch(f, keys[searches++ & 1]);
             f.showOnFloor(texts);
         },
         [&] {
             readBothAndSearch(f, keys[overLastReadSearches++ & 1], Buffers::OverLastRead);
             f.showOnFloor(texts);
         },
         [&] { f.select(days); }},
        prepare);
    if (before == Before::OtherProgramsChange && !TextFile::writeBytes(f.path, {original}))
        qFatal("cannot put the file back");
    count(state, sums[3], sums[1]);
    countReading(state, sums[0]);
    state.counters["over_last_read_floor_cpu_us"] = sums[2].cpuUs / double(state.iterations());
    state.counters["paint_cpu_us"] = (f.paint - paintBefore).cpuUs / double(state.iterations());
}

// The data file's part of a selection alone (readDay, without the page), apart
// from the selections so as not to crowd their caches.
void loadDay(benchmark::State &state, Day kind)
{
    Fixture &f = fixture(int(state.range(0)));
    const auto days = daysOf(kind, f.lines);
    NotebookState &notebook = f.app->state();
    int loads = 0;
    int searches = 0;
    const std::array<QByteArray, 2> keys{keyOf(days[0]), keyOf(days[1])};
    const auto sums = SideBySide::interleave<3>(
        state,
        {[&] { readBoth(f); },
         [&] { readBothAndSearch(f, keys[searches++ & 1]); },
         [&] {
             if (!DataFile::readDay(notebook, days[loads++ & 1]).read)
                 qFatal("load failed");
         }},
        [] {});
    count(state, sums[2], sums[0]);
    state.counters["search_floor_cpu_us"] = sums[1].cpuUs / double(state.iterations());
}

void SelectEnd(benchmark::State &state) { selectDay(state, Day::End); }
void SelectStart(benchmark::State &state) { selectDay(state, Day::Start); }
void SelectMissing(benchmark::State &state) { selectDay(state, Day::Missing); }
void SelectAfterCommit(benchmark::State &state) { selectDay(state, Day::Start, Before::OwnCommit); }
void SelectAfterChange(benchmark::State &state) { selectDay(state, Day::Start, Before::OtherProgramsChange); }
void LoadEnd(benchmark::State &state) { loadDay(state, Day::End); }
void LoadStart(benchmark::State &state) { loadDay(state, Day::Start); }
void LoadMissing(benchmark::State &state) { loadDay(state, Day::Missing); }

// Where each key that ends a line is, found by the C library's plain search for it
// (three times quicker here than Qt's): a commit must drop every line of its day,
// wherever another program put one.
std::vector<qsizetype> linesOfDay(QByteArrayView bytes, QByteArrayView key)
{
    std::vector<qsizetype> found;
    const char *data = bytes.data();
    const char *end = data + bytes.size();
    for (const char *at = data; at < end;) {
        const auto *hit = static_cast<const char *>(::memmem(at, std::size_t(end - at), key.data(), std::size_t(key.size())));
        if (!hit)
            break;
        const char *after = hit + key.size();
        if (after == end || *after == '\r' || *after == '\n')
            found.push_back(hit - data);
        at = hit + 1;
    }
    return found;
}

// A second notebook may commit the same file: a program that keeps every day holds a
// lock on the file while it reads, drops the day's lines and replaces it, as the
// notebook does. The bytes written are the same: the day's line goes last again.
void lockedFloor(const QString &path, QByteArray &buffer, const QByteArray &key, BenchTable::Clocks &sync,
                 bool search = true)
{
    const int lock = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
        qFatal("cannot lock");
    const qint64 size = readFloor(path, buffer);
    if (search && linesOfDay(QByteArrayView(buffer.constData(), size), key).empty())
        qFatal("the day's line is missing");
    writeFloor(path, buffer, size, sync);
    ::close(lock);
}

void Commit(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    if (f.page->day()->date() != Today)
        f.select({Today, Today});
    const QByteArray key = keyOf(Today);
    QByteArray sameBytesBuffer;
    BenchTable::Clocks sync, sameBytesSync, plainSync;
    const auto sums = SideBySide::interleave<4>(
        state,
        {[&] { lockedFloor(f.path, f.floorBuffer, key, sync); },
         [&] { lockedFloor(f.path, sameBytesBuffer, key, sameBytesSync, false); },
         [&] { writeFloor(f.path, f.asideBuffer, readFloor(f.path, f.asideBuffer), plainSync); },
         [&] {
             if (!f.page->commitChangedDay())
                 qFatal("commit failed");
         }},
        [&] {
            // The user's edit and its repaint are not the commit's.
            f.page->day()->setCount(Counter::Books, f.page->day()->count(Counter::Books) == 1 ? 2 : 1);
            QCoreApplication::processEvents();
        });
    count(state, sums[3], sums[0]);
    state.counters["same_bytes_floor_cpu_us"] = sums[1].cpuUs / double(state.iterations());
    state.counters["plain_floor_cpu_us"] = sums[2].cpuUs / double(state.iterations());
    state.counters["sync_cpu_us"] = sync.cpuUs / double(state.iterations());
    state.counters["sync_wall_us"] = sync.wallUs / double(state.iterations());
}

// The floor of opening the report page: the plainest window of its size showing the
// same texts in plain QLabels at its labels' places and fonts, made and painted.
class ReportFloor : public QWidget
{
public:
    explicit ReportFloor(const ReportPage &page)
    {
        setFixedSize(page.size());
        QPalette back = palette();
        back.setColor(QPalette::Window, page.palette().color(QPalette::Window));
        setPalette(back);
        setAutoFillBackground(true);
        for (const QLabel *shown : page.findChildren<QLabel *>()) {
            auto *label = new QLabel(shown->text(), this);
            label->setGeometry(shown->geometry());
            label->setFont(shown->font());
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, shown->palette().color(shown->foregroundRole()));
            label->setPalette(palette);
        }
        for (const QLineEdit *shown : page.findChildren<QLineEdit *>()) {
            auto *edit = new QLineEdit(shown->text(), this);
            edit->setGeometry(shown->geometry());
            edit->setFont(shown->font());
        }
        for (const QCheckBox *shown : page.findChildren<QCheckBox *>()) {
            auto *check = new QCheckBox(shown->text(), this);
            check->setGeometry(shown->geometry());
            check->setChecked(shown->isChecked());
        }
    }
};

// Calls line(start, last) for each line of the bytes, `last` past its last byte
// before the line end, as a plain program splits them: memchr for each LF.
template <typename Line>
void forEachPlainLine(QByteArrayView bytes, Line &&line)
{
    const char *at = bytes.data();
    const char *end = at + bytes.size();
    while (at < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        const char *last = lineEnd ? lineEnd : end;
        if (last > at && last[-1] == '\r')
            --last;
        line(at, last);
        at = lineEnd ? lineEnd + 1 : end;
    }
}

// The minutes of every line before `before` (a key, yyyyMMdd): what a program adds
// up that takes every line as a day of its own.
long long minutesBefore(QByteArrayView bytes, QByteArrayView before)
{
    long long minutes = 0;
    forEachPlainLine(bytes, [&](const char *at, const char *last) {
        if (last - at < 8 || std::memcmp(last - 8, before.data(), 8) >= 0)
            return;
        // Fields 4 and 5: hours and minutes.
        int field = 0, value = 0;
        for (const char *c = at; c < last && field < 5; ++c) {
            if (*c == ',') {
                if (field == 3)
                    minutes += value * 60;
                ++field;
                value = 0;
            } else if (*c >= '0' && *c <= '9') {
                value = value * 10 + (*c - '0');
            }
        }
        if (field == 5)
            minutes += value;
    });
    return minutes;
}

// The minutes carried into the month that starts at `before` (year * 12 + month - 1),
// as a plain program that agrees with the month's lists adds them up over the fifty
// years before it: each day's last line only (another program may have added a
// second), and of those only lines whose six counts are numbers.
long long carriedMinutes(QByteArrayView bytes, int before)
{
    constexpr int Months = 600;
    const int first = before - Months;
    std::vector<const char *> lastLine(std::size_t(Months) * 31, nullptr);
    forEachPlainLine(bytes, [&](const char *at, const char *last) {
        if (last - at < 8)
            return;
        int digits[8];
        bool number = true;
        for (int i = 0; i < 8; ++i) {
            digits[i] = last[i - 8] - '0';
            number = number && digits[i] >= 0 && digits[i] <= 9;
        }
        const int month = (digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]) * 12 + digits[4] * 10
            + digits[5] - 1 - first;
        const int day = digits[6] * 10 + digits[7];
        if (number && month >= 0 && month < Months && day >= 1 && day <= 31)
            lastLine[std::size_t(month) * 31 + std::size_t(day - 1)] = at;
    });
    const char *end = bytes.data() + bytes.size();
    long long minutes = 0;
    for (const char *line : lastLine) {
        if (!line)
            continue;
        // Past three fields, six numbers each ended by a comma.
        const char *c = line;
        for (int commas = 0; commas < 3 && c < end && *c != '\n'; ++c)
            commas += *c == ',';
        int counts[6];
        int k = 0;
        for (; k < 6; ++k) {
            int value = 0;
            const char *digitsStart = c;
            while (c < end && *c >= '0' && *c <= '9')
                value = value * 10 + (*c++ - '0');
            if (c == digitsStart || c == end || *c != ',')
                break;
            counts[k] = value;
            ++c;
        }
        if (k == 6)
            minutes += counts[0] * 60 + counts[1];
    }
    return minutes;
}

// Opening the report page of today's month on the record page's file, through its
// first paint, against both files read, the minutes before the month added up, and
// the floor's window made and painted; the floor without the adding up is noted.
void OpenReport(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    const QString reportPath = ReportFile::pathFor(f.path);
    ReportFile pioneer;
    pioneer.setRole(ServiceRole::RegularPioneer);
    MonthEntry entry;
    entry.year = Today.year();
    entry.month = Today.month();
    entry.studies = 3;
    entry.comment = QStringLiteral("大会");
    pioneer.setMonth(entry);
    if (!TextFile::writeBytes(reportPath, *pioneer.format()))
        qFatal("cannot write the report file");
    f.app->state().reportMonth = Today;
    QByteArray reportBuffer;
    const auto open = [&] {
        auto *page = new ReportPage(f.app->state(), f.services);
        PaintCounter paints;
        page->titleLabel->installEventFilter(&paints);
        page->showPage();
        while (paints.paints == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return page;
    };
    std::unique_ptr<ReportPage> model(open());
    const QByteArray monthKey = QDate(Today.year(), Today.month(), 1).toString(u"yyyyMMdd").toLatin1();
    enum class AddUp { LastLineOfEachDay, EveryLine, Nothing };
    const auto floor = [&](AddUp addUp, QByteArray &buffer) {
        const qint64 size = readFloor(f.path, buffer);
        benchmark::DoNotOptimize(readFloor(reportPath, reportBuffer));
        const QByteArrayView bytes(buffer.constData(), size);
        if (addUp == AddUp::LastLineOfEachDay)
            benchmark::DoNotOptimize(carriedMinutes(bytes, Today.year() * 12 + Today.month() - 1));
        else if (addUp == AddUp::EveryLine)
            benchmark::DoNotOptimize(minutesBefore(bytes, monthKey));
        ReportFloor window(*model);
        PaintCounter paints;
        window.installEventFilter(&paints);
        window.show();
        while (paints.paints == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    QByteArray everyLineBuffer;
    const auto sums = SideBySide::interleave<4>(state,
                                                {[&] { floor(AddUp::LastLineOfEachDay, f.floorBuffer); },
                                                 [&] { floor(AddUp::EveryLine, everyLineBuffer); },
                                                 [&] { floor(AddUp::Nothing, f.asideBuffer); },
                                                 [&] { delete open(); }},
                                                [] {});
    count(state, sums[3], sums[0]);
    state.counters["sum_floor_cpu_us"] = sums[1].cpuUs / double(state.iterations());
    state.counters["plain_floor_cpu_us"] = sums[2].cpuUs / double(state.iterations());
    model.reset();
    QFile::remove(reportPath);
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int lines : BenchTable::Sizes)
        b->Arg(lines);
    b->Repetitions(BenchTable::repetitions())->UseRealTime()->Unit(benchmark::kMicrosecond);
}

// Files long enough for a day's line to lie far from the end.
void longSizes(benchmark::internal::Benchmark *b)
{
    for (int lines : {14600, 365000})
        b->Arg(lines);
    b->Repetitions(BenchTable::repetitions())->UseRealTime()->Unit(benchmark::kMicrosecond);
}

// Each figure's row from its repetitions' counters.
class RowReporter : public SideBySide::CounterReporter
{
public:
    BenchTable::Row row(const std::string &name, const std::string &run, int lines)
    {
        auto &c = runs[run + "/" + std::to_string(lines)];
        BenchTable::Row row{name, lines, BenchTable::median(c["cpu_us"]), BenchTable::median(c["floor_cpu_us"]),
                            BenchTable::medianRatio(c["cpu_us"], c["floor_cpu_us"]), "median_of_runs",
                            BenchTable::median(c["wall_us"]), BenchTable::median(c["floor_wall_us"]), ""};
        char words[128];
        if (c.count("read_cpu_us")) {
            std::snprintf(words, sizeof words, " read_floor_cpu_us=%.1f read_ratio=%.2f",
                          BenchTable::median(c["read_cpu_us"]), BenchTable::medianRatio(c["cpu_us"], c["read_cpu_us"]));
            row.note += words;
        }
        if (c.count("paint_cpu_us")) {
            std::snprintf(words, sizeof words, " paint_cpu_us=%.1f", BenchTable::median(c["paint_cpu_us"]));
            row.note += words;
            const std::string load = "Load" + run.substr(std::string("Select").size());
            if (const BenchTable::Row part = this->row(name, load, lines); part.floorCpuUs > 0) {
                auto &l = runs[load + "/" + std::to_string(lines)];
                std::snprintf(words, sizeof words, " load_cpu_us=%.1f load_ratio=%.2f load_search_ratio=%.2f",
                              part.cpuUs, part.ratio, BenchTable::medianRatio(l["cpu_us"], l["search_floor_cpu_us"]));
                row.note += words;
            }
        }
        // Floors that leave out part of the work, noted beside the row's.
        for (const char *other : {"over_last_read", "sum", "same_bytes", "plain"}) {
            const std::string counter = std::string(other) + "_floor_cpu_us";
            if (!c.count(counter))
                continue;
            std::snprintf(words, sizeof words, " %s=%.1f %s_ratio=%.2f", counter.c_str(),
                          BenchTable::median(c[counter]), other, BenchTable::medianRatio(c["cpu_us"], c[counter]));
            row.note += words;
        }
        if (c.count("sync_cpu_us")) {
            std::snprintf(words, sizeof words, " floor_sync_cpu_us=%.1f floor_sync_wall_us=%.1f",
                          BenchTable::median(c["sync_cpu_us"]), BenchTable::median(c["sync_wall_us"]));
            row.note += words;
        }
        if (!row.note.empty())
            row.note.erase(0, 1);
        return row;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    benchmark::RegisterBenchmark("SelectEnd", SelectEnd)->Apply(sizes);
    benchmark::RegisterBenchmark("SelectStart", SelectStart)->Apply(sizes);
    benchmark::RegisterBenchmark("SelectMissing", SelectMissing)->Apply(sizes);
    benchmark::RegisterBenchmark("SelectAfterCommit", SelectAfterCommit)->Apply(longSizes);
    benchmark::RegisterBenchmark("SelectAfterChange", SelectAfterChange)->Apply(longSizes);
    benchmark::RegisterBenchmark("LoadEnd", LoadEnd)->Apply(sizes);
    benchmark::RegisterBenchmark("LoadStart", LoadStart)->Apply(sizes);
    benchmark::RegisterBenchmark("LoadMissing", LoadMissing)->Apply(sizes);
    benchmark::RegisterBenchmark("Commit", Commit)->Apply(sizes);
    benchmark::RegisterBenchmark("OpenReport", OpenReport)
        ->Arg(14600)
        ->Repetitions(BenchTable::repetitions())
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);

    for (int lines : BenchTable::Sizes)
        fixture(lines);

    RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::vector<BenchTable::Row> rows;
    const std::pair<const char *, const char *> figures[] = {
        {"select_end", "SelectEnd"}, {"select_start", "SelectStart"},
        {"select_missing", "SelectMissing"}, {"select_after_commit", "SelectAfterCommit"},
        {"select_after_change", "SelectAfterChange"}, {"commit", "Commit"}, {"open_report", "OpenReport"}};
    for (const auto &[name, run] : figures)
        for (int lines : BenchTable::Sizes)
            if (reporter.runs.count(std::string(run) + "/" + std::to_string(lines)))
                rows.push_back(reporter.row(name, run, lines));
    BenchTable::output(rows);
    benchmark::Shutdown();
    // Windows must go before the application object does.
    fixtures.clear();
    return 0;
}
