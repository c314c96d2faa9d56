/*
 * Today's date and random numbers, behind an interface to implement.
 */
#pragma once

#include <QDate>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // A number in [0, 1).
    virtual double random() = 0;
};
