#pragma once

#include "platform/ui/Control.h"

#include <QWidget>

// A rectangle: an outline, a solid fill, or both. It takes no mouse input, so the
// label it frames gets the clicks even where the shape lies on top.
class Shape : public QWidget, public Control
{
    Q_OBJECT

public:
    explicit Shape(QWidget *parent = nullptr);

    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_borderColor; }
    // Pixels, drawn inside the shape's bounds.
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_borderWidth; }
    void setBorderVisible(bool visible);
    bool isBorderVisible() const { return m_borderVisible; }

    // Without a fill the inside is transparent.
    void setFillColor(const QColor &color);
    QColor fillColor() const { return m_fillColor; }
    void setFilled(bool filled);
    bool isFilled() const { return m_filled; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
    bool m_borderVisible = true;
    QColor m_fillColor = Qt::black;
    bool m_filled = false;
};
