#pragma once

#include "platform/ui/Colors.h"
#include "platform/ui/PictureBox.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

// A panel as the record page has them: placed, hidden, drawn before it is shown.
inline std::unique_ptr<PictureBox> makePanel(double width, double height, const QColor &back = Colors::PaleYellow,
                                             bool border = true)
{
    auto panel = std::make_unique<PictureBox>();
    panel->setBorder(border);
    panel->setTwipsGeometry(0, 0, width, height);
    panel->setBackColor(back);
    return panel;
}

// The drawings the pixel tests try, by name, each between (300, 300) and (900, 900)
// twips but the lines, which run along y = 300 from x = 0 to 900.
inline void drawNamed(PictureBox &panel, const QString &operation, const QColor &color)
{
    if (operation == u"line") {
        panel.drawLine(0, 300, 900, 300, color);
    } else if (operation == u"wide line") {
        panel.setDrawWidth(3);
        panel.drawLine(0, 300, 900, 300, color);
    } else if (operation == u"box") {
        panel.drawBox(300, 300, 900, 900, color);
    } else if (operation == u"fill") {
        panel.fillBox(900, 900, 300, 300, color);
    } else {
        panel.fillBoxRelative(300, 300, 600, 600, color);
    }
}

// The rightmost column holding a pixel other than the background; -1 when none.
inline int rightmostInk(const QImage &image, QColor background)
{
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                right = qMax(right, x);
    return right;
}
