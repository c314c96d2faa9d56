/*
 * A transparent Mincho caption that accessibility announces as a button; highlighting switches it
 * between bold yellow and the plain navigation colour.
 */
#include "platform/ui/NavLabel.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Colors.h"

NavLabel::NavLabel(const QString &caption, QWidget *parent)
    : Label(parent)
{
    setCaption(caption);
    setTransparent(true);
    setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), 11.25);
    setForeColor(Colors::NavNormal);
    setMouseTracking(true);
    Accessibility::announceAsButton(this);
}

void NavLabel::setHighlighted(bool highlighted)
{
    setFontBold(highlighted);
    setForeColor(highlighted ? Colors::Yellow : Colors::NavNormal);
}
