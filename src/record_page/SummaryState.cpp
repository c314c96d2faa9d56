#include "record_page/SummaryState.h"

#include "data/DayModel.h"
#include "data/MonthReport.h"
#include "data/YearSummary.h"
#include "page_parts/DataFilePrompts.h"
#include "platform/ui/ReportCopy.h"

#include <QApplication>
#include <QWidget>

SummaryState::SummaryState(QWidget *page, DayModel &day, DataFilePrompts &prompts)
    : QObject(page)
    , m_page(page)
    , m_day(day)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("summaryState"));
}

bool SummaryState::isShown() const
{
    return m_day.mode() == DayModel::Mode::MonthSummary;
}

void SummaryState::showTotals()
{
    const QDate date = m_day.date();
    const DataFile::SumsRead read = m_prompts.readForSums();
    const YearSummary summary = summarizeYear(read.bytes, date.year(), date.month(), read.index);
    DayModel::CountTexts totals;
    for (Counter counter : AllCounters)
        totals[counter] = QString::number(summary.monthTotals[lineIndexOf(counter)]);
    // The month's hours carry its minutes.
    totals[Counter::Hours] = summary.monthHoursText;
    totals[Counter::Minutes] = QString();
    m_day.showMonthTotals(date, totals);
    // The spinners went with the day: the keys stay with the page, not on a control
    // no one can see.
    if (QWidget *focus = QApplication::focusWidget(); focus && m_page->isAncestorOf(focus) && !focus->isVisible())
        m_page->setFocus();
    // What the labels show, not a sum of its own.
    m_report = monthReportText(summary);
    m_prompts.tellLinesLeftOut(summary.leftOut);
}

void SummaryState::copyReport(QWidget *panel) const
{
    if (isShown() && !m_report.isEmpty())
        ReportCopy::copy(panel, m_report);
}
