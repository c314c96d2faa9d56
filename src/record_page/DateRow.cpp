#include "record_page/DateRow.h"

#include "data/NotebookState.h"
#include "platform/core/Clock.h"
#include "platform/core/Colors.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"

#include <QWidget>
#include <algorithm>

namespace {
// Dates stay where "yyyy/mm/dd" can write them.
const QDate FirstDate(100, 1, 1);
const QDate LastDate(9999, 12, 31);
} // namespace

DateRow::DateRow(QWidget *page, NotebookState &state, Clock &clock,
                 std::function<bool()> commitChangedDay)
    : QObject(page)
    , m_state(state)
    , m_clock(clock)
    , m_commitChangedDay(std::move(commitChangedDay))
{
    setObjectName(QStringLiteral("dateRow"));

    dateLabel = new Label(page);
    dateLabel->setObjectName(QStringLiteral("dateLabel"));
    dateLabel->setTransparent(true);
    dateLabel->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    dateLabel->setFontSize(12);
    dateLabel->setFontBold(true);
    dateLabel->setForeColor(Colors::Yellow);
    dateLabel->setTwipsGeometry(2760, 720, 1575, 255);
    dateLabel->setToolTip(QStringLiteral("記録する日付"));
    connect(dateLabel, &Label::change, this, &DateRow::dateChanged);

    dateSpin = new SpinBar(page);
    dateSpin->setObjectName(QStringLiteral("dateSpin"));
    dateSpin->setRange(-1000, 1000);
    dateSpin->setValue(0);
    dateSpin->setTwipsGeometry(4320, 720, 285, 255);
    connect(dateSpin, &SpinBar::change, this, &DateRow::onDateStepped);

    calendarButton = new PictureButton(page);
    calendarButton->setObjectName(QStringLiteral("calendarButton"));
    calendarButton->setPicture(QStringLiteral(":/calendar_button.png"));
    calendarButton->setBackColor(Colors::PaleYellow);
    calendarButton->setToolTip(QStringLiteral("プチカレンダー表示"));
    calendarButton->setTabStop(false);
    calendarButton->setTwipsGeometry(4680, 720, 285, 255);
    connect(calendarButton, &QPushButton::clicked, this, &DateRow::toggleCalendar);

    calendarPanel = new PictureBox(page);
    calendarPanel->setObjectName(QStringLiteral("calendarPanel"));
    calendarPanel->setTwipsGeometry(2640, 960, 2115, 1455);
    calendarPanel->setBackColor(Colors::PaleYellow);
    calendarPanel->setFontName(QStringLiteral("ＭＳ ゴシック"));
    calendarPanel->setFontSize(9);
    calendarPanel->setBorder(true);
    calendarPanel->hide();
    connect(calendarPanel, &PictureBox::mouseDown, this,
            [this](int, int, double x, double y) { onCalendarPressed(QPointF(x, y)); });
    m_calendar.setSurface(calendarPanel);
}

QDate DateRow::selectedDate() const
{
    const QString text = dateLabel->caption().trimmed();
    const QDate date(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    return date.isValid() ? date : m_clock.today();
}

void DateRow::setSelectedDate(const QDate &date)
{
    dateLabel->setCaption(std::clamp(date, FirstDate, LastDate).toString(QStringLiteral("yyyy/MM/dd")));
}

void DateRow::onDateStepped()
{
    const int steps = dateSpin->value();
    // The spin returning to rest is a change too; it moves nothing.
    if (steps == 0)
        return;
    emit padMustClose();
    if (!m_commitChangedDay()) {
        dateSpin->setValue(0);
        return;
    }
    setSelectedDate(selectedDate().addDays(-steps));
    dateSpin->setValue(0);
    m_state.dayChanged = false;
    m_calendar.calendarDate = selectedDate();
    if (calendarPanel->isVisible())
        drawCalendar();
}

void DateRow::drawCalendar()
{
    if (m_calendar.keepDateOnNextDraw)
        m_calendar.keepDateOnNextDraw = false;
    else
        m_calendar.calendarDate = selectedDate();
    m_calendar.drawMonth();
    markDay(m_calendar.calendarDate.day());
}

void DateRow::markDay(int day)
{
    setSelectedDate(m_calendar.calendarDate);
    m_calendar.toggleHighlight(day);
}

void DateRow::toggleCalendar()
{
    emit calendarToggling();
    drawCalendar();
    emit padMustClose();
    calendarPanel->setVisible(calendarPanel->isHidden());
    dateSpin->setFocus();
}

void DateRow::hideCalendar()
{
    calendarPanel->hide();
}

void DateRow::onCalendarPressed(QPointF at)
{
    // Counts that could not be saved stay with their day: no other day is chosen.
    if (m_commitChangedDay())
        selectDayAt(at);
    calendarPanel->hide();
}

void DateRow::selectDayAt(QPointF at)
{
    const int d = m_calendar.dayAt(at.x(), at.y());
    if (d < m_calendar.firstCellDay || d > m_calendar.lastCellDay)
        return;
    markDay(m_calendar.calendarDate.day());
    const QDate first(m_calendar.calendarDate.year(), m_calendar.calendarDate.month(), 1);
    m_calendar.calendarDate = first.addDays(d - 1);
    if (d < 1 || d > m_calendar.monthLength) {
        m_calendar.keepDateOnNextDraw = true;
        drawCalendar();
    } else {
        markDay(d);
    }
}

void DateRow::setEntryControlsVisible(bool visible)
{
    dateSpin->setVisible(visible);
    calendarButton->setVisible(visible);
}
