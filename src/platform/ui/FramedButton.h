#pragma once

#include <QRectF>
#include <QString>

class Label;
class QWidget;
class Shape;

// A label used as a button, yellow bold text on the window, and the yellow
// rectangle that frames it; the frame is named as the button with "Frame" for
// "Button" (okButton, okFrame).
Label *makeFramedButton(QWidget *parent, const QString &name, const QString &caption, const QRectF &frameTwips,
                        const QRectF &labelTwips, Shape *&frame);
