#include "record_page/DayCover.h"

#include "page_parts/NavigationBar.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/SpinBar.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "record_page/RecordPage.h"

#include <QApplication>
#include <QEvent>

DayCover::DayCover(RecordPage *page)
    : QObject(page)
    , m_page(page)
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
    DateRow *dateRow = m_page->dateRow;
    const bool wasCovered = !dateRow->dateSpin->isEnabled();
    if (wasCovered == covered)
        return;
    // Disabled, they take neither the focus nor a key while the settings lie over them.
    dateRow->setControlsEnabled(!covered);
    m_page->dayEntry->setControlsEnabled(!covered);
    // Nor may a screen reader press a command the settings cover.
    for (NavLabel *label : m_page->navigationBar->navLabels)
        if (label)
            label->setEnabled(!covered);
    if (!covered && !m_page->inSummary() && !QApplication::focusWidget())
        dateRow->dateSpin->setFocus();
}
