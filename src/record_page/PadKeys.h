#pragma once

#include "data/Counter.h"

#include <QObject>

class FocusFrame;
class PictureBox;

// The number pad with the keyboard in it: the arrows move a frame over the numbers,
// Enter chooses the number framed, Esc closes. A screen reader reads the framed number.
class PadKeys : public QObject
{
    Q_OBJECT

public:
    explicit PadKeys(PictureBox *pad);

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

    PictureBox *m_pad;
    FocusFrame *m_frame;
    Counter m_target = Counter::Books;
    int m_number = 0;
};
