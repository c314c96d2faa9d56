#pragma once

#include "platform/ui/Label.h"

// A month or year link beside the overview's title: a label that a screen reader
// reads as a link, underlined while hovered.
class PeriodLink : public Label
{
    Q_OBJECT

public:
    explicit PeriodLink(QWidget *parent = nullptr);
};
