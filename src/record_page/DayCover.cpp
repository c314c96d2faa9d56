#include "record_page/DayCover.h"

#include "data/DayModel.h"
#include "page_parts/NavigationBar.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/SpinBar.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"

#include <QApplication>
#include <QEvent>

DayCover::DayCover(QWidget *page, DayModel &day, DateRow &dateRow, DayEntry &dayEntry, NavigationBar &bar)
    : QObject(page)
    , m_day(day)
    , m_dateRow(dateRow)
    , m_dayEntry(dayEntry)
    , m_bar(bar)
{
    setObjectName(QStringLiteral("dayCover"));
}

void DayCover::follow(QWidget *panel)
{
    panel->installEventFilter(this);
}

bool DayCover::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        cover(!static_cast<QWidget *>(watched)->isHidden());
    return QObject::eventFilter(watched, event);
}

void DayCover::cover(bool covered)
{
    if (m_covered == covered)
        return;
    m_covered = covered;
    // Disabled, they take neither the focus nor a key while the settings lie over them.
    m_dateRow.setControlsEnabled(!covered);
    m_dayEntry.setControlsEnabled(!covered);
    // Nor may a screen reader press a command the settings cover.
    for (NavLabel *label : m_bar.navLabels)
        if (label)
            label->setEnabled(!covered);
    if (!covered && m_day.mode() == DayModel::Mode::Entry && !QApplication::focusWidget())
        m_dateRow.dateSpin->setFocus();
}
