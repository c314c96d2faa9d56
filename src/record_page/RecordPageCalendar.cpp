// The petit calendar on the record page: opening it and choosing a day.
#include "record_page/RecordPageForm.h"

#include "data/Module1.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpinBar.h"

void RecordPageForm::DispCalender()
{
    if (m_calendar.KeepCalendarDate)
        m_calendar.KeepCalendarDate = false;
    else
        m_calendar.CalendarDate = labelDate();
    m_calendar.drawMonth();
    MarkMarkDay(m_calendar.CalendarDate.day());
}

void RecordPageForm::MarkMarkDay(int day)
{
    // Writing the label fires lblDate_Change, which loads and shows that day whenever
    // DateChangeEnabled is set.
    writeLabelDate(m_calendar.CalendarDate);
    // The highlight is a toggle: calling this twice for one day removes it again.
    m_calendar.toggleHighlight(day);
}

void RecordPageForm::Command1_Click()
{
    clearRowMarks();
    Label1[0]->setFontUnderline(true);
    SetCalender(Picture1);
    DispCalender();
    if (Picture2->isVisible())
        HideInputPad();
    // The button toggles the calendar, showing it when hidden and hiding it when shown.
    Picture1->setVisible(Picture1->isHidden());
    VScroll1->setFocus();
}

void RecordPageForm::Picture1_MouseDown(double x, double y)
{
    // Counts that could not be saved stay with their day: no other day is chosen.
    if (!m_state.DayChanged || CommitDay())
        GetDay(x, y);
    Picture1->hide();
}

void RecordPageForm::GetDay(double x, double y)
{
    const int d = m_calendar.dayAt(x, y);
    if (d < m_calendar.FirstCellDay || d > m_calendar.LastCellDay)
        return;
    // Toggling the current day first takes its highlight away before another day is marked.
    MarkMarkDay(m_calendar.CalendarDate.day());
    const QDate first(m_calendar.CalendarDate.year(), m_calendar.CalendarDate.month(), 1);
    m_calendar.CalendarDate = first.addDays(d - 1);
    // A cell before day 1 or after MonthDays belongs to the month before or after; with d of 0,
    // addDays gives the last day of the month before, and that month is drawn around it.
    if (d < 1 || d > m_calendar.MonthDays) {
        m_calendar.KeepCalendarDate = true;
        DispCalender();
    } else {
        MarkMarkDay(d);
    }
}
