#pragma once

#include <QRect>
#include <QWidget>

// A dotted outline laid over a place of its parent, to show where the keyboard is
// when the control that takes the keys is too small to see or draws no focus of
// its own. It takes no mouse input and moves nothing it lies over.
class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    FocusFrame(QWidget *parent, const QColor &color);

    // Around a sibling control, a pixel clear of its edges.
    void surround(QWidget *sibling);
    // Around a place given in the parent's pixels.
    void surround(const QRect &place);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
