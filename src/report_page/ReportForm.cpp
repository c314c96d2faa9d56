/*
 * Builds the report page's labels, text boxes and check boxes at twips positions in its Mincho
 * face and colours. It also reads a bounded whole number out of a text box, and when the number is
 * refused it tells the user through ReportPrompts and sends them back to the field.
 */
#include "report_page/ReportForm.h"

#include "page_parts/ReportPrompts.h"
#include "platform/core/NumericText.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QPalette>

namespace ReportForm {

Label *makeText(QWidget *page, const QString &name, const QString &caption, QRectF twips, double size,
                const QColor &color)
{
    auto *label = new Label(page);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setTransparent(true);
    label->setFontFace(Mincho, size);
    label->setForeColor(color);
    label->setTwipsGeometry(twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

TextBox *makeEdit(QWidget *page, const QString &name, Label *caption, QRectF twips, const QString &tip)
{
    auto *edit = new TextBox(page);
    edit->setObjectName(name);
    edit->setBackColor(Colors::PaleYellow);
    edit->setForeColor(Colors::Black);
    edit->setFontFace(Mincho, 9.75);
    edit->setToolTip(tip);
    edit->setTwipsGeometry(twips.x(), twips.y(), twips.width(), twips.height());
    // The edit is announced by its caption's text and becomes the caption's buddy; callers that
    // share one caption between two edits set their own names afterwards.
    edit->setAccessibleName(caption->caption());
    caption->setBuddy(edit);
    return edit;
}

QCheckBox *makeCheck(QWidget *page, const QString &name, const QString &text, const QString &accessibleName,
                     QRectF twips)
{
    auto *check = new QCheckBox(text, page);
    check->setObjectName(name);
    QFont font(Mincho);
    font.setPointSizeF(9.75);
    check->setFont(font);
    QPalette palette = check->palette();
    palette.setColor(QPalette::WindowText, Colors::Yellow);
    palette.setColor(QPalette::Base, Colors::PaleYellow);
    palette.setColor(QPalette::Text, Colors::Black);
    check->setPalette(palette);
    // QCheckBox takes no twips, so the rectangle is turned into pixels here.
    const QRect pixels = Twips::toPixels(twips);
    check->setGeometry(pixels);
    check->setAccessibleName(accessibleName);
    return check;
}

std::optional<int> typedNumber(TextBox *edit, const QString &name, int least, int most, ReportPrompts &prompts)
{
    const QString digits = NumericText::toHalfWidth(edit->text()).trimmed();
    // Full-width digits become half-width and blanks are trimmed, so " １２ " gives 12. An empty
    // field counts as 0, which a range starting at 1 then refuses.
    const std::optional<int> value = digits.isEmpty() ? std::optional(0) : NumericText::digitsOnly(digits, 4);
    if (value && *value >= least && *value <= most)
        return value;
    // The prompt names the field and its range, and all the text is selected so the next keystroke
    // replaces it.
    prompts.tellNumberRefused(name, least, most);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return std::nullopt;
}

} // namespace ReportForm
