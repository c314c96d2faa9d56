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

    // A one-pixel outline inside the shape's bounds.
    void setBorderColor(const QColor &color);

    // Without a fill the inside is transparent.
    void setFillColor(const QColor &color);
    void setFilled(bool filled);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::black;
    QColor m_fillColor = Qt::black;
    bool m_filled = false;
};
