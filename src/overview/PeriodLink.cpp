#include "overview/PeriodLink.h"

#include "platform/ui/LaidOutText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

PeriodLink::PeriodLink(QWidget *parent)
    : Label(parent)
{
}

QFont PeriodLink::controlFont() const
{
    QFont shown = font();
    shown.setUnderline(m_underlined);
    return shown;
}

void PeriodLink::setControlFont(const QFont &font)
{
    m_underlined = font.underline();
    QFont shown = font;
    shown.setUnderline(false);
    setFont(shown);
    update();
}

void PeriodLink::paintEvent(QPaintEvent *event)
{
    Label::paintEvent(event);
    if (!m_underlined || caption().isEmpty())
        return;
    const QFont shownFont(font(), this);
    const auto laidOut = LaidOutText::of(caption(), shownFont, logicalDpiY());
    if (laidOut->lines.isEmpty())
        return;
    const LaidOutText::Line &line = laidOut->lines.first();
    const QFontMetricsF metrics(shownFont);
    const QRect box = contentsRect();
    const qreal thickness = std::max<qreal>(1.0, std::round(metrics.lineWidth()));
    // Where the font puts it, but never past the label's bottom.
    const qreal y = std::min(box.top() + line.ascent + std::max<qreal>(1.0, metrics.underlinePos()),
                             box.bottom() + 1 - thickness);
    qreal left = box.left();
    if (alignment() & Qt::AlignHCenter)
        left += (box.width() - line.advance) / 2;
    else if (alignment() & Qt::AlignRight)
        left += box.width() - line.advance;
    QPainter painter(this);
    painter.fillRect(QRectF(left, std::floor(y), line.naturalWidth, thickness), palette().brush(foregroundRole()));
}
