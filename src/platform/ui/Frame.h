#pragma once

#include "platform/ui/Control.h"

#include <QFrame>

// A panel that holds other controls; with a back colour it covers what lies
// behind it (raise() it above its siblings when it is to cover a form).
class Frame : public QFrame, public Control
{
    Q_OBJECT

public:
    explicit Frame(QWidget *parent = nullptr);

    void setBorder(bool single);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
};
