#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

#include <QPointer>
#include <QWidget>

class QScrollBar;

// A vertical scroll bar used as a spinner. Min is the value at the top end and
// Max the value at the bottom end, so the top may be the larger one (29 … 0 for a
// counter). With the focus: Up and Left step towards the top, Down and Right
// towards the bottom, Page Up and Page Down by the large step, Home to the top
// end, End to the bottom end; values stop at the ends.
class SpinBar : public QWidget, public Control
{
    Q_OBJECT

public:
    explicit SpinBar(QWidget *parent = nullptr);

    void setRange(int min, int max);

    // Clamped to the range; a value equal to the current one emits no change.
    void setValue(int value);
    int value() const;
    // One step as Up takes it (towards the top end), or with -1 as Down does.
    void stepTowardsTop(int steps);
    int topValue() const { return m_min; }
    int bottomValue() const { return m_max; }

    // The label that shows the spinner's value to the eye: a screen reader reads the
    // value from it and finds the spinner at its place.
    void setValueLabel(Label *label);
    Label *valueLabel() const { return m_valueLabel; }

signals:
    void change();
    void gotFocus();
    void lostFocus();
    // Enter, swallowed here: it moves the focus along a chain of spinners.
    void returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Qt's bar runs from its minimum at the top; a top end larger than the bottom
    // end is negated into that order.
    int sign() const { return m_min <= m_max ? 1 : -1; }
    // Keeps the value, clamped into the new range.
    void applyRange(int before);
    bool handleNavigation(QKeyEvent *event);
    // A press on an arrow repeats until released: a message box that opens during
    // a step blocks the window and ends the press, so one click is one step.
    void stopMouseRepeat();

    QScrollBar *m_bar;
    QPointer<QWidget> m_watchedWindow;
    QPointer<Label> m_valueLabel;
    int m_min = 0;
    int m_max = 32767;
};
