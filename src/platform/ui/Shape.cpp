#include "platform/ui/Shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
    , Control(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    m_borderWidth = qMax(1, pixels);
    update();
}

void Shape::setBorderVisible(bool visible)
{
    m_borderVisible = visible;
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
    if (!m_borderVisible)
        return;
    const QColor color = m_borderColor;
    const int w = qMin(m_borderWidth, qMin(width(), height()));
    painter.fillRect(QRect(0, 0, width(), w), color);
    painter.fillRect(QRect(0, height() - w, width(), w), color);
    painter.fillRect(QRect(0, 0, w, height()), color);
    painter.fillRect(QRect(width() - w, 0, w, height()), color);
}
