/*
 * Builds the settings page's labels, edit boxes, lists and drop-downs, each given an object name,
 * a rectangle in twips and the page's Mincho face and colours. The two label makers share one
 * private helper that sets name, caption, face, size and geometry, then each adds its own look;
 * makeGoalEdit likewise starts from makeEdit and adds colours, face and a tip. Every control is
 * created as a child of the given parent, and the caller keeps the returned pointer.
 */
#include "record_page/SettingsForm.h"

#include "platform/ui/Colors.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace SettingsForm {

namespace {

// Shared base of captions and titles: the rectangle's x, y, width and height are handed on as
// twips, and size is the face's point size.
Label *makeLabel(QWidget *parent, const QString &name, const QString &caption, double size,
                 QRectF twips)
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setFontFace(Mincho, size);
    label->setTwipsGeometry(twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

} // namespace

Label *makeCaption(QWidget *parent, const QString &name, const QString &caption, QRectF twips)
{
    // Captions are always 9.75 point and drawn without a back colour, so the panel's navy shows
    // through.
    Label *label = makeLabel(parent, name, caption, 9.75, twips);
    label->setTransparent(true);
    label->setForeColor(Colors::Yellow);
    return label;
}

// Unlike captions, a title takes its text colour and size from the caller, since the program name
// and the page title differ in both.
Label *makeTitle(QWidget *parent, const QString &name, const QString &caption, const QColor &color,
                 double size, QRectF twips)
{
    Label *label = makeLabel(parent, name, caption, size, twips);
    label->setBackColor(Colors::PaleYellow);
    label->setForeColor(color);
    label->setBorder(true);
    label->setFontBold(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Keeps the control's own colours and face; the new-entry edits built from it get the system field
// colours from the panel instead.
TextBox *makeEdit(QWidget *parent, const QString &name, QRectF twips)
{
    auto *edit = new TextBox(parent);
    edit->setObjectName(name);
    edit->setTwipsGeometry(twips.x(), twips.y(), twips.width(), twips.height());
    return edit;
}

TextBox *makeGoalEdit(QWidget *parent, const QString &name, QRectF twips)
{
    TextBox *edit = makeEdit(parent, name, twips);
    edit->setBackColor(Colors::PaleYellow);
    edit->setForeColor(Colors::Black);
    edit->setFontFace(Mincho, 9.75);
    edit->setToolTip(QStringLiteral("半角数字で入力"));
    return edit;
}

// Lists get the pale yellow of the goal boxes but a 9 point face, one step smaller than the edits.
ListBox *makeList(QWidget *parent, const QString &name, QRectF twips)
{
    auto *list = new ListBox(parent);
    list->setObjectName(name);
    list->setBackColor(Colors::PaleYellow);
    list->setFontFace(Mincho, 9);
    list->setTwipsGeometry(twips.x(), twips.y(), twips.width(), twips.height());
    return list;
}

// The tip comes from the caller, since the role combo swaps its tip when no data file is open.
ComboBox *makeCombo(QWidget *parent, const QString &name, const QString &toolTip, QRectF twips)
{
    auto *combo = new ComboBox(parent);
    combo->setObjectName(name);
    combo->setBackColor(Colors::PaleYellow);
    combo->setForeColor(Colors::Black);
    combo->setFontFace(Mincho, 9.75);
    combo->setToolTip(toolTip);
    combo->setTwipsGeometry(twips.x(), twips.y(), twips.width(), twips.height());
    return combo;
}

} // namespace SettingsForm
