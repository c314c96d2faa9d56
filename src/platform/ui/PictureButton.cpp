/*
 * Shows a picture on a push button's face. setPicture reads the picture and keeps its plain size.
 * paintEvent has the style draw the button with no icon or caption, then draws the picture itself
 * in the rectangle pictureRect works out, so the picture stays whole and centred.
 */
#include "platform/ui/PictureButton.h"

#include "platform/ui/Picture.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <QStylePainter>

PictureButton::PictureButton(QWidget *parent)
    : QPushButton(parent)
    , Control(this)
{
    // Focus by Tab and by click until setTabStop turns Tab off.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QString &path)
{
    m_path = path;
    // The "@2x" drawing on a HiDPI screen; the size stays the plain file's.
    const Picture picture = Picture::read(path);
    m_pictureSize = picture.size;
    setIcon(picture.icon);
    update();
}

void PictureButton::setTabStop(bool tabStop)
{
    // ClickFocus takes the button out of the Tab order but still lets a click give it focus.
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

QRect PictureButton::pictureRect() const
{
    // Inside the button's one-pixel edge, which the style's own margins would
    // leave too small for the pad's 19 × 17 buttons.
    const QRect area = rect().adjusted(1, 1, -1, -1);
    QSize size = m_pictureSize;
    // Only a larger picture shrinks; a smaller one keeps its size. For example, a 21 × 19 button
    // has a 19 × 17 area at (1, 1), and a 32 × 32 picture scales to 17 × 17 at (2, 1).
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    return QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                         (area.height() - size.height()) / 2),
                 size);
}

void PictureButton::paintEvent(QPaintEvent *event)
{
    // With no picture the button is an ordinary QPushButton showing its caption.
    if (m_path.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the icon and text removed, the style draws only the button face and frame, in the
    // button's current state.
    option.icon = QIcon();
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect target = pictureRect();
    // The disabled mode gives the picture the greyed look of a disabled button.
    painter.drawPixmap(target, icon().pixmap(target.size(), devicePixelRatioF(),
                                             isEnabled() ? QIcon::Normal : QIcon::Disabled));
}
