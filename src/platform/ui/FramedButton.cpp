/*
 * Builds yellow captions and framed buttons from twip rectangles: makeFramedButton creates a
 * yellow-bordered Shape and hands it back through the frame reference, then adds a bold yellow
 * caption from makeYellowCaption and announces it to accessibility as a button.
 */
#include "platform/ui/FramedButton.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"

Label *makeYellowCaption(QWidget *parent, const QString &name, const QString &caption, double size,
                         const QRectF &twips)
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setTransparent(true);
    label->setForeColor(Colors::Yellow);
    label->setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), size);
    label->setFontBold(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTwipsGeometry(twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

Label *makeFramedButton(QWidget *parent, const QString &name, const QString &caption, const QRectF &frameTwips,
                        const QRectF &labelTwips, Shape *&frame)
{
    frame = new Shape(parent);
    // Every "Button" in the name becomes "Frame", so okButton gives okFrame; a name without
    // "Button" gives the frame the label's own name.
    frame->setObjectName(QString(name).replace(QStringLiteral("Button"), QStringLiteral("Frame")));
    frame->setBorderColor(Colors::Yellow);
    frame->setTwipsGeometry(frameTwips.x(), frameTwips.y(), frameTwips.width(), frameTwips.height());
    Label *button = makeYellowCaption(parent, name, caption, 9.75, labelTwips);
    Accessibility::announceAsButton(button);
    return button;
}
