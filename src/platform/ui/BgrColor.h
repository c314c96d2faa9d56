#pragma once

#include <QColor>
#include <QtGlobal>

// Colours written &H00BBGGRR: red in the low byte. A number with the high bit
// set names a system colour (&H80000008 is the window-text colour).
class BgrColor
{
public:
    static constexpr quint32 Black = 0x00000000;
    static constexpr quint32 White = 0x00FFFFFF;
    static constexpr quint32 WindowText = 0x80000008;
    static constexpr quint32 WindowBackground = 0x80000005;
    static constexpr quint32 ButtonFace = 0x8000000F;
    static constexpr quint32 ButtonText = 0x80000012;

    static QColor toQColor(quint32 bgr);
    static quint32 fromQColor(const QColor &color);
};
