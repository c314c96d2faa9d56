#pragma once

#include "platform/ui/Control.h"

#include <QLineEdit>

// A one-line text field. change follows every change of the text, typed or set;
// setting the text it already holds is no change.
class TextBox : public QLineEdit, public Control
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

signals:
    void change();
};
