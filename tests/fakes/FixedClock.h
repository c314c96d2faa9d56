/*
 * Gives tests a date and random value they set, instead of real ones.
 */
#pragma once

#include "platform/core/Clock.h"

class FixedClock : public Clock
{
public:
    QDate day{2000, 11, 6};
    double next = 0.5;

    QDate today() const override { return day; }
    double random() override { return next; }
};
