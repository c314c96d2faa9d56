#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <utility>

// What a widget draws when asked for `parts` only, beside what it draws when asked
// for the whole and then cut to those parts: the two must be the same.
inline std::pair<QImage, QImage> drawnInPartsAndWhole(QWidget &widget, const QRegion &parts, qreal pixelRatio)
{
    const auto drawn = [&](const QRegion &region) {
        QImage out(widget.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        out.setDevicePixelRatio(pixelRatio);
        out.fill(Qt::black);
        // The region's corner goes where it stands in the widget.
        widget.render(&out, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
        return out;
    };
    // The parts first: a widget may paint its first paint otherwise than later ones.
    const QImage inParts = drawn(parts);
    const QImage whole = drawn(QRegion(widget.rect()));
    QImage cut(whole.size(), whole.format());
    cut.setDevicePixelRatio(pixelRatio);
    cut.fill(Qt::black);
    QPainter painter(&cut);
    painter.setClipRegion(parts);
    painter.drawImage(QPoint(), whole);
    painter.end();
    return {inParts, cut};
}
