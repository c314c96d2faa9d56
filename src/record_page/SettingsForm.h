#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class ComboBox;
class Label;
class ListBox;
class QWidget;
class TextBox;

// The settings page's controls as its form places them: in twips, in its fonts and colours.
namespace SettingsForm {

// The face of the page's texts.
inline const QString Mincho = QStringLiteral("ＭＳ Ｐ明朝");

// Yellow on the page's blue.
Label *makeCaption(QWidget *parent, const QString &name, const QString &caption, QRectF twips);
// Bold and framed, on pale yellow.
Label *makeTitle(QWidget *parent, const QString &name, const QString &caption, const QColor &color,
                 double size, QRectF twips);
TextBox *makeEdit(QWidget *parent, const QString &name, QRectF twips);
// Black on pale yellow, with the hint that it takes half-width digits.
TextBox *makeGoalEdit(QWidget *parent, const QString &name, QRectF twips);
ListBox *makeList(QWidget *parent, const QString &name, QRectF twips);
// A drop-down list in the goal boxes' colours and face.
ComboBox *makeCombo(QWidget *parent, const QString &name, const QString &toolTip, QRectF twips);

} // namespace SettingsForm
