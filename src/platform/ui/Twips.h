#pragma once

#include <QRect>
#include <QRectF>

// Twips (1/1440 inch) to pixels and back. The factor is read once from the
// primary screen's logical DPI: 15 twips to a pixel at 96 DPI.
class Twips
{
public:
    static double perPixel();

    static int toPixels(double twips) { return toPixels(twips, perPixel()); }
    static int toPixels(double twips, double perPixel);
    static double fromPixels(double pixels) { return fromPixels(pixels, perPixel()); }
    static double fromPixels(double pixels, double perPixel) { return pixels * perPixel; }

    // Each of left, top, width and height rounded on its own, as the form designer does.
    static QRect toPixels(const QRectF &twips);
    static QRectF fromPixels(const QRect &pixels);
};
