#include "platform/ui/Label.h"

#include "platform/ui/InputCodes.h"

#include <QMouseEvent>

Label::Label(QWidget *parent)
    : QLabel(parent)
    , Control(this)
{
    // A caption is shown as written, never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    emit change();
}

void Label::setBackColor(quint32 bgr)
{
    Control::setBackColor(bgr);
    setTransparent(false);
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void Label::setBorder(bool single)
{
    setFrameShape(single ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event);
    emit mouseDown(InputCodes::button(event->button()), InputCodes::shift(event->modifiers()),
                   at.x(), at.y());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event);
    emit mouseUp(InputCodes::button(event->button()), InputCodes::shift(event->modifiers()),
                 at.x(), at.y());
    // A press dragged off the label is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event);
    emit mouseMove(InputCodes::buttons(event->buttons()), InputCodes::shift(event->modifiers()),
                   at.x(), at.y());
}
