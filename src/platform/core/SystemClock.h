/*
 * A Clock that reads the system's date and Qt's global random generator.
 */
#pragma once

#include "platform/core/Clock.h"

class SystemClock : public Clock
{
public:
    QDate today() const override;
    double random() override;
};
