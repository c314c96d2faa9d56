#pragma once

#include "record_page/MonthCalendar.h"

#include <QDate>
#include <QObject>
#include <QPointF>
#include <functional>

class Clock;
class Label;
class PictureBox;
class PictureButton;
class QWidget;
class SpinBar;
struct NotebookState;

// The selected date: its label, the spin that steps it a day at a time and the
// drop-down month calendar that picks any day.
class DateRow : public QObject
{
    Q_OBJECT

public:
    // `commitChangedDay` saves a changed day before the date moves; false when it
    // could not, and the date then stays.
    DateRow(QWidget *page, NotebookState &state, Clock &clock,
            std::function<bool()> commitChangedDay);

    // The label's date; today when it holds none.
    QDate selectedDate() const;
    // Kept where "yyyy/mm/dd" can write it.
    void setSelectedDate(const QDate &date);
    void setCalendarDate(const QDate &date) { m_calendar.calendarDate = date; }
    const MonthCalendar &calendar() const { return m_calendar; }

    void toggleCalendar();
    void hideCalendar();
    void drawCalendar();
    // Writes the calendar's date into the label and toggles the day's highlight.
    void markDay(int day);
    // Shows or hides what only the day's entry needs: the spin and the calendar button.
    void setEntryControlsVisible(bool visible);

    Label *dateLabel = nullptr;
    SpinBar *dateSpin = nullptr;
    PictureButton *calendarButton = nullptr;
    PictureBox *calendarPanel = nullptr;

signals:
    // The label's text changed: another day is selected.
    void dateChanged();
    // The calendar button was pressed; the entry rows mark the date row.
    void calendarToggling();
    // The date steps or the calendar opens: the number pad closes.
    void padMustClose();

private:
    void onDateStepped();
    void onCalendarPressed(QPointF at);
    void selectDayAt(QPointF at);

    NotebookState &m_state;
    Clock &m_clock;
    std::function<bool()> m_commitChangedDay;
    MonthCalendar m_calendar;
};
