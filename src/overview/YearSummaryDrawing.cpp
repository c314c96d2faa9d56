#include "overview/YearSummaryDrawing.h"

#include "data/YearSummary.h"
#include "overview/HoursGraphDrawing.h"
#include "platform/core/NumericText.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Surface.h"

#include <cmath>
#include <utility>

void drawMonthBars(Surface &surface, const YearSummary &summary, qint16 graphScale,
                   qint16 monthGoalHours)
{
    for (int month = 1; month <= 12; ++month)
        drawMonthBar(surface, month, summary.monthHours[month - 1], graphScale, monthGoalHours);
}

void drawYearTotals(Surface &surface, const YearSummary &summary)
{
    const std::pair<const char16_t *, int> lines[] = {
        {u"１年間の書籍合計==>>　", summary.yearBooks},
        {u"１年間の冊子合計==>>　", summary.yearBrochures},
        {u"１年間の雑誌合計==>>　", summary.yearMagazines},
        {u"１年間の再訪問合計==>>　", summary.yearReturnVisits},
    };
    surface.setForeColor(Colors::Blue);
    double y = 6200;
    for (const auto &[caption, total] : lines) {
        surface.printAt(280, y, QString::fromUtf16(caption) + QString::number(total));
        y += 250;
    }
}

void drawGoalProgress(Surface &surface, qint16 yearGoalHours, const QString &yearHoursText)
{
    if (yearGoalHours == 0)
        return;
    surface.setFontBold(true);
    surface.setForeColor(Colors::Blue);
    surface.setFontSize(10);
    // The goal with a blank where a minus would go and none after it: " 840".
    const QString goal = yearGoalHours < 0 ? QString::number(yearGoalHours)
                                           : u' ' + QString::number(yearGoalHours);
    surface.printAt(300, 5400,
            QStringLiteral("一年間の目標達成率(") + goal + QStringLiteral("時間中") + yearHoursText + u')');

    surface.setDrawWidth(1);
    surface.drawBox(200, 5700, 6300, 6100, Colors::Black);
    const double wholeHours = std::trunc(NumericText::leadingNumber(yearHoursText).value_or(0.0));
    surface.fillBox(200, 5700, 200 + 6100.0 * wholeHours / yearGoalHours, 6100, Colors::Blue);
}

void drawGoalPace(Surface &surface, const QString &text)
{
    // Below the totals and clear of the pictures, which end at 7230.
    surface.setFontBold(true);
    surface.setFontSize(10);
    surface.setForeColor(Colors::Blue);
    surface.printAt(280, 7300, text);
}
