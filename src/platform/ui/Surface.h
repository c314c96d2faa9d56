#pragma once

#include <QColor>
#include <QString>

// A picture panel as the drawing code sees it. Coordinates are twips from the
// top left of the drawing area, y downwards; line widths are pixels. Drawing
// code never sees a widget, so it runs against a recording fake in tests.
class Surface
{
public:
    enum class DrawMode {
        Copy,
        NotXor, // destination := NOT (colour XOR destination); twice restores
    };

    virtual ~Surface() = default;

    // The panel's own width and height, border included.
    virtual double outerWidth() const = 0;
    virtual double outerHeight() const = 0;

    // Size of a text in the current font (bold and size included).
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;

    // Fills with the background colour and moves the current position to 0, 0.
    virtual void clear() = 0;

    // The text colour, used by print; lines and boxes take their colour as an argument.
    virtual void setForeColor(const QColor &color) = 0;
    virtual QColor foreColor() const = 0;

    virtual void setFontBold(bool bold) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;

    // Applies to lines and boxes; text is always drawn in copy mode.
    virtual void setDrawMode(DrawMode mode) = 0;
    virtual DrawMode drawMode() const = 0;

    virtual void setDrawWidth(int pixels) = 0;
    virtual int drawWidth() const = 0;

    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;

    // Draws the text with its top left at the current position, then starts a
    // new line: currentX becomes 0 and currentY grows by textHeight(text).
    virtual void print(const QString &text) = 0;

    // Lines and boxes leave the current position at their second point.
    virtual void drawLine(double x1, double y1, double x2, double y2, const QColor &color) = 0;
    // Outline of drawWidth() pixels, drawn inside the two corners.
    virtual void drawBox(double x1, double y1, double x2, double y2, const QColor &color) = 0;
    virtual void fillBox(double x1, double y1, double x2, double y2, const QColor &color) = 0;

    // Prints with the current position moved to (x, y) first.
    void printAt(double x, double y, const QString &text)
    {
        setCurrentX(x);
        setCurrentY(y);
        print(text);
    }

    // Second corner given as an offset from the first.
    void fillBoxRelative(double x, double y, double dx, double dy, const QColor &color)
    {
        fillBox(x, y, x + dx, y + dy, color);
    }
};
