#pragma once

#include "platform/ui/Control.h"

#include <QListWidget>

// A list of texts with one selected entry or none (list index −1).
class ListBox : public QListWidget, public Control
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    using QListWidget::addItem;
    // Inserts at index; beyond the end appends.
    void addItem(const QString &text, int index);
    int listCount() const { return count(); }
    // The text of entry index, empty outside the list.
    QString list(int index) const;

    int listIndex() const { return currentRow(); }
    // −1 selects nothing.
    void setListIndex(int index);
    // The selected entry's text, empty when none is selected.
    QString text() const { return list(listIndex()); }

signals:
    // The list index changed, by the user or by code.
    void click();
    void mouseDown(QPointF twips);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
