/*
 * Gives the drawn number pad keyboard and screen-reader access. An event filter on the pad sends
 * key presses to onKey, which moves the focus frame through frame(). frame re-offers the choice
 * list when the counter changes, clamps the number, draws the frame and marks the choice. Both the
 * frame and the choices take their rectangles from cellOf.
 */
#include "record_page/PadKeys.h"

#include "platform/ui/Colors.h"
#include "platform/ui/DrawnChoices.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Twips.h"
#include "record_page/NumberPad.h"

#include <QKeyEvent>

#include <algorithm>

PadKeys::PadKeys(PictureBox *pad)
    : QObject(pad)
    , m_pad(pad)
    , m_frame(new FocusFrame(pad, Colors::Black))
    , m_choices(new DrawnChoices(pad, QAccessible::Grouping, QAccessible::Button))
{
    pad->installEventFilter(this);
}

QRect PadKeys::cellOf(Counter target, int number) const
{
    const double rowStep = target == Counter::Minutes ? 215 : 200;
    const int column = number % 10;
    const int row = number / 10;
    // A cell is inset 5 twips at the sides but is 10 twips taller than the row step. For Minutes,
    // 23 gives column 3, row 2: x 845, y 435, 270 wide and 225 high.
    const QRectF cell(column * NumberPad::CellWidth + 5, row * rowStep + 5, NumberPad::CellWidth - 10, rowStep + 10);
    const int border = m_pad->hasBorder() ? 1 : 0;
    return Twips::toPixels(cell).translated(border, border);
}

void PadKeys::offer(Counter target)
{
    QList<DrawnChoices::Choice> numbers;
    for (int number = 0; number <= upperLimitOf(target); ++number)
        numbers.append({QString::number(number), cellOf(target, number)});
    // The old mark is cleared before the list is replaced.
    m_choices->setMarked(-1);
    m_choices->setChoices(numbers);
}

void PadKeys::frame(Counter target, int number)
{
    if (target != m_target || m_choices->choices().isEmpty())
        offer(target);
    m_target = target;
    // Left from 0 and Right from the last number stay put. Left from 10 goes to 9, the end of the
    // row above.
    m_number = std::clamp(number, 0, int(upperLimitOf(target)));
    m_frame->surround(cellOf(target, m_number));
    m_choices->setMarked(m_number);
}

bool PadKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pad) {
        if (event->type() == QEvent::KeyPress && onKey(static_cast<QKeyEvent *>(event)->key()))
            return true;
        if (event->type() == QEvent::Hide) {
            m_frame->hide();
            if (m_pad->hasFocus())
                emit hiddenWithFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PadKeys::onKey(int key)
{
    switch (key) {
    case Qt::Key_Left: frame(m_target, m_number - 1); return true;
    case Qt::Key_Right: frame(m_target, m_number + 1); return true;
    // Up and Down keep the column: at the first or last row they stay.
    case Qt::Key_Up:
        if (m_number >= 10)
            frame(m_target, m_number - 10);
        // Up and Down are reported as handled even when they do not move.
        return true;
    case Qt::Key_Down:
        if (m_number + 10 <= upperLimitOf(m_target))
            frame(m_target, m_number + 10);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit chosen(m_number); return true;
    case Qt::Key_Escape: emit cancelled(); return true;
    default: return false;
    }
}
