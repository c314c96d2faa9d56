#include "platform/ui/ComboBox.h"

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
    , Control(this)
{
    // With a placeholder Qt leaves the index at −1 when the first entry arrives.
    setPlaceholderText(QStringLiteral(" "));
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit click(); });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (isEditable())
            emit change();
    });
}

void ComboBox::setItem(int index, const QString &text)
{
    if (index >= 0 && index < count())
        setItemText(index, text);
    else if (index == count())
        addItem(text);
}
