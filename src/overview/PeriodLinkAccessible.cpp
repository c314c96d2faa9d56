/*
 * Presents a Label to accessibility tools as a button when it is a link, or as static text
 * otherwise, chosen once at construction. The name read aloud is the label's caption. A link lists
 * its press action ahead of the base actions, and pressing a visible link emits the label's
 * mouseUp with an empty point.
 */
#include "overview/PeriodLinkAccessible.h"

#include "platform/ui/Label.h"

PeriodLinkAccessible::PeriodLinkAccessible(Label *label, bool isLink)
    : QAccessibleWidget(label, isLink ? QAccessible::Button : QAccessible::StaticText)
    , m_isLink(isLink)
{
}

Label *PeriodLinkAccessible::label() const
{
    return static_cast<Label *>(widget());
}

QString PeriodLinkAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return label()->caption();
    return QAccessibleWidget::text(type);
}

QStringList PeriodLinkAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (m_isLink)
        names.prepend(pressAction());
    return names;
}

void PeriodLinkAccessible::doAction(const QString &actionName)
{
    // The page moves on the link's mouse-up, whichever button: so does the press.
    if (m_isLink && actionName == pressAction() && label()->isVisible())
        emit label()->mouseUp(QPointF());
    else
        QAccessibleWidget::doAction(actionName);
}
