/*
 * Tests for MonthCalendar and NumberPad that draw onto a RecordingSurface and then read back the
 * recorded print and fillBox calls. The cells helper turns each print's position back into a grid
 * column and row, using the calendar's insets and cell size, so the checks can speak of cells
 * rather than coordinates. The calendar tests set calendarDate and call drawMonth. They then check
 * the drawn day range, the header and day colours, the highlight boxes and hit-testing through
 * dayAt. The pad tests call NumberPad's static drawing and hit-testing directly, with no calendar.
 */
#include "RecordingSurface.h"

#include "platform/ui/Colors.h"
#include "record_page/MonthCalendar.h"
#include "record_page/NumberPad.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// One recorded print placed in the grid: gridRow 0 is the header and rows 1 onwards are weeks;
// column 0 is the red weekday and column 6 the blue one.
struct Printed
{
    QString text;
    int column;
    int gridRow;
    QColor color;
};

// Where each print landed, as a cell of the 7 x 8 grid.
QList<Printed> cells(const RecordingSurface &surface, const MonthCalendar &calendar)
{
    QList<Printed> result;
    for (const auto &call : surface.calls(u"print"_s)) {
        // Subtracting the inset and dividing by the cell size undoes the layout. Rounding absorbs
        // small offsets: a print at x = textInsetX + 2 × cellWidth gives column 2.
        const int column = qRound((call.x - calendar.textInsetX) / calendar.cellWidth);
        const int row = qRound((call.y - calendar.textInsetY) / calendar.cellHeight);
        result.append({call.text, column, row, call.foreColor});
    }
    return result;
}
} // namespace

class MonthCalendarTest : public QObject
{
    Q_OBJECT

private slots:
    // firstCellDay and lastCellDay are the day numbers of the first and last cells drawn, with
    // days before the 1st counted as 0, -1 and so on. September 2000 starts on a Friday, so its
    // first cell is 1 - 5 = -4 (shown as 27), and its six rows end at -4 + 41 = 37. February 2009
    // fills exactly five rows, 1 to 35.
    void months_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("firstCellDay");
        QTest::addColumn<int>("lastCellDay");
        QTest::addColumn<QString>("firstDayCells"); // the first seven day cells of grid row 1
        QTest::addColumn<QString>("lastRow");       // the texts of the last week row drawn
        QTest::addColumn<int>("lastRowIndex");

        // lastRowIndex is 5 for February 2009's five week rows and 6 for the six-row months; that
        // last row of February 2009 holds only March 1 to 7.
        QTest::newRow("February 2009: Sunday start, Saturday end")
            << QDate(2009, 2, 10) << 1 << 35 << u" 1| 2| 3| 4| 5| 6| 7"_s
            << u" 1| 2| 3| 4| 5| 6| 7"_s << 5;
        QTest::newRow("September 2000: Friday start, Saturday end")
            << QDate(2000, 9, 1) << -4 << 37 << u"27|28|29|30|31| 1| 2"_s
            << u" 1| 2| 3| 4| 5| 6| 7"_s << 6;
        QTest::newRow("January 2000: Saturday start, December before")
            << QDate(2000, 1, 1) << -5 << 36 << u"26|27|28|29|30|31| 1"_s
            << u"30|31| 1| 2| 3| 4| 5"_s << 6;
    }
    void months()
    {
        QFETCH(QDate, date);
        QFETCH(int, firstCellDay);
        QFETCH(int, lastCellDay);
        QFETCH(QString, firstDayCells);
        QFETCH(QString, lastRow);
        QFETCH(int, lastRowIndex);

        RecordingSurface surface;
        MonthCalendar calendar;
        calendar.setSurface(&surface);
        calendar.calendarDate = date;
        calendar.drawMonth();

        QCOMPARE(int(calendar.firstCellDay), firstCellDay);
        QCOMPARE(int(calendar.lastCellDay), lastCellDay);
        // The cell sizes split 2115 into seven columns and 1455 into eight rows.
        QCOMPARE(calendar.cellWidth, float(2115.0 / 7));
        QCOMPARE(calendar.cellHeight, float(1455.0 / 8));
        QCOMPARE(calendar.textInsetX, float(50));

        const QList<Printed> printed = cells(surface, calendar);
        // Seven header prints come first, then one print per day cell. For January 2000 that is 7
        // + (36 - (-5) + 1) = 49 prints.
        QCOMPARE(printed.size(), 7 + (lastCellDay - firstCellDay + 1));
        // The header, coloured by weekday.
        for (int i = 0; i < 7; ++i) {
            // The header texts are the characters of this string, one per column. Column 0 is red,
            // column 6 blue and the rest black.
            QCOMPARE(printed[i].text, QString(u"日月火水木金土"_s.at(i)));
            QCOMPARE(printed[i].gridRow, 0);
            QCOMPARE(printed[i].color, i == 0 ? Colors::Red
                                              : i == 6 ? Colors::Blue : Colors::Black);
        }
        QStringList first, last;
        for (const Printed &p : printed.mid(7)) {
            if (p.gridRow == 1)
                first.append(p.text);
            if (p.gridRow == lastRowIndex)
                last.append(p.text);
            // Every day print must round into a week row from 1 to 6; a print in row 0 or row 7
            // would mean the layout and the rounding disagree.
            QVERIFY(p.gridRow >= 1 && p.gridRow <= 6);
        }
        QCOMPARE(first.join(u'|'), firstDayCells);
        QCOMPARE(last.join(u'|'), lastRow);

        // Days of the month shown carry their weekday colour; the others are grey.
        for (const Printed &p : printed.mid(7)) {
            const int number = p.text.trimmed().toInt();
            // A cell's month is inferred from its number and row. In row 1, any number above 7 is
            // from the month before, for example 27 in September 2000. From row 5 on, any number
            // below 15 is from the month after, such as February 2009's row 5 of March 1 to 7.
            // Those cells must be grey.
            const bool inMonth = !(p.gridRow == 1 && number > 7) && !(p.gridRow >= 5 && number < 15);
            const QColor expected = !inMonth ? Colors::Silver
                                     : p.column == 0 ? Colors::Red
                                     : p.column == 6 ? Colors::Blue
                                                     : Colors::Black;
            QVERIFY2(p.color == expected, qPrintable(p.text));
        }
        // Day prints end up not bold.
        QVERIFY(surface.calls(u"print"_s).last().bold == false);
    }

    // January 2000 shows "31" twice: December 31 in grey in row 1, and January 31 in black. The
    // black one is picked. Its cell index is 31 - (-5) = 36, which gives grid row 36 / 7 + 1 = 6
    // and column 36 % 7 = 1.
    void januaryThirtyFirstSitsInColumnOneOfRowSix()
    {
        RecordingSurface surface;
        MonthCalendar calendar;
        calendar.setSurface(&surface);
        calendar.calendarDate = QDate(2000, 1, 31);
        calendar.drawMonth();
        const auto printed = cells(surface, calendar);
        const auto it = std::find_if(printed.begin(), printed.end(), [](const Printed &p) {
            return p.text == u"31" && p.color == Colors::Black;
        });
        QVERIFY(it != printed.end());
        QCOMPARE(it->column, 1);
        QCOMPARE(it->gridRow, 6);
    }

    void daysInMonth()
    {
        // 2000 is a leap year as a multiple of 400; 2100 is not, being a multiple of 100 only.
        // Month 0 is the December before, and year 9999 checks the top of the range.
        // firstWeekdayOf counts Sunday as 1: February 2009 starts on a Sunday, and January 2000
        // starts on a Saturday, 7.
        QCOMPARE(int(MonthCalendar::daysInMonth(2000, 2)), 29);
        QCOMPARE(int(MonthCalendar::daysInMonth(2001, 2)), 28);
        QCOMPARE(int(MonthCalendar::daysInMonth(2100, 2)), 28);
        QCOMPARE(int(MonthCalendar::daysInMonth(2000, 0)), 31); // December 1999
        QCOMPARE(int(MonthCalendar::daysInMonth(9999, 12)), 31);
        QCOMPARE(int(MonthCalendar::firstWeekdayOf(2009, 2)), 1);
        QCOMPARE(int(MonthCalendar::firstWeekdayOf(2000, 1)), 7);
    }

    void highlightBox()
    {
        RecordingSurface surface;
        MonthCalendar calendar;
        calendar.setSurface(&surface);
        calendar.calendarDate = QDate(2000, 1, 1);
        calendar.drawMonth();
        // forget drops the prints from drawMonth, so only the boxes drawn by the toggles are
        // counted below.
        surface.forget();

        // January 3, 2000 is cell 3 - (-5) = 8, which is grid row 2, column 1; the expected x and
        // y below use these. Day 1 sits in the Saturday column. Days -6 and 37 fall just outside
        // the drawn range of -5 to 36, so no box is drawn for them and false comes back.
        QVERIFY(calendar.toggleHighlight(3)); // a Monday: black pen
        QVERIFY(calendar.toggleHighlight(1)); // a Saturday: silver pen
        QVERIFY(!calendar.toggleHighlight(-6));
        QVERIFY(!calendar.toggleHighlight(37));
        const auto boxes = surface.calls(u"fillBox"_s);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].drawMode, Surface::DrawMode::NotXor);
        QCOMPARE(boxes[0].color, Colors::Black);
        QCOMPARE(boxes[1].color, Colors::Silver);
        const double x = 1 * double(calendar.cellWidth) + calendar.textInsetX;
        const double y = 2 * double(calendar.cellHeight) + calendar.textInsetY;
        QCOMPARE(float(boxes[0].args[0]), float(x));
        QCOMPARE(float(boxes[0].args[1]), float(y));
        // From its corner, the box spans 0.6 of a cell's width and 0.9 of its height.
        QCOMPARE(float(boxes[0].args[2] - boxes[0].args[0]), float(0.6 * calendar.cellWidth));
        QCOMPARE(float(boxes[0].args[3] - boxes[0].args[1]), float(0.9 * calendar.cellHeight));
        // After highlighting, the draw mode is set back to Copy, so later drawing is not combined
        // with what is already there.
        QCOMPARE(surface.drawMode(), Surface::DrawMode::Copy);
    }

    void dayUnderThePoint_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("day");
        // January 2000 on the real panel's size; a cell's zone starts 0.2 cell
        // widths left of its text and 0.1 cell heights above it.
        const double w = 2115.0 / 7, h = 1455.0 / 8, ix = 50, iy = h / 2;
        QTest::newRow("header row") << 100.0 << 50.0 << -19;
        QTest::newRow("first cell: December 26") << ix + 1 << h + iy << -5;
        QTest::newRow("zone starts left of the text") << ix - 0.2 * w + 1 << h + iy << -5;
        QTest::newRow("just left of that: the cell before") << ix - 0.2 * w - 1 << h + iy << -6;
        QTest::newRow("January 1") << 6 * w + ix << h + iy << 1;
        QTest::newRow("zone starts above the text") << 6 * w + ix << h + iy - 0.1 * h + 0.5 << 1;
        QTest::newRow("January 31") << w + ix << 6 * h + iy << 31;
        QTest::newRow("February 5, last cell") << 6 * w + ix << 6 * h + iy << 36;
        QTest::newRow("below the last row") << 3 * w + ix << 7 * h + iy << 40;
    }
    void dayUnderThePoint()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, day);
        RecordingSurface surface;
        MonthCalendar calendar;
        calendar.setSurface(&surface);
        calendar.calendarDate = QDate(2000, 1, 1);
        calendar.drawMonth();
        QCOMPARE(int(calendar.dayAt(x, y)), day);
    }

    void padNumbers_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("bold");
        QTest::addColumn<double>("lastY");
        QTest::newRow("books") << int(Counter::Books) << 30 << u"0 10 20"_s << 420.0;
        QTest::newRow("hours") << int(Counter::Hours) << 24 << u"0 10 15 20"_s << 420.0;
        // The bold values differ by counter. Books stop at 29 and hours at 23, so both end in row
        // 2. Minutes fill six rows, so their last print lies lowest.
        QTest::newRow("minutes") << int(Counter::Minutes) << 60 << u"0 10 15 20 30 40 45 50"_s << 1095.0;
    }
    void padNumbers()
    {
        QFETCH(int, target);
        QFETCH(int, count);
        QFETCH(QString, bold);
        QFETCH(double, lastY);
        // The surface is one pad wide, 2835, and as tall as heightFor gives for this counter. 280
        // is the column pitch, and number n is printed 20 in from the edge of column n % 10.
        RecordingSurface surface(2835, NumberPad::heightFor(Counter(target)));
        NumberPad::drawNumbers(surface, 280, Counter(target));
        const auto prints = surface.calls(u"print"_s);
        QCOMPARE(prints.size(), count);
        QStringList boldNumbers;
        for (int n = 0; n < count; ++n) {
            QCOMPARE(prints[n].text, u" "_s + QString::number(n));
            QCOMPARE(prints[n].x, (n % 10) * 280.0 + 20);
            if (prints[n].bold)
                boldNumbers.append(QString::number(n));
        }
        QCOMPARE(boldNumbers.join(u' '), bold);
        QCOMPARE(prints.last().y, lastY);
    }

    void padCells_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("number");
        QTest::newRow("hours 15") << int(Counter::Hours) << 5 * 280.0 + 10 << 230.0 << 15;
        QTest::newRow("hours after 23") << int(Counter::Hours) << 4 * 280.0 + 10 << 450.0 << -1;
        // The pad rows are 220 high, so y = 5 × 220 + 5 falls in row 5; with column 9 that gives
        // 59.
        QTest::newRow("minutes 59") << int(Counter::Minutes) << 9 * 280.0 + 10 << 5 * 220.0 + 5 << 59;
        QTest::newRow("books 29") << int(Counter::Books) << 9 * 280.0 + 10 << 450.0 << 29;
        // The pad is 2835 wide: its last 35 twips lie in an eleventh column.
        QTest::newRow("books past the last column") << int(Counter::Books) << 2820.0 << 450.0 << -1;
        // numberAt gives row × 10 + column and rejects only numbers outside the counter's range.
        // At x = 2820 the column is 10. In row 0 that gives 10, a real book count. In row 2 it
        // gives 30, beyond books' 0 to 29, so the result is -1.
        QTest::newRow("books right edge of row 1") << int(Counter::Books) << 2820.0 << 10.0 << 10;
    }
    void padCells()
    {
        QFETCH(int, target);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, number);
        QCOMPARE(NumberPad::numberAt(x, y, Counter(target)), number);
    }
};

// The tests draw only onto a RecordingSurface, so they run without a GUI application.
QTEST_GUILESS_MAIN(MonthCalendarTest)
#include "tst_monthcalendar.moc"
