#include "platform/ui/PictureBox.h"

#include "platform/ui/LaidOutText.h"
#include "platform/ui/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double metresPerInch = 0.0254;

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , Control(this)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Control::setForeColor(Qt::black);
    Control::setBackColor(QGuiApplication::palette().color(QPalette::Button));
}

void PictureBox::setBackColor(const QColor &color)
{
    Control::setBackColor(color);
    clear();
}

void PictureBox::setBorder(bool single)
{
    m_border = single;
    update();
}

QImage PictureBox::image() const
{
    syncImageSize();
    return m_image;
}

QRect PictureBox::drawingRect() const
{
    const int b = borderWidth();
    return rect().adjusted(b, b, -b, -b);
}

void PictureBox::syncImageSize() const
{
    // Never empty, so that text can be measured on a panel not yet laid out.
    const QSize size = drawingRect().size().expandedTo(QSize(1, 1));
    // One image pixel to a screen pixel: on a HiDPI screen the drawing is sharp,
    // not a scaled-up copy.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size * ratio;
    if (m_image.size() == pixels && m_image.devicePixelRatio() == ratio)
        return;
    QImage grown(pixels, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    // Fonts are given in points: the image must count as many dots per inch as the
    // screen, or text would be measured at one size and drawn at another.
    const int dotsPerMetre = qRound(twipsPerInch / Twips::perPixel() / metresPerInch);
    grown.setDotsPerMeterX(dotsPerMetre);
    grown.setDotsPerMeterY(dotsPerMetre);
    grown.fill(backColor());
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

QPoint PictureBox::toImage(double x, double y) const
{
    return QPoint(Twips::toPixels(x), Twips::toPixels(y));
}

QRect PictureBox::boxRect(double x1, double y1, double x2, double y2) const
{
    // Both corners belong to the box, whichever way round they are given.
    const QPoint a = toImage(x1, y1);
    const QPoint b = toImage(x2, y2);
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

void PictureBox::prepare(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(m_drawMode == DrawMode::NotXor
                                   ? QPainter::RasterOp_NotSourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
}

QFont PictureBox::controlFont() const
{
    return m_ownFont ? m_drawingFont : font();
}

void PictureBox::setControlFont(const QFont &font)
{
    m_drawingFont = font;
    m_ownFont = true;
}

namespace {

// Drawn from glyphs laid out once: one line of plain text, as QPainter draws it.
bool fromKeptGlyphs(const QString &text)
{
    return !text.isRightToLeft()
           && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
                  return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
              });
}

} // namespace

const PictureBox::Measures &PictureBox::measures() const
{
    const QFont font(controlFont(), &m_image);
    const int dpi = m_image.logicalDpiY();
    // Measured once per font: the lists print hundreds of texts in one.
    if (!m_measures || font != m_measures->font || dpi != m_measures->dpi) {
        const QFontMetricsF metrics(font);
        m_measures = Measures{font, dpi, metrics.ascent(), metrics.height()};
    }
    return *m_measures;
}

double PictureBox::textWidth(const QString &text) const
{
    syncImageSize();
    const Measures &drawn = measures();
    const qreal pixels = fromKeptGlyphs(text) ? LaidOutText::of(text, drawn.font, drawn.dpi)->lines.value(0).advance
                                              : QFontMetricsF(drawn.font).horizontalAdvance(text);
    return pixels * Twips::perPixel();
}

double PictureBox::textHeight(const QString &text) const
{
    syncImageSize();
    const int lines = qMax<int>(1, text.count(QLatin1Char('\n')) + 1);
    return measures().lineHeight * lines * Twips::perPixel();
}

void PictureBox::clear()
{
    syncImageSize();
    m_image.fill(backColor());
    m_currentX = 0.0;
    m_currentY = 0.0;
    update();
}

void PictureBox::setForeColor(const QColor &color)
{
    Control::setForeColor(color);
}

void PictureBox::print(const QString &text)
{
    syncImageSize();
    const Measures &drawn = measures();
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(foreColor());
        const double perPixel = Twips::perPixel();
        const QPointF baseline(m_currentX / perPixel, m_currentY / perPixel + drawn.ascent);
        if (fromKeptGlyphs(text)) {
            const auto laidOut = LaidOutText::of(text, drawn.font, drawn.dpi);
            for (const LaidOutText::Line &line : laidOut->lines)
                for (const QGlyphRun &run : line.runs)
                    painter.drawGlyphRun(baseline - QPointF(0, line.ascent), run);
        } else {
            painter.setFont(controlFont());
            painter.drawText(baseline, text);
        }
    }
    m_currentY += textHeight(text);
    m_currentX = 0.0;
    update();
}

void PictureBox::drawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    syncImageSize();
    {
        QPainter painter(&m_image);
        prepare(painter);
        QPen pen(color, m_drawWidth);
        pen.setCapStyle(m_drawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
        const qreal ratio = m_image.devicePixelRatio();
        if (ratio != qRound(ratio)) {
            // At 1.5 a point-wide pen covers one pixel or two by where it falls: a
            // whole number of screen pixels keeps every rule of a table one width.
            pen.setCosmetic(true);
            pen.setWidth(qMax(1, qRound(m_drawWidth * ratio)));
        }
        painter.setPen(pen);
        // Unscaled, Qt's aliased pen takes the pixels right of and below a point;
        // scaled, it is centred on the point: aim at the pixel's centre instead.
        const QPointF shift = m_image.devicePixelRatio() == 1.0 ? QPointF() : QPointF(0.5, 0.5);
        painter.drawLine(QPointF(toImage(x1, y1)) + shift, QPointF(toImage(x2, y2)) + shift);
    }
    m_currentX = x2;
    m_currentY = y2;
    update();
}

void PictureBox::drawBox(double x1, double y1, double x2, double y2, const QColor &color)
{
    syncImageSize();
    const QRect box = boxRect(x1, y1, x2, y2);
    const int w = qMin(m_drawWidth, qMin(box.width(), box.height()));
    {
        // Four strips that never overlap, so not-xor touches each pixel once.
        QPainter painter(&m_image);
        prepare(painter);
        painter.fillRect(QRect(box.left(), box.top(), box.width(), w), color);
        if (box.height() > w)
            painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), color);
        const int side = box.height() - 2 * w;
        if (side > 0) {
            painter.fillRect(QRect(box.left(), box.top() + w, w, side), color);
            if (box.width() > w)
                painter.fillRect(QRect(box.right() - w + 1, box.top() + w, w, side), color);
        }
    }
    m_currentX = x2;
    m_currentY = y2;
    update();
}

void PictureBox::fillBox(double x1, double y1, double x2, double y2, const QColor &color)
{
    syncImageSize();
    {
        // fillRect uses no pen: a pen would cover the edge pixels a second time.
        QPainter painter(&m_image);
        prepare(painter);
        painter.fillRect(boxRect(x1, y1, x2, y2), color);
    }
    m_currentX = x2;
    m_currentY = y2;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    syncImageSize();
    QPainter painter(this);
    // The border as a fill under the drawing: a pen straddles the edge on a scaled
    // screen and would cover the drawing's last pixels.
    if (m_border)
        painter.fillRect(rect(), palette().color(QPalette::Shadow));
    painter.drawImage(drawingRect().topLeft(), m_image);
}

QPointF PictureBox::drawingTwips(const QMouseEvent *event) const
{
    return twipsAt(event->position() - QPointF(drawingRect().topLeft()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = drawingTwips(event);
    emit mouseDown(at);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = drawingTwips(event);
    emit mouseUp(at);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = drawingTwips(event);
    emit mouseMove(at);
}
