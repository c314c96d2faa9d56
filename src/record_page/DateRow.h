#pragma once

#include "record_page/MonthCalendar.h"

#include <QDate>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <functional>

class Clock;
class DayModel;
class DrawnChoices;
class FocusFrame;
class Label;
class PictureBox;
class PictureButton;
class QWidget;
class SpinBar;

// The selected date: its label, the spin that steps it a day at a time and the
// drop-down month calendar that picks any day. It shows the day model's date and
// asks the page to select another.
class DateRow : public QObject
{
    Q_OBJECT

public:
    // `selectDate` moves the page to a date, saving a changed day first; false when
    // it could not, and the date then stays.
    DateRow(QWidget *page, DayModel &day, Clock &clock, std::function<bool(const QDate &)> selectDate);

    // Within the dates "yyyy/mm/dd" can write.
    static QDate withinRange(const QDate &date);
    const MonthCalendar &calendar() const { return m_calendar; }

    void toggleCalendar();
    // Opens the calendar with the keyboard in it: the arrows move a frame over the
    // days drawn, Enter chooses the day framed, Esc closes.
    void openCalendarByKey();
    void hideCalendar();
    // Space on the date spin: the calendar opened by key. False when `focus` is elsewhere.
    bool openCalendarFor(const QWidget *focus);
    // The open calendar holds the keyboard.
    bool holdsFocusInDropDown(const QWidget *focus) const;
    // Over the entry rows that are laid out after it.
    void raiseCalendar();
    void focusDate();
    // The selected date's month, its day highlighted.
    void drawCalendar();
    // Toggles the day's highlight box on the calendar drawn.
    void markDay(int day);
    // The spin, the calendar button and the calendar take no key or click while off.
    void setControlsEnabled(bool enabled);

    Label *dateLabel = nullptr;
    SpinBar *dateSpin = nullptr;
    PictureButton *calendarButton = nullptr;
    PictureBox *calendarPanel = nullptr;

signals:
    // The calendar button was pressed; the entry rows mark the date row.
    void calendarToggling();
    // The date steps or the calendar opens: the number pad closes.
    void padMustClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDate();
    // A day number of the month drawn: its cell takes the keyboard's frame.
    void frameDay(int day);
    QDate framedDate() const;
    // A day number of the month drawn: its cell's place on the panel, and its date.
    QRect cellPlace(int day) const;
    QDate dateOfCell(int day) const;
    bool onCalendarKey(int key);
    void onDateStepped();
    void onCalendarPressed(QPointF at);

    DayModel &m_day;
    std::function<bool(const QDate &)> m_selectDate;
    MonthCalendar m_calendar;
    FocusFrame *m_keyFrame = nullptr;
    DrawnChoices *m_days = nullptr;
    int m_keyDay = 0;
};
