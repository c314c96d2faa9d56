#pragma once

#include "platform/ui/Control.h"

#include <QPushButton>

// A push button showing a picture or a caption. The picture is shown whole and
// centred, shrunk to fit a button smaller than itself. Its click is QPushButton's
// clicked().
class PictureButton : public QPushButton, public Control
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    // A resource path; an empty path shows the caption alone.
    void setPicture(const QString &path);
    QString picturePath() const { return m_path; }
    // Not a tab stop: Tab passes it by, a click still focuses it.
    void setTabStop(bool tabStop);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect pictureRect() const;

    QString m_path;
    QSize m_pictureSize;
};
