#include "platform/ui/PictureButton.h"

#include <QIcon>

PictureButton::PictureButton(QWidget *parent)
    : QPushButton(parent)
    , Control(this)
{
    setIconSize(QSize(20, 20));
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QString &path)
{
    m_path = path;
    setIcon(path.isEmpty() ? QIcon() : QIcon(path));
}

void PictureButton::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}
