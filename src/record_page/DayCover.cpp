#include "record_page/DayCover.h"

#include "data/DayModel.h"
#include "page_parts/NavigationBar.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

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
    m_panel = panel;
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
    // Hidden under the settings, as they are to the eye: a screen reader takes what
    // shows for what is there. Only those hidden here are shown again.
    if (covered && m_panel) {
        for (QWidget *part : m_panel->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (part != m_panel && !part->isHidden() && !part->isWindow()) {
                m_hidden.append(part);
                part->hide();
            }
    } else {
        for (const QPointer<QWidget> &part : std::exchange(m_hidden, {}))
            if (part)
                part->show();
    }
    // Disabled, they take neither the focus nor a key while the settings lie over them.
    m_dateRow.setControlsEnabled(!covered);
    m_dayEntry.setControlsEnabled(!covered);
    // Nor may a screen reader press a command the settings cover.
    m_bar.setEntriesEnabled(!covered);
    if (!covered && m_day.mode() == DayModel::Mode::Entry && !QApplication::focusWidget())
        m_dateRow.focusDate();
}
