#pragma once

#include "platform/ui/Control.h"

#include <QComboBox>

// A drop-down list. Unlike a plain QComboBox it selects nothing (list index −1)
// until told to, also after entries are added.
class ComboBox : public QComboBox, public Control
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }
    QString text() const { return currentText(); }

signals:
    // The list index changed, by the user or by code.
    void click();
    // The typed text changed (editable combo boxes only).
    void change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
