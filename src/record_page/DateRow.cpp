/*
 * Builds the date row's widgets on the page and keeps them in step with the DayModel. showDate
 * writes the model's date into the label and redraws the calendar while it is open. The spinner
 * rests at 0. A step away from 0 becomes a day offset, goes to the selectDate callback, and the
 * spinner is set back to 0. MonthCalendar draws the drop-down calendar on a PictureBox. Over its
 * day cells, a FocusFrame and a DrawnChoices list serve the keyboard and screen readers. The event
 * filter sends arrows, Enter and Escape to them and clears them when the panel hides. Every chosen
 * date passes through withinRange before selectDate.
 */
#include "record_page/DateRow.h"

#include "data/DayModel.h"
#include "data/DayRecord.h"
#include "platform/core/Clock.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DrawnChoices.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"
#include "platform/ui/Twips.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace {
// Dates stay where "yyyy/mm/dd" can write them.
const QDate FirstDate(100, 1, 1);
// Dates outside these bounds are clamped by withinRange before any date is selected.
const QDate LastDate(9999, 12, 31);
} // namespace

DateRow::DateRow(QWidget *page, DayModel &day, Clock &clock, std::function<bool(const QDate &)> selectDate)
    : QObject(page)
    , m_day(day)
    , m_selectDate(std::move(selectDate))
{
    setObjectName(QStringLiteral("dateRow"));
    m_calendar.calendarDate = clock.today();

    dateLabel = new Label(page);
    dateLabel->setObjectName(QStringLiteral("dateLabel"));
    dateLabel->setTransparent(true);
    dateLabel->setFontFace(QStringLiteral("ＭＳ Ｐゴシック"), 12);
    dateLabel->setFontBold(true);
    dateLabel->setForeColor(Colors::Yellow);
    // Ends a pixel before the spinner, and a wider font's date is drawn narrower
    // rather than over the spinner's edge.
    dateLabel->setTwipsGeometry(2760, 720, 1545, 255);
    dateLabel->setShrinkToFit(true);
    dateLabel->setToolTip(QStringLiteral("記録する日付"));

    dateSpin = new SpinBar(page);
    dateSpin->setObjectName(QStringLiteral("dateSpin"));
    // The range is centred on the rest value 0, so the spinner can step either way; -1000 is the
    // top end, so Up gives a negative value.
    dateSpin->setRange(-1000, 1000);
    dateSpin->setValue(0);
    dateSpin->setTwipsGeometry(4320, 720, 285, 255);
    dateSpin->setAccessibleName(QStringLiteral("日付"));
    dateSpin->setAccessibleDescription(QStringLiteral("スペースでプチカレンダー表示"));
    dateSpin->setValueLabel(dateLabel);
    connect(dateSpin, &SpinBar::change, this, &DateRow::onDateStepped);

    calendarButton = new PictureButton(page);
    calendarButton->setObjectName(QStringLiteral("calendarButton"));
    calendarButton->setPicture(QStringLiteral(":/calendar_button.png"));
    calendarButton->setBackColor(Colors::PaleYellow);
    calendarButton->setToolTip(QStringLiteral("プチカレンダー表示"));
    calendarButton->setAccessibleName(QStringLiteral("プチカレンダー"));
    calendarButton->setAccessibleDescription(QStringLiteral("プチカレンダー表示"));
    calendarButton->setTabStop(false);
    calendarButton->setTwipsGeometry(4680, 720, 285, 255);
    connect(calendarButton, &QPushButton::clicked, this, &DateRow::toggleCalendar);

    calendarPanel = new PictureBox(page);
    calendarPanel->setObjectName(QStringLiteral("calendarPanel"));
    calendarPanel->setTwipsGeometry(2640, 960, 2115, 1455);
    calendarPanel->setBackColor(Colors::PaleYellow);
    calendarPanel->setFontFace(QStringLiteral("ＭＳ ゴシック"), 9);
    calendarPanel->setBorder(true);
    calendarPanel->hide();
    connect(calendarPanel, &PictureBox::mouseDown, this, &DateRow::onCalendarPressed);
    calendarPanel->setAccessibleName(QStringLiteral("プチカレンダー"));
    // The filter catches the panel's key presses and its hiding; see eventFilter.
    calendarPanel->installEventFilter(this);
    m_calendar.setSurface(calendarPanel);
    m_keyFrame = new FocusFrame(calendarPanel, Colors::Black);
    // A Table of Cell items gives screen readers one cell per day drawn; drawCalendar fills it.
    m_days = new DrawnChoices(calendarPanel, QAccessible::Table, QAccessible::Cell);

    connect(&m_day, &DayModel::dateChanged, this, &DateRow::showDate);
    // A month's totals need no spin and no calendar.
    connect(&m_day, &DayModel::modeChanged, this, [this](DayModel::Mode mode) {
        const bool entry = mode == DayModel::Mode::Entry;
        // Leaving entry mode closes an open calendar before its button and spinner disappear.
        if (!entry)
            hideCalendar();
        dateSpin->setVisible(entry);
        calendarButton->setVisible(entry);
        // The label switches between the day format and the month format to match the new mode.
        showDate();
    });
}

QDate DateRow::withinRange(const QDate &date)
{
    // Uses QDate's ordering: 10000/01/01 comes back as 9999/12/31.
    return std::clamp(date, FirstDate, LastDate);
}

void DateRow::showDate()
{
    const bool summary = m_day.mode() == DayModel::Mode::MonthSummary;
    // In month summary the label shows only year and month, and the calendar is left alone.
    dateLabel->setCaption(summary ? m_day.date().toString(QStringLiteral("yyyy年MM月"))
                                  : DayRecord::dateLabel(m_day.date()));
    if (summary)
        return;
    m_calendar.calendarDate = m_day.date();
    if (calendarPanel->isVisible())
        drawCalendar();
}

void DateRow::onDateStepped()
{
    const int steps = dateSpin->value();
    // The spin returning to rest is a change too; it moves nothing.
    if (steps == 0)
        return;
    // The number pad closes before the page moves to another date.
    emit padMustClose();
    // Up moves the spinner towards -1000, giving -1, and -(-1) moves the date one day forward;
    // Down gives +1 and moves it one day back.
    m_selectDate(withinRange(m_day.date().addDays(-steps)));
    // The value 0 differs from the current one, so change fires again and this slot returns at the
    // zero check; the reset happens even when selectDate refused.
    dateSpin->setValue(0);
}

void DateRow::drawCalendar()
{
    m_calendar.calendarDate = m_day.date();
    // markDay toggles the highlight, so it runs once, after each drawMonth.
    m_calendar.drawMonth();
    markDay(m_calendar.calendarDate.day());
    // Every day drawn, the grey ones of the months beside too, by its date.
    QList<DrawnChoices::Choice> days;
    // Day numbers run from firstCellDay, which may be 0 or less for the month before, to
    // lastCellDay, which may pass the month's end.
    for (int day = m_calendar.firstCellDay; day <= m_calendar.lastCellDay; ++day)
        days.append({DayRecord::dateLabel(dateOfCell(day)), cellPlace(day)});
    // No cell is marked until frameDay marks one for the keyboard.
    m_days->setMarked(-1);
    m_days->setChoices(days);
}

QRect DateRow::cellPlace(int day) const
{
    // Row 0 is left above the days. For example, with firstWeekday 3 and day 10, k is 11, so the
    // cell sits in column 4 of row 2.
    const int k = m_calendar.firstWeekday + day - 2;
    const double x = (k % 7) * m_calendar.cellWidth + m_calendar.textInsetX;
    const double y = (k / 7 + 1) * m_calendar.cellHeight + m_calendar.textInsetY;
    // Around the highlight box, which covers 0.6 of a cell's width from the text.
    const QRectF cell(x - 0.15 * m_calendar.cellWidth, y - 0.05 * m_calendar.cellHeight,
                      0.9 * m_calendar.cellWidth, m_calendar.cellHeight);
    // A bordered panel draws one pixel in, so the rectangle shifts by the border width.
    const int border = calendarPanel->hasBorder() ? 1 : 0;
    return Twips::toPixels(cell).translated(border, border);
}

// Day 0 is the last day of the month before, because the first of the month plus -1 days is that
// day.
QDate DateRow::dateOfCell(int day) const
{
    // The grey days of the months before and after count from the month shown.
    return QDate(m_calendar.calendarDate.year(), m_calendar.calendarDate.month(), 1).addDays(day - 1);
}

void DateRow::markDay(int day)
{
    m_calendar.toggleHighlight(day);
}

void DateRow::toggleCalendar()
{
    // The calendar is drawn before it is shown, so it opens on the current month.
    emit calendarToggling();
    drawCalendar();
    emit padMustClose();
    // Flips the panel's visibility: an open panel closes and a closed one opens.
    calendarPanel->setVisible(calendarPanel->isHidden());
    // The spinner keeps the keyboard even after a mouse opening; openCalendarByKey moves the focus
    // to the panel afterwards.
    dateSpin->setFocus();
}

void DateRow::hideCalendar()
{
    calendarPanel->hide();
}

void DateRow::openCalendarByKey()
{
    // A calendar the mouse opened only takes the keyboard.
    if (calendarPanel->isHidden())
        toggleCalendar();
    // The keyboard frame starts on the selected day.
    frameDay(m_calendar.calendarDate.day());
    calendarPanel->setFocus();
}

bool DateRow::openCalendarFor(const QWidget *focus)
{
    if (focus != dateSpin)
        return false;
    openCalendarByKey();
    return true;
}

bool DateRow::holdsFocusInDropDown(const QWidget *focus) const
{
    return focus && focus == calendarPanel;
}

void DateRow::raiseCalendar()
{
    calendarPanel->raise();
}

void DateRow::focusDate()
{
    dateSpin->setFocus();
}

void DateRow::frameDay(int day)
{
    // A day beyond the cells drawn is held at the first or last cell, so Left on the first cell
    // stays put.
    m_keyDay = std::clamp(day, int(m_calendar.firstCellDay), int(m_calendar.lastCellDay));
    m_keyFrame->surround(cellPlace(m_keyDay));
    // DrawnChoices counts from 0 at firstCellDay, matching the list drawCalendar built.
    m_days->setMarked(m_keyDay - m_calendar.firstCellDay);
}

QDate DateRow::framedDate() const
{
    return dateOfCell(m_keyDay);
}

bool DateRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == calendarPanel) {
        // Keys that onCalendarKey handles are consumed; the panel still gets the others.
        if (event->type() == QEvent::KeyPress && onCalendarKey(static_cast<QKeyEvent *>(event)->key()))
            return true;
        // Any hide, whether by Enter, Esc, a click or a mode change, removes the key frame and the
        // mark.
        if (event->type() == QEvent::Hide) {
            m_keyFrame->hide();
            m_days->setMarked(-1);
            // The keys go back to the spin the calendar belongs to, not on along the chain.
            if (calendarPanel->hasFocus())
                dateSpin->setFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool DateRow::onCalendarKey(int key)
{
    switch (key) {
    case Qt::Key_Left: frameDay(m_keyDay - 1); return true;
    case Qt::Key_Right: frameDay(m_keyDay + 1); return true;
    // Up and Down keep the weekday: at the first or last week drawn they stay.
    case Qt::Key_Up:
        // With firstCellDay -2, Up from day 3 would land on -4, so it is ignored.
        if (m_keyDay - 7 >= m_calendar.firstCellDay)
            frameDay(m_keyDay - 7);
        return true;
    case Qt::Key_Down:
        if (m_keyDay + 7 <= m_calendar.lastCellDay)
            frameDay(m_keyDay + 7);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QDate framed = framedDate();
        // The panel is hidden before selecting, so showDate does not redraw it for the new date.
        calendarPanel->hide();
        // If selectDate refuses, the calendar stays closed and the date does not change.
        m_selectDate(withinRange(framed));
        return true;
    }
    case Qt::Key_Escape: calendarPanel->hide(); return true;
    default: return false;
    }
}

void DateRow::onCalendarPressed(QPointF at)
{
    // A day number outside the drawn range selects nothing; the panel closes either way.
    const int d = m_calendar.dayAt(at.x(), at.y());
    // The grey days of the months before and after are chosen too.
    if (d >= m_calendar.firstCellDay && d <= m_calendar.lastCellDay) {
        const QDate first(m_calendar.calendarDate.year(), m_calendar.calendarDate.month(), 1);
        // Counts that could not be saved stay with their day: no other day is chosen.
        m_selectDate(withinRange(first.addDays(d - 1)));
    }
    calendarPanel->hide();
}

void DateRow::setControlsEnabled(bool enabled)
{
    // The label is left enabled, since it only shows the date.
    for (QWidget *control : std::initializer_list<QWidget *>{dateSpin, calendarButton, calendarPanel})
        control->setEnabled(enabled);
}
