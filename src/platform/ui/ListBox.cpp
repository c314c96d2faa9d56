#include "platform/ui/ListBox.h"

#include "platform/ui/Accessibility.h"

#include <QAccessible>
#include <QMouseEvent>

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
    , Control(this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    Accessibility::install();
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // The entry the keys are on, heard as it is reached.
        if (hasFocus() && QAccessible::isActive()) {
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
            if (QAccessibleInterface *entry = list ? list->child(row) : nullptr) {
                QAccessibleEvent focus(entry, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
        emit click();
    });
}

void ListBox::addItem(const QString &text, int index)
{
    if (index < 0 || index > count())
        index = count();
    insertItem(index, text);
}

QString ListBox::list(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->text() : QString();
}

void ListBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        // A current row of −1 alone would leave the old entry painted as selected.
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // Before the press selects, as the handlers expect the down before the click.
    const QPointF at = twipsAt(event->position());
    emit mouseDown(at);
    QListWidget::mousePressEvent(event);
}
