#pragma once

#include "platform/ui/Control.h"

#include <QPixmap>
#include <QWidget>

// A picture from a resource, in its "@2x" form where the screen has two pixels to
// a point and the file exists. Stretched, it fills the control; otherwise the
// control takes the picture's own size when the picture is set.
class ImageControl : public QWidget, public Control
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent = nullptr);

    // A resource path such as ":/app_icon.png"; an empty path removes the picture.
    void setPicture(const QString &path);
    QString picturePath() const { return m_path; }
    QPixmap picture() const { return m_picture; }
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

signals:
    void click();
    void mouseMove(QPointF twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fitToPicture();

    QString m_path;
    QPixmap m_picture;
    QPixmap m_scaled; // the stretched picture at the control's size and pixel ratio
    bool m_stretch = false;
};
