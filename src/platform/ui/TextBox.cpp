/*
 * Forwards every textChanged of the line edit as the change signal.
 */
#include "platform/ui/TextBox.h"

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , Control(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit change(); });
}
