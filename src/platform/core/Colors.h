#pragma once

#include <QtGlobal>

// The colours the windows and drawings share, as &H00BBGGRR numbers.
namespace Colors {

constexpr quint32 Black = 0x00000000;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Red = 0x000000FF;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 Green = 0x0000FF00;
constexpr quint32 DarkGreen = 0x00008000;
constexpr quint32 Orange = 0x000080FF;
constexpr quint32 Purple = 0x00C000C0;
constexpr quint32 Silver = 0x00C0C0C0;
constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 PaleYellow = 0x00C0FFFF;
constexpr quint32 Navy = 0x00800000;
// The navigation bars' labels when not under the mouse.
constexpr quint32 NavNormal = 0x00FFC0C0;

} // namespace Colors
