#pragma once

#include <QtGlobal>

// The overview's colours as &H00BBGGRR numbers.
namespace DrawingColor {
constexpr quint32 Black = 0x00000000;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 LightYellow = 0x00C0FFFF;
constexpr quint32 Red = 0x000000FF;
constexpr quint32 Orange = 0x000080FF;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 Green = 0x0000FF00;
constexpr quint32 Purple = 0x00C000C0;
} // namespace DrawingColor
