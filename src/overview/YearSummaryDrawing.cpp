/*
 * Draws the year summary's parts onto a Surface in fixed coordinates: the twelve month bars, the
 * goal line with its progress bar, the four year totals and the goal pace. graphReadout then lists
 * the same parts for a screen reader, with rectangles placed where the drawing puts them. One
 * caption table serves both the drawn totals and their readout rows. The goal text and the
 * whole-hour count are shared helpers, so the drawing and the readout show the same figures. Each
 * drawing function sets its own colour and font before printing.
 */
#include "overview/YearSummaryDrawing.h"

#include "data/MonthReport.h"
#include "data/YearSummary.h"
#include "overview/HoursGraphDrawing.h"
#include "page_parts/ViewReadout.h"
#include "platform/core/NumericText.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Surface.h"

#include <array>
#include <cmath>

namespace {

// The pace's lines, as far apart as the totals'.
constexpr double PaceTop = 7300;
// A pace line is 250 high, the same step the totals use; graphReadout sizes the pace row by it.
constexpr double PaceLineHeight = 250;

struct YearTotalLine
{
    const char16_t *caption;
    int total;
};

std::array<YearTotalLine, 4> yearTotalLines(const YearSummary &summary)
{
    return {{
        {u"１年間の書籍合計", summary.yearBooks},
        {u"１年間の冊子合計", summary.yearBrochures},
        {u"１年間の雑誌合計", summary.yearMagazines},
        {u"１年間の再訪問合計", summary.yearReturnVisits},
    }};
}

// The goal with a blank where a minus would go and none after it: " 840".
QString goalProgressText(qint16 yearGoalHours, const QString &yearHoursText)
{
    const QString goal = yearGoalHours < 0 ? QString::number(yearGoalHours)
                                           : u' ' + QString::number(yearGoalHours);
    return QStringLiteral("一年間の目標達成率(") + goal + QStringLiteral("時間中") + yearHoursText + u')';
}

double wholeHoursOf(const QString &yearHoursText)
{
    // Takes the text's leading number and drops its fraction, so a leading 123.5 gives 123; text
    // without a leading number counts as 0.
    return std::trunc(NumericText::leadingNumber(yearHoursText).value_or(0.0));
}

} // namespace

void drawMonthBars(Surface &surface, const YearSummary &summary, qint16 graphScale,
                   qint16 monthGoalHours)
{
    for (int month = 1; month <= 12; ++month)
        drawMonthBar(surface, month, summary.monthHours[month - 1], graphScale, monthGoalHours);
}

void drawYearTotals(Surface &surface, const YearSummary &summary)
{
    surface.setForeColor(Colors::Blue);
    // Four lines start at 6200, 6450, 6700 and 6950, so the last one ends at 7200, just above the
    // pace at 7300.
    double y = 6200;
    for (const auto &[caption, total] : yearTotalLines(summary)) {
        surface.printAt(280, y, QString::fromUtf16(caption) + QStringLiteral("==>>　") + QString::number(total));
        y += 250;
    }
}

void drawGoalProgress(Surface &surface, qint16 yearGoalHours, const QString &yearHoursText)
{
    // A zero goal draws nothing, which also keeps the fill width below from dividing by zero.
    if (yearGoalHours == 0)
        return;
    surface.setFontBold(true);
    surface.setForeColor(Colors::Blue);
    surface.setFontSize(10);
    surface.printAt(300, 5400, goalProgressText(yearGoalHours, yearHoursText));

    surface.setDrawWidth(1);
    surface.drawBox(200, 5700, 6300, 6100, Colors::Black);
    // The fill width is the outline's 6100 scaled by hours over goal, with no clamp: 420 hours of
    // an 840 goal ends at 200 + 3050 = 3250.
    surface.fillBox(200, 5700, 200 + 6100.0 * wholeHoursOf(yearHoursText) / yearGoalHours, 6100, Colors::Blue);
}

void drawGoalPace(Surface &surface, const GoalPace &pace)
{
    // Below the totals and clear of the pictures, which end at 7230.
    surface.setFontBold(true);
    surface.setFontSize(10);
    surface.setForeColor(Colors::Blue);
    surface.printAt(280, PaceTop, pace.figures());
    if (const QString note = pace.note(); !note.isEmpty())
        surface.printAt(280, PaceTop + PaceLineHeight, note);
}

ViewReadout graphReadout(const YearSummary &summary, qint16 yearGoalHours, const std::optional<GoalPace> &pace)
{
    ViewReadout readout;
    readout.title = summary.serviceYear.caption() + QStringLiteral(" 奉仕時間");
    // Left to right as the bars stand: September first.
    for (int i = 0; i < 12; ++i) {
        // Index 0 gives (0 + 8) % 12 + 1 = 9 and index 4 gives 1, so the rows run September to
        // August.
        const int month = (i + 8) % 12 + 1;
        // Bar centres are 500 apart starting at 500; each row's place starts 230 left of its
        // centre, is 360 wide, and runs from 900 down 4200.
        const double centre = 500.0 * (i + 1);
        readout.rows << QStringList(QStringLiteral("%1月 %2時間").arg(month).arg(summary.monthHours[month - 1]));
        readout.rowPlaces << QRectF(centre - 230, 900, 360, 4200);
    }
    if (yearGoalHours != 0) {
        // The bar's share of its outline, as a figure.
        const int percent = int(std::floor(100.0 * wholeHoursOf(summary.yearHoursText) / yearGoalHours));
        readout.rows << QStringList(goalProgressText(yearGoalHours, summary.yearHoursText) + u' '
                                    + QString::number(percent) + u'%');
        readout.rowPlaces << QRectF(200, 5400, 6100, 700);
    }
    double y = 6200;
    for (const auto &[caption, total] : yearTotalLines(summary)) {
        readout.rows << QStringList(QString::fromUtf16(caption) + u' ' + QString::number(total));
        readout.rowPlaces << QRectF(280, y, 6020, 250);
        y += 250;
    }
    if (pace) {
        readout.rows << QStringList(pace->text());
        // The place covers two lines when drawGoalPace prints the note below the figures.
        const int lines = pace->note().isEmpty() ? 1 : 2;
        readout.rowPlaces << QRectF(280, PaceTop, 6020, PaceLineHeight * lines);
    }
    return readout;
}
