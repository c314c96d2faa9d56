// The overview's figures beside their floors, each size's figures and floors taking
// turns in one loop, so that a busy neighbour hits them alike:
// - the month list's and the year summary's sums, read from the data file as the
//   page reads it for every drawing (compared with the bytes last read, the index of
//   the days' lines standing for them), beside reading the file and one pass that
//   splits its lines, reads their keys and adds up the counts of the months' lines,
//   as any program that sums days must;
// - the same with the whole drawing and the panel's repaint, beside that reading
//   and one plain widget painting the same texts, rules and bars once.
// CPU time of the whole process; a row's ratio is the median of the repetitions'
// ratios, and beside a drawing its ratio to the reading alone is noted.
#include "BenchTable.h"
#include "GeneratedDays.h"
#include "PaintCounter.h"
#include "SideBySide.h"

#include "app/Application.h"
#include "data/DataFile.h"
#include "data/NotebookState.h"
#include "data/MonthList.h"
#include "data/YearSummary.h"
#include "overview/DayListDrawing.h"
#include "overview/HoursGraphDrawing.h"
#include "overview/YearSummaryDrawing.h"
#include "platform/core/ProcessShell.h"
#include "platform/core/Services.h"
#include "platform/core/SystemClock.h"
#include "platform/ui/Colors.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/WidgetDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStaticText>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The panel's face, which the floor asks for by the same name.
const QString Face = QStringLiteral("ＭＳ Ｐ明朝");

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

// The least a plain program does to sum a file's days: every line split off and its
// last eight bytes read as a date; the lines of the months summed, their six counts
// read as numbers and added up by month.
struct MonthSums
{
    std::array<std::array<long, 6>, 12> counts{};
    int days = 0;
};
MonthSums sumsOf(QByteArrayView bytes, int firstYear, int firstMonth, int monthCount)
{
    MonthSums sums;
    const int first = firstYear * 12 + firstMonth - 1;
    const char *at = bytes.data();
    const char *end = at + bytes.size();
    while (at < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        const char *keyEnd = lineEnd ? lineEnd : end;
        if (keyEnd > at && keyEnd[-1] == '\r')
            --keyEnd;
        if (keyEnd - at >= 8) {
            const char *key = keyEnd - 8;
            int digits[8];
            bool number = true;
            for (int i = 0; i < 8; ++i) {
                digits[i] = key[i] - '0';
                number = number && digits[i] >= 0 && digits[i] <= 9;
            }
            const int y = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
            const int month = y * 12 + digits[4] * 10 + digits[5] - 1 - first;
            if (number && month >= 0 && month < monthCount) {
                // Year, month and day, then the six counts.
                const char *field = at;
                for (int commas = 0; commas < 3 && field < keyEnd; ++field)
                    commas += *field == ',';
                for (int k = 0; k < 6 && field < keyEnd; ++k) {
                    long value = 0;
                    while (field < keyEnd && *field >= '0' && *field <= '9')
                        value = value * 10 + (*field++ - '0');
                    sums.counts[std::size_t(month)][std::size_t(k)] += value;
                    ++field;
                }
                ++sums.days;
            }
        }
        at = lineEnd ? lineEnd + 1 : end;
    }
    return sums;
}

// The floor's reading: the bytes, and one pass over their lines summing the months'.
void readAndSum(const QString &path, int firstYear, int firstMonth, int monthCount)
{
    const QByteArray bytes = readAll(path);
    benchmark::DoNotOptimize(sumsOf(bytes, firstYear, firstMonth, monthCount));
}

// What a drawing put on the panel, in twips, as the panel's own calls received it.
struct Stroke
{
    enum Kind { Text, Line, Box, Fill } kind;
    double x1, y1, x2, y2;
    QColor color;
    int width;
    QString text;
    double points;
    bool bold;
};

// The panel seen through a surface that writes down every text, rule and bar
// drawn on it, with the state each was drawn in.
class StrokeRecorder : public Surface
{
public:
    explicit StrokeRecorder(PictureBox &panel)
        : m_panel(panel)
    {
    }

    std::vector<Stroke> strokes;

    double outerWidth() const override { return m_panel.outerWidth(); }
    double outerHeight() const override { return m_panel.outerHeight(); }
    double textWidth(const QString &text) const override { return m_panel.textWidth(text); }
    double textHeight(const QString &text) const override { return m_panel.textHeight(text); }
    void clear() override
    {
        strokes.clear();
        m_panel.clear();
    }
    void setForeColor(const QColor &color) override { m_panel.setForeColor(color); }
    QColor foreColor() const override { return m_panel.foreColor(); }
    void setFontBold(bool bold) override { m_panel.setFontBold(bold); }
    bool fontBold() const override { return m_panel.fontBold(); }
    void setFontSize(double points) override { m_panel.setFontSize(points); }
    double fontSize() const override { return m_panel.fontSize(); }
    void setDrawMode(DrawMode mode) override
    {
        // The floor paints in copy mode only.
        if (mode != DrawMode::Copy)
            qFatal("a drawing the floor cannot paint");
        m_panel.setDrawMode(mode);
    }
    DrawMode drawMode() const override { return m_panel.drawMode(); }
    void setDrawWidth(int pixels) override { m_panel.setDrawWidth(pixels); }
    int drawWidth() const override { return m_panel.drawWidth(); }
    void setCurrentX(double x) override { m_panel.setCurrentX(x); }
    void setCurrentY(double y) override { m_panel.setCurrentY(y); }
    double currentX() const override { return m_panel.currentX(); }
    double currentY() const override { return m_panel.currentY(); }
    void print(const QString &text) override
    {
        strokes.push_back({Stroke::Text, currentX(), currentY(), 0, 0, foreColor(), 1, text, fontSize(), fontBold()});
        m_panel.print(text);
    }
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color) override
    {
        strokes.push_back({Stroke::Line, x1, y1, x2, y2, color, drawWidth(), {}, 0, false});
        m_panel.drawLine(x1, y1, x2, y2, color);
    }
    void drawBox(double x1, double y1, double x2, double y2, const QColor &color) override
    {
        strokes.push_back({Stroke::Box, x1, y1, x2, y2, color, drawWidth(), {}, 0, false});
        m_panel.drawBox(x1, y1, x2, y2, color);
    }
    void fillBox(double x1, double y1, double x2, double y2, const QColor &color) override
    {
        strokes.push_back({Stroke::Fill, x1, y1, x2, y2, color, 1, {}, 0, false});
        m_panel.fillBox(x1, y1, x2, y2, color);
    }

private:
    PictureBox &m_panel;
};

// The floor of a drawing: the plainest Qt widget of the panel's size that paints
// the same texts, rules and bars with QPainter whenever it is painted. Its texts are
// QStaticText, laid out at their first paint and kept, as the panel keeps its own.
class PaintedFloor : public QWidget
{
public:
    PaintedFloor(const QSize &size, const std::vector<Stroke> &strokes)
    {
        setFixedSize(size);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Colors::ViewBackground);
        setPalette(palette);
        setAutoFillBackground(true);
        const double twipsPerPixel = 1440.0 / logicalDpiY();
        const auto at = [twipsPerPixel](double x, double y) {
            return QPoint(qRound(x / twipsPerPixel), qRound(y / twipsPerPixel));
        };
        for (const Stroke &s : strokes) {
            Shape shape{s.kind, s.color, s.width, QRect(at(s.x1, s.y1), at(s.x2, s.y2)).normalized(),
                        QLine(), QFont(), QStaticText(), QPointF()};
            if (s.kind == Stroke::Line)
                shape.line = QLine(at(s.x1, s.y1), at(s.x2, s.y2));
            if (s.kind == Stroke::Text) {
                shape.font = QFont(Face);
                shape.font.setPointSizeF(s.points);
                shape.font.setBold(s.bold);
                shape.text = QStaticText(s.text);
                shape.topLeft = QPointF(s.x1 / twipsPerPixel, s.y1 / twipsPerPixel);
            }
            m_shapes.push_back(shape);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (const Shape &shape : m_shapes) {
            switch (shape.kind) {
            case Stroke::Text:
                if (shape.font != painter.font())
                    painter.setFont(shape.font);
                if (shape.color != painter.pen().color())
                    painter.setPen(shape.color);
                painter.drawStaticText(shape.topLeft, shape.text);
                break;
            case Stroke::Line:
                painter.setPen(QPen(shape.color, shape.width));
                painter.drawLine(shape.line);
                break;
            case Stroke::Box:
                painter.setPen(QPen(shape.color, shape.width));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(shape.rect.adjusted(0, 0, -1, -1));
                break;
            case Stroke::Fill:
                painter.fillRect(shape.rect, shape.color);
                break;
            }
        }
    }

private:
    struct Shape
    {
        Stroke::Kind kind;
        QColor color;
        int width;
        QRect rect;
        QLine line;
        QFont font;
        QStaticText text;
        QPointF topLeft;
    };
    std::vector<Shape> m_shapes;
};

// Shows a window and waits for its first paint, so that every repaint timed is a
// repaint of a window on the screen.
void showPainted(QWidget &window)
{
    PaintCounter paints;
    window.installEventFilter(&paints);
    window.show();
    while (paints.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window.removeEventFilter(&paints);
}

// The overview's drawing panel, painted as the window paints it.
PictureBox &panel()
{
    static PictureBox *view = [] {
        auto *box = new PictureBox;
        box->setBorder(false);
        box->setTwipsGeometry(0, 0, 6500, 7915);
        box->setBackColor(Colors::ViewBackground);
        box->setFontName(Face);
        box->setFontSize(9);
        showPainted(*box);
        return box;
    }();
    return *view;
}

// The notebook's own state, which the page reads the file into.
NotebookState &notebookState()
{
    static NotebookState state;
    return state;
}

::DataFile::SumsRead readAsThePage(const QString &path)
{
    NotebookState &state = notebookState();
    state.dataFilePath = path;
    ::DataFile::SumsRead read = ::DataFile::readForSums(state);
    if (read.outcome != ::DataFile::SumsRead::Outcome::Read)
        qFatal("cannot read");
    return read;
}

void drawMonthList(Surface &surface, const ::DataFile::SumsRead &read)
{
    const auto list = MonthList::fromDataFile(read.bytes, 2000, 10, read.index);
    if (!list)
        qFatal("no month list");
    surface.clear();
    drawListGrid(surface);
    drawDayList(surface, *list);
}

void drawYearSummary(Surface &surface, const ::DataFile::SumsRead &read)
{
    const YearSummary summary = summarizeYear(read.bytes, 2000, 10, read.index);
    surface.clear();
    const qint16 scale = drawGraphFrame(surface, 42, 70);
    drawMonthBars(surface, summary, scale, 70);
    drawYearTotals(surface, summary);
    drawGoalProgress(surface, 840, summary.yearHoursText);
}

// A view of the overview: its sums alone, and its drawing of them.
struct View
{
    void (*sum)(const ::DataFile::SumsRead &read);
    void (*draw)(Surface &surface, const ::DataFile::SumsRead &read);
    // The months it sums: October 2000 alone, or the service year it is in.
    int firstYear, firstMonth, monthCount;
};

const View MonthListView{[](const ::DataFile::SumsRead &read) {
                             auto list = MonthList::fromDataFile(read.bytes, 2000, 10, read.index);
                             benchmark::DoNotOptimize(list);
                         },
                         drawMonthList, 2000, 10, 1};
const View YearSummaryView{[](const ::DataFile::SumsRead &read) {
                               YearSummary summary = summarizeYear(read.bytes, 2000, 10, read.index);
                               benchmark::DoNotOptimize(summary);
                           },
                           drawYearSummary, 2000, 9, 12};

// Reading alone, the sums, the floor painting the drawing, and the drawing, in turns.
void measure(benchmark::State &state, const View &view)
{
    const QString &path = pathFor(int(state.range(0)));
    PictureBox &box = panel();
    StrokeRecorder recorder(box);
    view.draw(recorder, readAsThePage(path));
    PaintedFloor floor(box.size(), recorder.strokes);
    showPainted(floor);

    const auto sums = SideBySide::interleave<4>(
        state,
        {[&] { readAndSum(path, view.firstYear, view.firstMonth, view.monthCount); },
         [&] { view.sum(readAsThePage(path)); },
         [&] {
             readAndSum(path, view.firstYear, view.firstMonth, view.monthCount);
             floor.repaint();
         },
         [&] {
             view.draw(box, readAsThePage(path));
             box.repaint();
         }},
        [] {});
    const double n = double(state.iterations());
    state.counters["read_cpu_us"] = sums[0].cpuUs / n;
    state.counters["read_wall_us"] = sums[0].wallUs / n;
    state.counters["sums_cpu_us"] = sums[1].cpuUs / n;
    state.counters["sums_wall_us"] = sums[1].wallUs / n;
    state.counters["floor_cpu_us"] = sums[2].cpuUs / n;
    state.counters["floor_wall_us"] = sums[2].wallUs / n;
    state.counters["cpu_us"] = sums[3].cpuUs / n;
    state.counters["wall_us"] = sums[3].wallUs / n;
}

void measureMonthList(benchmark::State &state) { measure(state, MonthListView); }
void measureYearSummary(benchmark::State &state) { measure(state, YearSummaryView); }

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    // The notebook's set-up of fonts, so that the panel draws in the faces it shows.
    WidgetDialogs dialogs;
    ProcessShell shell;
    SystemClock clock;
    Services services{dialogs, shell, clock, QDir::tempPath(), QString(), QString()};
    Application notebook(services);

    for (auto [name, function] : {std::pair{"MonthList", &measureMonthList},
                                  std::pair{"YearSummary", &measureYearSummary}})
        for (int lines : BenchTable::Sizes)
            benchmark::RegisterBenchmark(name, function)
                ->Arg(lines)
                ->Repetitions(BenchTable::repetitions())
                ->UseRealTime()
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    SideBySide::CounterReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Each view's sums at every size, then its drawing at every size.
    std::vector<BenchTable::Row> rows;
    const std::pair<const char *, const char *> views[] = {{"MonthList", "month_list"},
                                                           {"YearSummary", "year_summary"}};
    for (const auto &[run, name] : views) {
        std::vector<BenchTable::Row> drawn;
        for (int lines : BenchTable::Sizes) {
            const auto found = reporter.runs.find(std::string(run) + "/" + std::to_string(lines));
            if (found == reporter.runs.end())
                continue; // filtered out
            auto &c = found->second;
            rows.push_back({name, lines, BenchTable::median(c["sums_cpu_us"]), BenchTable::median(c["read_cpu_us"]),
                            BenchTable::medianRatio(c["sums_cpu_us"], c["read_cpu_us"]), "median_of_runs",
                            BenchTable::median(c["sums_wall_us"]), BenchTable::median(c["read_wall_us"]),
                            "floor=read_split_and_sum"});
            char note[96];
            std::snprintf(note, sizeof note, "read_sum_floor_cpu_us=%.1f read_sum_ratio=%.2f",
                          BenchTable::median(c["read_cpu_us"]), BenchTable::medianRatio(c["cpu_us"], c["read_cpu_us"]));
            drawn.push_back({name + std::string("_draw"), lines, BenchTable::median(c["cpu_us"]),
                             BenchTable::median(c["floor_cpu_us"]),
                             BenchTable::medianRatio(c["cpu_us"], c["floor_cpu_us"]), "median_of_runs",
                             BenchTable::median(c["wall_us"]), BenchTable::median(c["floor_wall_us"]), note});
        }
        rows.insert(rows.end(), drawn.begin(), drawn.end());
    }
    BenchTable::output(rows);
    benchmark::Shutdown();
    delete &panel();
    files.clear();
    return 0;
}
