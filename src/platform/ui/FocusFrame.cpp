#include "platform/ui/FocusFrame.h"

#include <QPainter>

FocusFrame::FocusFrame(QWidget *parent, const QColor &color)
    : QWidget(parent)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::surround(QWidget *sibling)
{
    surround(sibling->geometry().adjusted(-2, -2, 2, 2));
}

void FocusFrame::surround(const QRect &place)
{
    // Where it was made in the stacking: a panel opened over the place covers it.
    setGeometry(place);
    show();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
