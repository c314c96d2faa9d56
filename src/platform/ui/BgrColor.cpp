/*
 * Converts between the &H00BBGGRR colour numbers and QColor. A number with the high bit set is
 * read as a system-colour index into the application palette; any other is unpacked byte by byte.
 * fromQColor always packs plain RGB, so it never gives a system colour.
 */
#include "platform/ui/BgrColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr quint32 systemColorFlag = 0x80000000;

QColor systemColor(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlight text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    default:
        return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor BgrColor::toQColor(quint32 bgr)
{
    // 0x80000008 masks to index 8 and gives the palette's Text colour; an index not listed falls
    // back to WindowText.
    if (bgr & systemColorFlag)
        return systemColor(bgr & 0xFF);
    // 0x000080FF gives red 255, green 128, blue 0; the top byte is ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 BgrColor::fromQColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
