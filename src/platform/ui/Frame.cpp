/*
 * A self-filling panel whose border is a single box or none.
 */
#include "platform/ui/Frame.h"

Frame::Frame(QWidget *parent)
    : QFrame(parent)
    , Control(this)
{
    setAutoFillBackground(true);
}

void Frame::setBorder(bool single)
{
    setFrameShape(single ? QFrame::Box : QFrame::NoFrame);
}
