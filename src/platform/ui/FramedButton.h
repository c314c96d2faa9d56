#pragma once

#include <QRectF>
#include <QString>

class Label;
class QWidget;
class Shape;

// Bold yellow text in the windows' Mincho, centred at the top of its place, on
// whatever lies behind.
Label *makeYellowCaption(QWidget *parent, const QString &name, const QString &caption, double size,
                         const QRectF &twips);

// A label used as a button, yellow bold text on the window, and the yellow
// rectangle that frames it; the frame is named as the button with "Frame" for
// "Button" (okButton, okFrame).
Label *makeFramedButton(QWidget *parent, const QString &name, const QString &caption, const QRectF &frameTwips,
                        const QRectF &labelTwips, Shape *&frame);
