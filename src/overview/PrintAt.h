/*
 * Moves the surface's current point to x, y and prints the text there.
 */
#pragma once

#include "platform/core/Surface.h"

inline void printAt(Surface &surface, double x, double y, const QString &text)
{
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}
