/*
 * Today's local date, and random numbers in [0, 1) from Qt's global generator.
 */
#include "platform/core/SystemClock.h"

#include <QRandomGenerator>

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

double SystemClock::random()
{
    return QRandomGenerator::global()->generateDouble();
}
