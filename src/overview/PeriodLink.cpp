/*
 * Builds a PeriodLink as a plain Label on the given parent.
 */
#include "overview/PeriodLink.h"

PeriodLink::PeriodLink(QWidget *parent)
    : Label(parent)
{
}
