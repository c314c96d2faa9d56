#include "platform/ui/TextBox.h"

#include "platform/ui/InputCodes.h"

#include <QKeyEvent>

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , Control(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit change(); });
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    int keyCode = InputCodes::keyCode(event->key());
    if (keyCode != 0) {
        emit keyDown(keyCode, InputCodes::shift(event->modifiers()));
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    const int typed = InputCodes::keyAscii(event);
    if (typed == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int keyAscii = typed;
    emit keyPress(keyAscii);
    if (keyAscii == 0) {
        event->accept();
        return;
    }
    if (keyAscii == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), Qt::Key_unknown, event->modifiers(),
                       QString(QChar(keyAscii)));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextBox::keyReleaseEvent(QKeyEvent *event)
{
    int keyCode = InputCodes::keyCode(event->key());
    if (keyCode != 0 && !event->isAutoRepeat()) {
        emit keyUp(keyCode, InputCodes::shift(event->modifiers()));
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyReleaseEvent(event);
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
