#include "platform/ui/ComboBox.h"

#include "platform/ui/Accessibility.h"

#include <QKeyEvent>

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
    , Control(this)
{
    // With a placeholder Qt leaves the index at −1 when the first entry arrives.
    setPlaceholderText(QStringLiteral(" "));
    Accessibility::install();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit click(); });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (isEditable())
            emit change();
    });
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    // F4 is a command of the window that holds the box; Alt+Down still opens the list.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}
