#pragma once

#include "data/Counter.h"

#include <QObject>
#include <QRect>

class DrawnChoices;
class FocusFrame;
class PictureBox;

// The number pad with the keyboard in it: the arrows move a frame over the numbers,
// Enter chooses the number framed, Esc closes. A screen reader reads the framed number.
class PadKeys : public QObject
{
    Q_OBJECT

public:
    explicit PadKeys(PictureBox *pad);

    // The numbers of the counter's pad, offered to a screen reader as it is drawn.
    void offer(Counter target);
    // The frame on `number`, or the nearest the counter's pad holds.
    void frame(Counter target, int number);

signals:
    void chosen(int number);
    void cancelled();
    // The pad went while the keys were in it: they go back to the pad's counter.
    void hiddenWithFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onKey(int key);
    QRect cellOf(Counter target, int number) const;

    PictureBox *m_pad;
    FocusFrame *m_frame;
    DrawnChoices *m_choices;
    Counter m_target = Counter::Books;
    int m_number = 0;
};
