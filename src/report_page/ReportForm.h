#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

#include "platform/ui/Colors.h"

class Label;
class ReportPrompts;
class QCheckBox;
class QWidget;
class TextBox;

// The report page's controls as its form places them: in twips, in its face and colours.
namespace ReportForm {

inline const QString Mincho = QStringLiteral("ＭＳ Ｐ明朝");

// Yellow text on the page's blue, unless told otherwise.
Label *makeText(QWidget *page, const QString &name, const QString &caption, QRectF twips, double size = 9.75,
                const QColor &color = Colors::Yellow);
// Black on pale yellow, named by its caption, which leads to it.
TextBox *makeEdit(QWidget *page, const QString &name, Label *caption, QRectF twips, const QString &tip);
QCheckBox *makeCheck(QWidget *page, const QString &name, const QString &text, const QString &accessibleName,
                     QRectF twips);

// The field's whole number within the range, in half- or full-width digits, blanks
// around it allowed, empty as 0. Otherwise none: told by its name, the field focused
// and its text selected to be mended.
std::optional<int> typedNumber(TextBox *edit, const QString &name, int least, int most, ReportPrompts &prompts);

} // namespace ReportForm
