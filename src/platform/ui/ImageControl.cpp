#include "platform/ui/ImageControl.h"

#include "platform/ui/Picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
    , Control(this)
{
    setMouseTracking(true);
}

void ImageControl::setPicture(const QString &path)
{
    m_path = path;
    // The "@2x" drawing on a HiDPI screen; the size stays the plain file's.
    const Picture picture = Picture::read(path);
    m_picture = picture.icon.pixmap(picture.size, devicePixelRatioF());
    m_scaled = QPixmap();
    if (!m_stretch)
        fitToPicture();
    update();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageControl::fitToPicture()
{
    if (!m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

void ImageControl::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull())
        return;
    if (m_stretch) {
        // Scaled once per size: every repaint of the labels above would scale it again.
        const qreal ratio = devicePixelRatioF();
        const QSize target = (QSizeF(size()) * ratio).toSize();
        if (m_scaled.size() != target) {
            m_scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(ratio);
        }
    }
    const QPixmap &shown = m_stretch ? m_scaled : m_picture;
    // Only the parts asked for: drawn whole under a clip, the picture was blended
    // across the whole control, on several threads, for every label repainted above it.
    const qreal ratio = shown.devicePixelRatio();
    const QRect picture(QPoint(), shown.deviceIndependentSize().toSize());
    QPainter painter(this);
    for (const QRect &asked : event->region()) {
        const QRect part = asked & picture;
        if (!part.isEmpty())
            painter.drawPixmap(QRectF(part), shown,
                               QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release comes here and can make a click.
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

void ImageControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event);
    emit mouseMove(at);
}
