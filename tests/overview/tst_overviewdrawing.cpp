/*
 * Tests the overview's graph and day-list drawing functions against a RecordingSurface, checking
 * the coordinates, colours, fonts and weights each print and shape was recorded with rather than
 * any pixels. The graph's base is at y 5100, and at scale 42 the 100-hour line is at 900, so each
 * hour is 42 twips. Bars are 360 wide and 500 apart, starting from September at 270. Day rows are
 * 230 apart, row n at 280 + 230 × n. The readout tests compare what a screen reader gets with
 * those same recorded prints.
 */
#include "RecordingSurface.h"

#include "data/MonthList.h"
#include "data/MonthReport.h"
#include "data/YearSummary.h"
#include "overview/DayListDrawing.h"
#include "overview/HoursGraphDrawing.h"
#include "page_parts/ViewReadout.h"
#include "overview/YearSummaryDrawing.h"

#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The colours the drawing functions are expected to record, as exact RGB values.
constexpr QColor Black{0, 0, 0};
constexpr QColor White{255, 255, 255};
constexpr QColor LightYellow{255, 255, 192};
constexpr QColor Red{255, 0, 0};
constexpr QColor Orange{255, 128, 0};
constexpr QColor Blue{0, 0, 255};
constexpr QColor Green{0, 255, 0};
constexpr QColor Purple{192, 0, 192};

// The overview's panel, tall enough for the totals row of a 31-day month.
constexpr double PanelWidth = 6500;
// PanelHeight is also where listGrid's column rules must end.
constexpr double PanelHeight = 7900;

// Returns the first print of exactly this text, with the state it was printed in, or nullopt when
// nothing printed it.
std::optional<RecordingSurface::Call> printed(const RecordingSurface &surface, const QString &text)
{
    for (const auto &call : surface.calls(u"print"_s))
        if (call.text == text)
            return call;
    return std::nullopt;
}

// A line or box: its two corners and its colour.
struct Drawn
{
    QList<double> corners;
    QColor color;
    bool operator==(const Drawn &) const = default;
};

// Keeps only the corners and colour, so comparisons ignore draw mode and width.
QList<Drawn> shapes(const RecordingSurface &surface, const QString &name)
{
    QList<Drawn> found;
    for (const auto &call : surface.calls(name))
        found << Drawn{call.args, call.color};
    return found;
}

} // namespace

class OverviewDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    // With a goal of 70: 10 or more short is red, 1 to 9 short is orange, on the goal up to 9 over
    // is blue, 10 to 19 over is green, and 20 or more over is purple.
    void barColor_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<QColor>("color");
        QTest::newRow("10 short") << 60 << Red;
        QTest::newRow("9 short") << 61 << Orange;
        QTest::newRow("1 short") << 69 << Orange;
        QTest::newRow("on the goal") << 70 << Blue;
        QTest::newRow("9 over") << 79 << Blue;
        QTest::newRow("10 over") << 80 << Green;
        QTest::newRow("19 over") << 89 << Green;
        QTest::newRow("20 over") << 90 << Purple;
    }
    void barColor()
    {
        QFETCH(int, hours);
        QFETCH(QColor, color);
        QCOMPARE(barColorFor(hours, 70), color);
    }

    // At scale 28, hours above 151 are cut to 150, and at scale 42, hours above 101 are cut to
    // 100; 150 × 28 and 100 × 42 are both 4200 twips, from the base at 5100 up to the axis top at
    // 900.
    void cappedHours_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("drawn");
        QTest::newRow("scale 28, 160 hours cut to the axis top") << 160 << 28 << 150;
        QTest::newRow("scale 28, 152 hours cut") << 152 << 28 << 150;
        QTest::newRow("scale 28, 151 hours drawn to scale") << 151 << 28 << 151;
        QTest::newRow("scale 42, 102 hours cut") << 102 << 42 << 100;
        QTest::newRow("scale 42, 101 hours drawn to scale") << 101 << 42 << 101;
        QTest::newRow("scale 50 has no cut") << 300 << 50 << 300;
    }
    void cappedHours()
    {
        QFETCH(int, hours);
        QFETCH(int, scale);
        QFETCH(int, drawn);
        QCOMPARE(::cappedHours(hours, scale), drawn);
    }

    void gridlines_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("count");
        QTest::newRow("25") << 25 << 17;
        QTest::newRow("28") << 28 << 15;
        QTest::newRow("35") << 35 << 12;
        QTest::newRow("42") << 42 << 10;
        QTest::newRow("50") << 50 << 8;
        QTest::newRow("70") << 70 << 6;
        QTest::newRow("100") << 100 << 4;
        QTest::newRow("120: 3.5 steps, rounded up") << 120 << 4;
    }
    void gridlines()
    {
        QFETCH(int, scale);
        QFETCH(int, count);
        QCOMPARE(gridlineCountFor(scale), count);

        // Besides the count, the frame must draw exactly that many green lines, so every gridline
        // is green and no other line is.
        RecordingSurface surface(PanelWidth, PanelHeight);
        drawGraphFrame(surface, qint16(scale), 70);
        int green = 0;
        for (const auto &call : surface.calls(u"drawLine"_s))
            green += call.color == Green;
        QCOMPARE(green, count);
    }

    // Scale 0 is replaced by 42, which the function returns; at 42 twips an hour the goal line
    // lies at 5100 − 70 × 42 = 2160 and the 100-hour line at 5100 − 4200 = 900.
    void graphFrameAtScaleZero()
    {
        RecordingSurface surface(PanelWidth, PanelHeight);
        QCOMPARE(drawGraphFrame(surface, 0, 70), qint16(42));

        const auto lines = shapes(surface, u"drawLine"_s);
        QVERIFY(lines.contains(Drawn{{260, 900, 6300, 900}, Green})); // 100 hours
        QVERIFY(lines.contains(Drawn{{260, 2160, 6300, 2160}, Orange})); // 70 x 42
        QVERIFY(lines.contains(Drawn{{260, 900, 260, 5100}, Black}));
        const auto top = printed(surface, u" 10 "_s);
        QVERIFY(top);
        QCOMPARE(top->x, 0.0);
        QCOMPARE(top->y, 850.0);
        QCOMPARE(top->foreColor, Red);

        const auto title = printed(surface, u"奉 仕 時 間"_s);
        QVERIFY(title);
        QCOMPARE(QList<double>({title->x, title->y, title->fontSize}), QList<double>({2500, 550, 12}));
        QCOMPARE(title->foreColor, Blue);
        QVERIFY(title->bold);

        // The month labels run from September at 280 to August at 5780, which is eleven steps of
        // 500.
        const auto september = printed(surface, u"9月"_s);
        const auto august = printed(surface, u"8月"_s);
        QVERIFY(september && august);
        QCOMPARE(QList<double>({september->x, september->y, august->x, august->y}),
                 QList<double>({280, 5120, 5780, 5120}));
        QCOMPARE(august->foreColor, Black);
        QCOMPARE(august->fontSize, 9.0);
    }

    // After a year link the page is still blue and bold from the last drawing.
    void graphFrameKeepsTheLastColorAndWeight_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("bold");
        QTest::newRow("fresh page") << Black << false;
        QTest::newRow("after a year link") << Blue << true;
    }
    void graphFrameKeepsTheLastColorAndWeight()
    {
        QFETCH(QColor, color);
        QFETCH(bool, bold);
        RecordingSurface surface(PanelWidth, PanelHeight);
        surface.setForeColor(color);
        surface.setFontBold(bold);
        // forget drops the two setter calls, so the first drawLine left is the frame's own base
        // line, drawn in whatever colour was current.
        surface.forget();

        drawGraphFrame(surface, 42, 70);
        const auto base = surface.calls(u"drawLine"_s).first();
        QCOMPARE(base.args, QList<double>({260, 5100, 6300, 5100}));
        QCOMPARE(base.color, color);
        QCOMPARE(printed(surface, u" 1 "_s)->bold, bold);
    }

    void monthBar_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QList<double>>("corners");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QList<double>>("label"); // x, y

        // Bar left = 270 + 500 × months since September, top = 5100 − drawn hours × scale, label
        // 30 to the right and 200 above the top; January is 4 months on, so 2270, and 151 × 28 =
        // 4228 gives a top of 872 and a label at 672.
        QTest::newRow("September, 160 hours at 28 stop at the axis top")
            << 9 << 160 << 28 << QList<double>{270, 5100, 630, 900} << Purple
            << QList<double>{300, 700};
        QTest::newRow("January, 151 hours at 28 run past it")
            << 1 << 151 << 28 << QList<double>{2270, 5100, 2630, 872} << Purple
            << QList<double>{2300, 672};
        // Zero hours still draws a flat bar on the base, red because it is more than 10 short.
        QTest::newRow("August without hours") << 8 << 0 << 42
                                              << QList<double>{5770, 5100, 6130, 5100} << Red
                                              << QList<double>{5800, 4900};
        QTest::newRow("December on the goal") << 12 << 70 << 42
                                              << QList<double>{1770, 5100, 2130, 2160} << Blue
                                              << QList<double>{1800, 1960};
    }
    void monthBar()
    {
        QFETCH(int, month);
        QFETCH(int, hours);
        QFETCH(int, scale);
        QFETCH(QList<double>, corners);
        QFETCH(QColor, color);
        QFETCH(QList<double>, label);

        RecordingSurface surface(PanelWidth, PanelHeight);
        drawMonthBar(surface, month, hours, qint16(scale), 70);
        // Exactly one fillBox, the bar; its label is the hours as a plain number.
        QVERIFY((shapes(surface, u"fillBox"_s) == QList<Drawn>{{corners, color}}));
        const auto text = printed(surface, QString::number(hours));
        QVERIFY(text);
        QCOMPARE(QList<double>({text->x, text->y}), label);
        QCOMPARE(text->foreColor, Red);
        QCOMPARE(text->fontSize, 10.0);
    }

    void yearTotalsUnderTheGraph()
    {
        YearSummary summary;
        summary.yearBooks = 12;
        summary.yearReturnVisits = 7;
        RecordingSurface surface(PanelWidth, PanelHeight);
        drawYearTotals(surface, summary);

        const auto books = printed(surface, u"１年間の書籍合計==>>　12"_s);
        const auto visits = printed(surface, u"１年間の再訪問合計==>>　7"_s);
        QVERIFY(books && visits);
        QCOMPARE(QList<double>({books->x, books->y, visits->x, visits->y}),
                 QList<double>({280, 6200, 280, 6950}));
        QCOMPARE(visits->foreColor, Blue);
    }

    void goalProgress_data()
    {
        QTest::addColumn<int>("goal");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("barEnd");
        // The bar runs from the box's left at 200 for 6100 × hours / goal, and only the hours
        // before the colon count: 150:59 of 100 gives 200 + 6100 × 150 / 100 = 9350, past the
        // box's right edge at 6300 and not clamped.
        QTest::newRow("short of the goal") << 840 << u"123:05"_s
                                           << u"一年間の目標達成率( 840時間中123:05)"_s
                                           << 200 + 6100.0 * 123 / 840;
        QTest::newRow("past the goal, past the outline") << 100 << u"150:59"_s
                                                         << u"一年間の目標達成率( 100時間中150:59)"_s
                                                         << 9350.0;
    }
    void goalProgress()
    {
        QFETCH(int, goal);
        QFETCH(QString, hours);
        QFETCH(QString, line);
        QFETCH(double, barEnd);

        RecordingSurface surface(PanelWidth, PanelHeight);
        drawGoalProgress(surface, qint16(goal), hours);
        const auto text = printed(surface, line);
        // On failure the whole log is shown, so the line can be found wherever it went.
        QVERIFY2(text, qPrintable(surface.log().join(u'\n')));
        QCOMPARE(QList<double>({text->x, text->y, text->fontSize}), QList<double>({300, 5400, 10}));
        QVERIFY(text->bold);
        QCOMPARE(text->foreColor, Blue);
        QVERIFY((shapes(surface, u"drawBox"_s) == QList<Drawn>{{{200, 5700, 6300, 6100}, Black}}));
        QVERIFY((shapes(surface, u"fillBox"_s) == QList<Drawn>{{{200, 5700, barEnd, 6100}, Blue}}));
    }

    void noGoalNoProgressLine()
    {
        RecordingSurface surface(PanelWidth, PanelHeight);
        // A goal of 0 records no call at all, not even a state change.
        drawGoalProgress(surface, 0, u"123:05"_s);
        QVERIFY(surface.calls().isEmpty());
    }

    void listGrid()
    {
        RecordingSurface surface(PanelWidth, PanelHeight);
        drawListGrid(surface);

        // 32 bands: the header at 485–715 in light yellow, then the first white band at 715–1175,
        // two row heights of 230.
        const auto fills = surface.calls(u"fillBox"_s);
        QCOMPARE(fills.size(), 32);
        QCOMPARE(fills[0].args, QList<double>({0, 485, 6500, 715}));
        QCOMPARE(fills[0].color, LightYellow);
        QCOMPARE(fills[1].args, QList<double>({0, 715, 6500, 1175}));
        QCOMPARE(fills[1].color, White);
        // The column rules reach the bottom of a panel taller than the rows.
        const Drawn lastColumnRule{{5200, 255, 5200, PanelHeight}, Black};
        QVERIFY(shapes(surface, u"drawLine"_s).contains(lastColumnRule));
        const auto visits = printed(surface, u"再訪問"_s);
        QVERIFY(visits);
        QCOMPARE(QList<double>({visits->x, visits->y}), QList<double>({4580, 280}));
        QVERIFY(visits->bold);
    }

    void dayListOfALongMonth()
    {
        // After the day each record gives hours, minutes, 書籍, 冊子, 雑誌 and 再訪問, as the readout's
        // rowText in listReadsWhatItDraws shows.
        const QByteArray file = "2000,10,5,1,45,2,0,0,0,20001005\r\n2000,10,31,2,30,0,0,0,1,20001031\r\n";
        const auto list = MonthList::fromDataFile(file, 2000, 10);
        QVERIFY(list);
        RecordingSurface surface(PanelWidth, PanelHeight);
        drawListGrid(surface);
        // forget drops the grid's calls, so only the list's prints are searched.
        surface.forget();
        drawDayList(surface, *list);

        // Day 5's row is at 280 + 230 × 5 = 1430; the prints are gathered in drawing order, which
        // is not left to right.
        QStringList fifth;
        for (const auto &call : surface.calls(u"print"_s))
            if (call.y == 280 + 230 * 5)
                fifth << u"%1@%2"_s.arg(call.text).arg(call.x);
        QCOMPARE(fifth, QStringList({u"10/5@200"_s, u"1@2570"_s, u"45@3350"_s, u"2@1170"_s,
                                     u"0@1870"_s, u"0@3970"_s, u"0@4670"_s}));

        // The totals sit in row 32, at 280 + 230 × 32 = 7640; 1:45 plus 2:30 makes 4 hours 15
        // minutes, the 75 minutes carrying one hour.
        const auto totals = printed(surface, u"合計"_s);
        QVERIFY(totals);
        QCOMPARE(QList<double>({totals->x, totals->y}), QList<double>({200, 7640}));
        QCOMPARE(totals->foreColor, Blue);
        QVERIFY(totals->bold);
        const auto hours = printed(surface, u" 4 "_s);
        const auto minutes = printed(surface, u" 15 "_s);
        QVERIFY(hours && minutes);
        QCOMPARE(QList<double>({hours->x, hours->y, minutes->x}), QList<double>({2570, 7640, 3350}));
        // A day with no record still gets a black date.
        QCOMPARE(printed(surface, u"10/1"_s)->foreColor, Black);
    }

    // The figures of a day left out of the totals are red, so that the black rows add up.
    void dayLeftOutOfTheTotalsIsRed()
    {
        // Day 2 is the one left out: the totals give 30000 + 1 = 30001, without its 3000.
        const QByteArray file = "2000,9,1,30000,0,0,0,0,0,20000901\r\n2000,9,2,3000,0,0,0,0,0,20000902\r\n"
                                "2000,9,3,1,0,0,0,0,0,20000903\r\n";
        const auto list = MonthList::fromDataFile(file, 2000, 9);
        QVERIFY(list);
        RecordingSurface surface(PanelWidth, PanelHeight);
        drawDayList(surface, *list);

        auto colorsOfRow = [&surface](int row) {
            QStringList colors;
            for (const auto &call : surface.calls(u"print"_s)) {
                if (call.y != 280 + 230 * row)
                    continue;
                const QString color = call.foreColor == Red ? u"red"_s : call.foreColor == Black ? u"black"_s : u"other"_s;
                colors << call.text + u' ' + color;
            }
            return colors;
        };
        // On the left-out row only the date stays black; every figure, zeros included, is red.
        QCOMPARE(colorsOfRow(2), QStringList({u"09/2 black"_s, u"3000 red"_s, u"0 red"_s, u"0 red"_s, u"0 red"_s,
                                              u"0 red"_s, u"0 red"_s}));
        QCOMPARE(colorsOfRow(3).first(), u"09/3 black"_s);
        QCOMPARE(colorsOfRow(3).last(), u"0 black"_s);
        QVERIFY(printed(surface, u" 30001 "_s)); // the totals: days 1 and 3
    }

    // A screen reader gets every row's figures as the list prints them, column by
    // column left to right; a day the totals leave out says so.
    void listReadsWhatItDraws()
    {
        const QByteArray file = "2000,9,1,30000,0,0,0,0,0,20000901\r\n2000,9,2,3000,0,0,0,0,0,20000902\r\n"
                                "2000,9,5,1,45,2,0,3,1,20000905\r\n2000,9,6,2,30,0,1,0,0,20000906\r\n";
        const auto list = MonthList::fromDataFile(file, 2000, 9);
        QVERIFY(list);
        RecordingSurface surface(PanelWidth, PanelHeight);
        drawDayList(surface, *list);
        // The readout is built from the list and not from the surface, so the loop below checks
        // that the two agree row by row.
        const ViewReadout readout = dayListReadout(*list);

        QCOMPARE(readout.headings, QStringList({u"月日"_s, u"書籍"_s, u"冊子"_s, u"時間"_s, u"分"_s, u"雑誌"_s,
                                                u"再訪問"_s}));
        QCOMPARE(readout.rows.size(), 31); // 30 days and the totals
        for (int row = 1; row <= 31; ++row) {
            QList<RecordingSurface::Call> calls;
            for (const auto &call : surface.calls(u"print"_s))
                if (call.y == 280 + 230 * row)
                    calls << call;
            // Sorted by x because the list prints its columns out of left-to-right order.
            std::sort(calls.begin(), calls.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
            QStringList drawn;
            for (const auto &call : calls)
                drawn << call.text.trimmed();
            // The left-out day's date carries a note in the readout that is never drawn.
            if (row == 2)
                drawn[0] += u"（合計に含まれていません）"_s;
            QCOMPARE(readout.rows[row - 1], drawn);
        }
        // Hours 30000 + 1 + 2 plus one carried from 45 + 30 = 75 minutes gives 30004 and 15; day
        // 2's 3000 is left out.
        QCOMPARE(readout.rows.last(), QStringList({u"合計"_s, u"2"_s, u"1"_s, u"30004"_s, u"15"_s, u"3"_s,
                                                   u"1"_s}));
        QCOMPARE(readout.rowText(4), u"09/5 書籍 2 冊子 0 時間 1 分 45 雑誌 3 再訪問 1"_s);
    }
    // The field time's pace is one line under the totals; a pace from reported hours
    // says so on the line below, and a screen reader hears both as one.
    void goalPaceLines_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QStringList>("drawn"); // at 7300, then 7550
        QTest::addColumn<QString>("read");
        const QString figures = u"目標まであと483時間、残り9か月（今月を含む）、1か月に54時間"_s;
        QTest::newRow("field time") << false << QStringList{figures} << figures;
        QTest::newRow("reported hours") << true << QStringList{figures, u"（報告時間で計算）"_s}
                                        << figures + u"（報告時間で計算）"_s;
    }
    void goalPaceLines()
    {
        QFETCH(bool, reported);
        QFETCH(QStringList, drawn);
        QFETCH(QString, read);
        GoalPace pace;
        pace.hoursLeft = 483;
        pace.monthsLeft = 9;
        pace.hoursPerMonth = 54;
        pace.fromReportedHours = reported;
        RecordingSurface surface(PanelWidth, PanelHeight);
        drawGoalPace(surface, pace);

        const QList<RecordingSurface::Call> prints = surface.calls(u"print"_s);
        QCOMPARE(surface.printedTexts(), drawn);
        for (qsizetype i = 0; i < prints.size(); ++i) {
            // The lines stack 250 apart from y 7300, all at x 280 in 10-point bold blue.
            QCOMPARE(QList<double>({prints[i].x, prints[i].y, prints[i].fontSize}),
                     QList<double>({280, 7300 + 250.0 * i, 10}));
            QVERIFY(prints[i].bold);
            QCOMPARE(prints[i].foreColor, Blue);
        }
        const ViewReadout readout = graphReadout(YearSummary(), 840, pace);
        QCOMPARE(readout.rows.last(), QStringList(read));
        // The row's place covers every drawn line: from x 280, 6020 wide, and 250 tall for each
        // line.
        QCOMPARE(readout.rowPlaces.last(), QRectF(280, 7300, 6020, 250.0 * drawn.size()));
        // Without a pace the readout has no pace row at all.
        QCOMPARE(graphReadout(YearSummary(), 840, std::nullopt).rows.size(), readout.rows.size() - 1);
    }
};

// Runs the tests under a QCoreApplication with no GUI, since drawing only goes to the recording
// surface.
QTEST_GUILESS_MAIN(OverviewDrawingTest)
#include "tst_overviewdrawing.moc"
