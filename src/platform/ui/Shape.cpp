/*
 * Paints a rectangle with an optional solid fill and a one-pixel outline in the border colour.
 * Each setter repaints.
 */
#include "platform/ui/Shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
    , Control(this)
{
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void Shape::setFillColor(const QColor &color)
{
    m_fillColor = color;
    update();
}

void Shape::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_filled)
        painter.fillRect(rect(), m_fillColor);
    const QColor color = m_borderColor;
    // The outline is one pixel wide, or zero on a shape with no width or height, which then draws
    // no outline.
    const int w = qMin(1, qMin(width(), height()));
    painter.fillRect(QRect(0, 0, width(), w), color);
    painter.fillRect(QRect(0, height() - w, width(), w), color);
    painter.fillRect(QRect(0, 0, w, height()), color);
    painter.fillRect(QRect(width() - w, 0, w, height()), color);
}
