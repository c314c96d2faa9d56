#pragma once

#include "platform/ui/Label.h"

// An entry of a navigation bar: a transparent caption that turns bold and yellow
// under the mouse.
class NavLabel : public Label
{
    Q_OBJECT

public:
    explicit NavLabel(const QString &caption, QWidget *parent = nullptr);

    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return fontBold(); }
};
