#include "platform/ui/TextBox.h"

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , Control(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit change(); });
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}
