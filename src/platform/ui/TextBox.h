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

    // Locked keeps the text selectable but not editable.
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

signals:
    void change();
    void gotFocus();
    void lostFocus();
    // Connect directly. A handler sets keyAscii to 0 to swallow the character or to
    // another code to type that instead.
    void keyPress(int &keyAscii);
    // Windows key codes; a handler sets keyCode to 0 to stop the key here.
    void keyDown(int &keyCode, int shift);
    void keyUp(int &keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
