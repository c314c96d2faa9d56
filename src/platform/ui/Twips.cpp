/*
 * Converts between twips and pixels with one factor, read once per process; rectangles convert
 * each of their four parts separately.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double defaultPerPixel = 15.0; // 96 DPI

double readPerPixel()
{
    // If the application object is not a QGuiApplication, there is no screen to ask, and the 96
    // DPI default applies.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
    // At 120 DPI this gives 1440 / 120 = 12 twips per pixel; a DPI of zero falls back to 15.
    return dpi > 0.0 ? twipsPerInch / dpi : defaultPerPixel;
}

} // namespace

double Twips::perPixel()
{
    // Read once: a form laid out at one factor must not be measured at another.
    static const double factor = readPerPixel();
    return factor;
}

int Twips::toPixels(double twips, double perPixel)
{
    // Rounds to the nearest pixel: 100 twips at 15 per pixel is 6.67, so it becomes 7.
    return qRound(twips / perPixel);
}

QRect Twips::toPixels(const QRectF &twips)
{
    return QRect(toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()),
                 toPixels(twips.height()));
}

QRectF Twips::fromPixels(const QRect &pixels)
{
    return QRectF(fromPixels(pixels.left()), fromPixels(pixels.top()), fromPixels(pixels.width()),
                  fromPixels(pixels.height()));
}
