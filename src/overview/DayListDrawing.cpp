#include "overview/DayListDrawing.h"

#include "data/MonthList.h"
#include "platform/core/NumericText.h"
#include "platform/ui/Colors.h"
#include "page_parts/ViewReadout.h"
#include "platform/ui/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Width = 6500;
constexpr double HeadingRuleY = 255;
constexpr double RowHeight = 230;
constexpr double TextTop = 280;
constexpr double DateX = 200;
// Without a taller surface the rules still run past the last row.
constexpr double LowestRuleEnd = 7827;

// The six counts in line order: hours, minutes, books, brochures, magazines, return visits.
constexpr std::array<double, 6> ValueX = {2570, 3350, 1170, 1870, 3970, 4670};
constexpr std::array<double, 7> ColumnRuleX = {1000, 1700, 2400, 3100, 3800, 4500, 5200};

struct Heading
{
    double x;
    const char16_t *text;
};
constexpr Heading Headings[] = {
    {200, u"月日"}, {1170, u"書籍"}, {1870, u"冊子"}, {2570, u"時間"},
    {3350, u"分"},  {3970, u"雑誌"}, {4580, u"再訪問"},
};

double rowTop(int row)
{
    return TextTop + RowHeight * row;
}

// The column a value printed at x stands in, 0 being the date.
int columnAt(double x)
{
    return int(std::count_if(ColumnRuleX.begin(), ColumnRuleX.end(), [x](double rule) { return rule < x; }));
}

} // namespace

int dayRowAt(double y)
{
    return int(std::floor((y - TextTop) / RowHeight));
}

void drawListGrid(Surface &surface)
{
    surface.setDrawWidth(1);
    // In the color the last drawing left: black on a fresh page, blue after a month link.
    surface.drawLine(0, HeadingRuleY, Width, HeadingRuleY, surface.foreColor());

    // Each strip reaches twice as far down as it starts and the next one covers the
    // overlap, so every row keeps a band of its own color.
    for (int i = 1; i <= 32; ++i) {
        surface.setForeColor(i % 2 == 1 ? Colors::PaleYellow : Colors::White);
        surface.fillBoxRelative(0, HeadingRuleY + RowHeight * i, Width, RowHeight * i, surface.foreColor());
    }
    surface.setForeColor(Colors::Black);
    for (int i = 1; i <= 33; ++i)
        surface.drawBox(0, HeadingRuleY + RowHeight * i, Width, HeadingRuleY + 2 * RowHeight * i,
                        Colors::Black);

    const double bottom = std::max(LowestRuleEnd, surface.outerHeight());
    for (double x : ColumnRuleX)
        surface.drawLine(x, HeadingRuleY, x, bottom, Colors::Black);

    surface.setFontSize(9);
    surface.setFontBold(true);
    for (const Heading &heading : Headings)
        surface.printAt(heading.x, TextTop, QString::fromUtf16(heading.text));
}

void drawDayList(Surface &surface, const MonthList &list)
{
    surface.setFontBold(true);
    surface.setForeColor(Colors::Black);
    const QString month = QString::number(list.month()).rightJustified(2, u'0');
    const int length = list.listedMonthLength();
    for (int day = 1; day <= length; ++day) {
        const double y = rowTop(day);
        surface.printAt(DateX, y, month + u'/' + QString::number(day));
        const DayRecord::LineCountTexts texts = list.countTexts(day);
        // A day left out of the totals is told apart, so that the rows add up to them.
        const bool leftOut = list.isLeftOut(day);
        if (leftOut)
            surface.setForeColor(Colors::Red);
        for (int k = 0; k < DayRecord::LineCountFields; ++k)
            surface.printAt(ValueX[k], y, texts[k]);
        if (leftOut)
            surface.setForeColor(Colors::Black);
    }

    const double y = rowTop(length + 1);
    surface.setForeColor(Colors::Blue);
    surface.printAt(DateX, y, QStringLiteral("合計"));
    const auto totals = list.totalsRow();
    for (int k = 0; k < DayRecord::LineCountFields; ++k)
        surface.printAt(ValueX[k], y, NumericText::numberForm(totals[k]));
}

ViewReadout dayListReadout(const MonthList &list)
{
    ViewReadout readout;
    readout.table = true;
    readout.title = list.titleCaption();
    for (const Heading &heading : Headings)
        readout.headings << QString::fromUtf16(heading.text);
    readout.columnEdges << 0;
    for (double x : ColumnRuleX)
        readout.columnEdges << x;

    const int columns = int(readout.headings.size());
    const QString month = QString::number(list.month()).rightJustified(2, u'0');
    const int length = list.listedMonthLength();
    for (int day = 1; day <= length + 1; ++day) {
        QStringList cells(columns);
        if (day <= length) {
            cells[0] = month + u'/' + QString::number(day);
            if (list.isLeftOut(day))
                cells[0] += QStringLiteral("（合計に含まれていません）");
            const DayRecord::LineCountTexts texts = list.countTexts(day);
            for (int k = 0; k < DayRecord::LineCountFields; ++k)
                cells[columnAt(ValueX[k])] = texts[k];
        } else {
            cells[0] = QStringLiteral("合計");
            const auto totals = list.totalsRow();
            for (int k = 0; k < DayRecord::LineCountFields; ++k)
                cells[columnAt(ValueX[k])] = NumericText::numberForm(totals[k]).trimmed();
        }
        readout.rows << cells;
        readout.rowPlaces << dayRowPlace(day);
    }
    return readout;
}

QRectF dayRowPlace(int day)
{
    return QRectF(0, HeadingRuleY + RowHeight * day, Width, RowHeight);
}
