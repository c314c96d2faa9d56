#include "platform/ui/Label.h"

#include "platform/ui/LaidOutText.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <optional>

Label::Label(QWidget *parent)
    : QLabel(parent)
    , Control(this)
{
    // A caption is shown as written, never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    emit change();
}

void Label::setBackColor(const QColor &color)
{
    Control::setBackColor(color);
    setTransparent(false);
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void Label::setShrinkToFit(bool shrink)
{
    m_shrinkToFit = shrink;
    update();
}

namespace {

qreal widestLine(const LaidOutText &text)
{
    qreal widest = 0;
    for (const LaidOutText::Line &line : text.lines)
        widest = qMax(widest, line.naturalWidth);
    return widest;
}

} // namespace

std::shared_ptr<const LaidOutText> Label::fitted(qreal width)
{
    qreal widest = widestLine(*m_laidOut);
    if (widest <= width || width <= 0)
        return m_laidOut;
    if (m_fitted && m_fittedFrom == m_laidOut && m_fittedWidth == width)
        return m_fitted;
    // A stretch is rounded to whole percent and glyphs to pixels: narrow on until it fits.
    QFont narrow = m_laidOut->font;
    std::shared_ptr<const LaidOutText> laidOut = m_laidOut;
    for (int stretch = int(100 * width / widest); stretch >= QFont::UltraCondensed; --stretch) {
        narrow.setStretch(stretch);
        laidOut = LaidOutText::of(text(), narrow, m_laidOut->dpi);
        if (widestLine(*laidOut) <= width)
            break;
    }
    m_fitted = laidOut;
    m_fittedFrom = m_laidOut;
    m_fittedWidth = width;
    return m_fitted;
}

void Label::setBorder(bool single)
{
    setFrameShape(single ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
}

bool Label::drawsItsOwnText() const
{
    // Anything but an enabled line of plain text is left to QLabel, which greys,
    // expands tabs, reads right to left and lets text be selected.
    const QString &caption = text();
    const auto selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    return isEnabled() && textFormat() == Qt::PlainText && !wordWrap() && pixmap().isNull() && !movie()
           && !(textInteractionFlags() & selectable) && !caption.contains(u'\t')
           && !caption.contains(QChar(0x9c)) && !caption.isRightToLeft();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!drawsItsOwnText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The style is asked to draw even no frame at all.
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
    if (text().isEmpty())
        return;

    // The text's rectangle and flags as QLabel works them out.
    const int flags = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    if (inset < 0 && frameWidth())
        inset = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0) {
        if (flags & Qt::AlignLeft)
            rect.setLeft(rect.left() + inset);
        if (flags & Qt::AlignRight)
            rect.setRight(rect.right() - inset);
        if (flags & Qt::AlignTop)
            rect.setTop(rect.top() + inset);
        if (flags & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - inset);
    }

    // An underline is drawn below, inside the label: the font's own, carried by the
    // glyphs, did not reach the screen.
    QFont shownFont(font(), this);
    const bool underlined = shownFont.underline();
    shownFont.setUnderline(false);
    const int dpi = logicalDpiY();
    if (!m_laidOut || m_laidOut->text != text() || m_laidOut->font != shownFont || m_laidOut->dpi != dpi)
        m_laidOut = LaidOutText::of(text(), shownFont, dpi);
    // A pixel is kept clear at the edge, where a neighbour may begin.
    const std::shared_ptr<const LaidOutText> shown = m_shrinkToFit ? fitted(rect.width() - 1) : m_laidOut;

    // The lines QPainter would lay out: it stops at the first that reaches the bottom.
    qsizetype lineCount = 0;
    qreal height = -shown->leading;
    qreal width = 0;
    for (const LaidOutText::Line &line : shown->lines) {
        height = std::ceil(height + shown->leading) + line.height;
        width = qMax(width, line.naturalWidth);
        ++lineCount;
        if (height >= rect.height())
            break;
    }
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (rect.height() - height) / 2;
    qreal left = 0;
    if (flags & Qt::AlignRight)
        left = rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        left = (rect.width() - width) / 2;
    if (!QRectF(rect).contains(QRectF(rect.x() + left, rect.y() + top, width, height)))
        painter.setClipRect(rect, Qt::IntersectClip);

    // The palette's colour group follows the label's state, as a style option's does.
    const QBrush ink = palette().brush(foregroundRole());
    painter.setPen(QPen(ink, painter.pen().widthF()));
    // Measured only for an underline: most captions have none, and are drawn often.
    const std::optional<QFontMetricsF> metrics = underlined ? std::optional(QFontMetricsF(shownFont)) : std::nullopt;
    const qreal thickness = metrics ? std::max<qreal>(1.0, std::round(metrics->lineWidth())) : 1.0;
    qreal lineTop = 0;
    for (qsizetype i = 0; i < lineCount; ++i) {
        // Each line placed across by its own advance, as QPainter places it.
        const LaidOutText::Line &line = shown->lines[i];
        qreal across = 0;
        if (flags & Qt::AlignRight)
            across = rect.width() - line.advance;
        else if (flags & Qt::AlignHCenter)
            across = (rect.width() - line.advance) / 2;
        for (const QGlyphRun &run : line.runs)
            painter.drawGlyphRun(QPointF(rect.x() + across, rect.y() + top), run);
        if (underlined) {
            // Where the font puts it, but never past the label's bottom.
            const qreal y = std::min(rect.y() + top + lineTop + line.ascent
                                         + std::max<qreal>(1.0, metrics->underlinePos()),
                                     qreal(contentsRect().bottom() + 1) - thickness);
            painter.fillRect(QRectF(rect.x() + across, std::floor(y), line.naturalWidth, thickness), ink);
        }
        lineTop = std::ceil(lineTop + line.height + shown->leading);
    }
}

void Label::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release comes here and not to the window behind.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event);
    emit mouseUp(at);
    // A press dragged off the label is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event);
    emit mouseMove(at);
}
