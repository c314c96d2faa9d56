#pragma once

#include "platform/ui/Colors.h"
#include "platform/ui/PictureBox.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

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

// Drawings of every kind of call, by name, for comparing what the screen shows
// with what the panel's image holds.
inline QStringList sceneNames()
{
    return {QStringLiteral("since a clear"), QStringLiteral("over a drawing the image took in"),
            QStringLiteral("cleared, nothing drawn"), QStringLiteral("two-line text"),
            QStringLiteral("slanting line past the edge")};
}

inline void drawScene(PictureBox &panel, const QString &scene)
{
    panel.clear();
    if (scene == u"cleared, nothing drawn")
        return;
    const auto list = [&panel] {
        panel.setFontName(QStringLiteral("ＭＳ Ｐ明朝"));
        panel.setFontSize(9);
        panel.setFontBold(true);
        panel.fillBoxRelative(0, 255, 1800, 230, Colors::White);
        // Past the panel's edges, as the list's bands reach.
        panel.fillBox(1800, 1200, 3000, 2200, Colors::Green);
        panel.drawBox(0, 255, 1800, 715, Colors::Black);
        panel.drawLine(900, 100, 900, 1400, Colors::Black);
        panel.setForeColor(Colors::Red);
        panel.printAt(200, 280, QStringLiteral("11/30"));
        panel.setFontBold(false);
        panel.setFontSize(12);
        panel.setForeColor(Colors::Blue);
        panel.printAt(950, 500, QStringLiteral("奉 仕 時 間"));
        panel.setDrawWidth(3);
        panel.drawLine(100, 1200, 2000, 1200, Colors::Green);
        panel.setDrawWidth(1);
        // Not-xor over text and rules, as the calendar marks a day.
        panel.setDrawMode(Surface::DrawMode::NotXor);
        panel.fillBoxRelative(150, 250, 600, 300, Colors::Silver);
        panel.drawBox(850, 450, 1700, 800, Colors::Black);
        panel.setDrawMode(Surface::DrawMode::Copy);
    };
    list();
    if (scene == u"over a drawing the image took in") {
        panel.image();
        panel.setDrawMode(Surface::DrawMode::NotXor);
        panel.fillBoxRelative(150, 250, 600, 300, Colors::Silver);
        panel.setDrawMode(Surface::DrawMode::Copy);
        panel.setForeColor(Colors::Black);
        panel.printAt(200, 900, QStringLiteral("合計"));
    } else if (scene == u"two-line text") {
        panel.printAt(200, 900, QStringLiteral("上\n下"));
    } else if (scene == u"slanting line past the edge") {
        panel.drawLine(1670, 2530, 870, -760, Colors::Purple);
        panel.drawLine(2830, -900, -960, 500, Colors::Purple);
        panel.drawLine(1940, 1200, 2130, -2160, Colors::Purple);
    }
}

// What the screen shows of the panel, border included, in device pixels, as drawn
// in a window larger than the panel; asked for before the image, so that the
// calls kept are drawn straight.
inline QImage shownPanel(PictureBox &panel)
{
    const qreal ratio = panel.devicePixelRatioF();
    const QPoint at(40, 30);
    QImage window((panel.size() + QSize(2 * at.x(), 2 * at.y())) * ratio, QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    window.fill(Qt::black);
    panel.render(&window, at);
    QImage shown = window.copy(QRect(at * ratio, panel.size() * ratio));
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// The panel as it should be shown: its image inside its border.
inline QImage panelWithImage(PictureBox &panel)
{
    const QImage image = panel.image();
    QImage whole(panel.size() * image.devicePixelRatio(), QImage::Format_RGB32);
    whole.setDevicePixelRatio(image.devicePixelRatio());
    whole.fill(panel.palette().color(QPalette::Shadow));
    QPainter painter(&whole);
    const int border = panel.hasBorder() ? 1 : 0;
    painter.drawImage(QPoint(border, border), image);
    return whole;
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
