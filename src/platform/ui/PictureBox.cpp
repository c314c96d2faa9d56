#include "platform/ui/PictureBox.h"

#include "platform/ui/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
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
    return currentImage();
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
    // What was drawn keeps the bounds it was drawn in.
    drawKeptMarks();
    QImage grown(pixels, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    // Fonts are given in points: the image must count as many dots per inch as the
    // screen, or text would be measured at one size and drawn at another.
    const int dotsPerMetre = qRound(twipsPerInch / Twips::perPixel() / metresPerInch);
    grown.setDotsPerMeterX(dotsPerMetre);
    grown.setDotsPerMeterY(dotsPerMetre);
    if (!m_blank) {
        grown.fill(backColor());
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
    m_currentMeasures = nullptr;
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

void PictureBox::keep(Mark &&mark)
{
    m_marks.push_back(std::move(mark));
    // Bounded, for a panel drawn on and on without a clear or a paint.
    if (m_marks.size() >= 1024)
        drawKeptMarks();
    askRepaint();
}

void PictureBox::askRepaint()
{
    if (!m_repaintAsked) {
        m_repaintAsked = true;
        update();
    }
}

void PictureBox::drawMarks(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    bool notXor = false;
    // A pen is set only when it changes: the texts of a list share one colour.
    std::optional<QColor> textPen;
    for (const Mark &mark : m_marks) {
        if (mark.notXor != notXor) {
            notXor = mark.notXor;
            painter.setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                              : QPainter::CompositionMode_SourceOver);
        }
        if ((mark.kind == Mark::Kind::Glyphs || mark.kind == Mark::Kind::Text) && textPen != mark.color) {
            painter.setPen(mark.color);
            textPen = mark.color;
        }
        switch (mark.kind) {
        case Mark::Kind::Fill:
            painter.fillRect(mark.rect, mark.color);
            break;
        case Mark::Kind::Line:
            painter.setPen(mark.pen);
            textPen.reset();
            painter.drawLine(mark.line);
            break;
        case Mark::Kind::Glyphs:
            for (const LaidOutText::Line &line : mark.laidOut->lines)
                for (const QGlyphRun &run : line.runs)
                    painter.drawGlyphRun(mark.origin - QPointF(0, line.ascent), run);
            break;
        case Mark::Kind::Text:
            painter.setFont(mark.plain->font);
            painter.drawText(mark.origin, mark.plain->text);
            break;
        }
    }
}

void PictureBox::drawKeptMarks() const
{
    if (m_marks.empty())
        return;
    if (m_blank) {
        m_image.fill(backColor());
        m_blank = false;
    }
    QPainter painter(&m_image);
    drawMarks(painter);
    painter.end();
    m_marks.clear();
    m_shownStraight = false;
}

const QImage &PictureBox::currentImage() const
{
    syncImageSize();
    if (m_blank) {
        m_image.fill(backColor());
        m_blank = false;
    }
    drawKeptMarks();
    m_shownStraight = false;
    return m_image;
}

QFont PictureBox::controlFont() const
{
    return m_ownFont ? m_drawingFont : font();
}

void PictureBox::setControlFont(const QFont &font)
{
    m_drawingFont = font;
    m_ownFont = true;
    m_currentMeasures = nullptr;
}

// The drawing code sets the size and weight before nearly every text: one that is
// already so keeps the font, and the measures found for it.
void PictureBox::setFontBold(bool bold)
{
    if (!m_ownFont || m_drawingFont.weight() != (bold ? QFont::Bold : QFont::Normal))
        Control::setFontBold(bold);
}

void PictureBox::setFontSize(double points)
{
    if (!m_ownFont || m_drawingFont.pointSizeF() != points)
        Control::setFontSize(points);
}

void PictureBox::changeEvent(QEvent *event)
{
    // The font inherited until one is set.
    if (event->type() == QEvent::FontChange)
        m_currentMeasures = nullptr;
    QWidget::changeEvent(event);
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

void drawSample(QPainter &painter, const LaidOutText &sample)
{
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    for (const LaidOutText::Line &line : sample.lines)
        for (const QGlyphRun &run : line.runs)
            painter.drawGlyphRun(QPointF(2, 2), run);
}

// Paints a sample text as a panel's repaint would.
class GlyphProbe : public QWidget
{
public:
    explicit GlyphProbe(const LaidOutText &sample)
        : m_sample(sample)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawSample(painter, m_sample);
    }

private:
    const LaidOutText &m_sample;
};

// Whether glyphs of the font come out on a widget as on an image: where the
// desktop asks for subpixel text, Qt gives it to widgets alone.
bool glyphsAlikeOnWidgets(const QFont &font, int dpi)
{
    static QHash<std::pair<QFont, int>, bool> known;
    const std::pair key(font, dpi);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const auto sample = LaidOutText::of(QStringLiteral("Wg明"), font, dpi);
    const QSize size(qCeil(sample->lines.value(0).advance) + 4, qCeil(sample->lines.value(0).height) + 4);
    QImage onImage(size, QImage::Format_RGB32);
    onImage.fill(Qt::white);
    QImage onWidget = onImage;
    {
        QPainter painter(&onImage);
        drawSample(painter, *sample);
    }
    GlyphProbe probe(*sample);
    probe.resize(size);
    probe.render(&onWidget, QPoint(), QRegion(), {});
    return *known.insert(key, onImage == onWidget);
}

} // namespace

const PictureBox::Measures &PictureBox::measures() const
{
    if (m_currentMeasures)
        return *m_currentMeasures;
    const QFont font(controlFont(), &m_image);
    const int dpi = m_image.logicalDpiY();
    for (const auto &kept : m_measures) {
        if (kept->font == font && kept->dpi == dpi)
            return *(m_currentMeasures = kept.get());
    }
    // Bounded: a panel draws in a handful of fonts.
    if (m_measures.size() >= 16)
        m_measures.clear();
    const QFontMetricsF metrics(font);
    m_measures.push_back(std::make_unique<Measures>(Measures{font, dpi, metrics.ascent(), metrics.height(), {}, {}}));
    return *(m_currentMeasures = m_measures.back().get());
}

std::shared_ptr<const LaidOutText> PictureBox::laidOut(const Measures &drawn, const QString &text) const
{
    if (const auto found = drawn.laidOut.find(text); found != drawn.laidOut.end())
        return found->second;
    // Bounded like the shared store behind it.
    if (drawn.laidOut.size() >= 1024)
        drawn.laidOut.clear();
    return drawn.laidOut.emplace(text, LaidOutText::of(text, drawn.font, drawn.dpi)).first->second;
}

double PictureBox::textWidth(const QString &text) const
{
    syncImageSize();
    const Measures &drawn = measures();
    const qreal pixels = fromKeptGlyphs(text) ? laidOut(drawn, text)->lines.value(0).advance
                                              : QFontMetricsF(drawn.font).horizontalAdvance(text);
    return pixels * Twips::perPixel();
}

namespace {

int lineCount(const QString &text)
{
    return qMax<int>(1, text.count(QLatin1Char('\n')) + 1);
}

} // namespace

double PictureBox::textHeight(const QString &text) const
{
    syncImageSize();
    return measures().lineHeight * lineCount(text) * Twips::perPixel();
}

void PictureBox::clear()
{
    // Filled when the image is next wanted, if it is.
    m_marks.clear();
    m_shownStraight = false;
    m_blank = true;
    m_currentX = 0.0;
    m_currentY = 0.0;
    askRepaint();
}

void PictureBox::setForeColor(const QColor &color)
{
    Control::setForeColor(color);
}

void PictureBox::print(const QString &text)
{
    syncImageSize();
    const Measures &drawn = measures();
    const double perPixel = Twips::perPixel();
    Mark mark(fromKeptGlyphs(text) ? Mark::Kind::Glyphs : Mark::Kind::Text);
    // Text is drawn in copy mode whatever the draw mode.
    mark.color = foreColor();
    mark.origin = QPointF(m_currentX / perPixel, m_currentY / perPixel + drawn.ascent);
    if (mark.kind == Mark::Kind::Glyphs) {
        mark.laidOut = laidOut(drawn, text);
        if (!drawn.glyphsAlike)
            drawn.glyphsAlike = glyphsAlikeOnWidgets(drawn.font, drawn.dpi);
        mark.imageOnly = !*drawn.glyphsAlike;
    } else {
        // Laid out by QPainter at the dots per inch of the device it draws on,
        // which for a widget are its screen's, not the image's.
        mark.imageOnly = true;
        mark.plain = std::make_shared<const Mark::Plain>(Mark::Plain{controlFont(), text});
    }
    keep(std::move(mark));
    m_currentY += drawn.lineHeight * lineCount(text) * perPixel;
    m_currentX = 0.0;
}

void PictureBox::drawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    syncImageSize();
    QPen pen(color, m_drawWidth);
    pen.setCapStyle(m_drawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    const qreal ratio = m_image.devicePixelRatio();
    if (ratio != qRound(ratio)) {
        // At 1.5 a point-wide pen covers one pixel or two by where it falls: a
        // whole number of screen pixels keeps every rule of a table one width.
        pen.setCosmetic(true);
        pen.setWidth(qMax(1, qRound(m_drawWidth * ratio)));
    }
    // Unscaled, Qt's aliased pen takes the pixels right of and below a point;
    // scaled, it is centred on the point: aim at the pixel's centre instead.
    const QPointF shift = ratio == 1.0 ? QPointF() : QPointF(0.5, 0.5);
    Mark mark(Mark::Kind::Line, m_drawMode == DrawMode::NotXor);
    mark.pen = pen;
    mark.line = QLineF(QPointF(toImage(x1, y1)) + shift, QPointF(toImage(x2, y2)) + shift);
    // A slanting line cut at the edge of a larger device may take other pixels.
    mark.imageOnly = mark.line.dx() != 0 && mark.line.dy() != 0;
    keep(std::move(mark));
    m_currentX = x2;
    m_currentY = y2;
}

void PictureBox::drawBox(double x1, double y1, double x2, double y2, const QColor &color)
{
    syncImageSize();
    const QRect box = boxRect(x1, y1, x2, y2);
    const int w = qMin(m_drawWidth, qMin(box.width(), box.height()));
    // Four strips that never overlap, so not-xor touches each pixel once.
    const auto strip = [&](const QRect &rect) {
        Mark mark(Mark::Kind::Fill, m_drawMode == DrawMode::NotXor);
        mark.color = color;
        mark.rect = rect;
        keep(std::move(mark));
    };
    strip(QRect(box.left(), box.top(), box.width(), w));
    if (box.height() > w)
        strip(QRect(box.left(), box.bottom() - w + 1, box.width(), w));
    const int side = box.height() - 2 * w;
    if (side > 0) {
        strip(QRect(box.left(), box.top() + w, w, side));
        if (box.width() > w)
            strip(QRect(box.right() - w + 1, box.top() + w, w, side));
    }
    m_currentX = x2;
    m_currentY = y2;
}

void PictureBox::fillBox(double x1, double y1, double x2, double y2, const QColor &color)
{
    syncImageSize();
    // fillRect uses no pen: a pen would cover the edge pixels a second time.
    Mark mark(Mark::Kind::Fill, m_drawMode == DrawMode::NotXor);
    mark.color = color;
    mark.rect = boxRect(x1, y1, x2, y2);
    keep(std::move(mark));
    m_currentX = x2;
    m_currentY = y2;
}

bool PictureBox::drawsAsImage(const QPainter &painter) const
{
    const bool imageOnly =
        std::any_of(m_marks.begin(), m_marks.end(), [](const Mark &mark) { return mark.imageOnly; });
    if (imageOnly || (m_blank && backColor().alpha() != 255))
        return false;
    // Whole pixels of the image onto whole pixels of the device, one to one.
    const qreal ratio = m_image.devicePixelRatio();
    const QTransform device = painter.deviceTransform();
    return ratio == qRound(ratio) && device.type() <= QTransform::TxScale && device.m11() == ratio
           && device.m22() == ratio && device.dx() == qRound(device.dx()) && device.dy() == qRound(device.dy());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    m_repaintAsked = false;
    syncImageSize();
    QPainter painter(this);
    const QRect area = drawingRect();
    // Calls are drawn straight by the first repaint to show them; a later one (a
    // row marked, the focus moving, a day ticked on) takes them into the image and
    // copies it, so that a drawing is drawn twice at most.
    if (!m_shownStraight && drawsAsImage(painter)) {
        // The drawing straight onto the screen: no image to fill, draw into and
        // copy when the calls since a clear are all there is.
        if (m_border) {
            const QColor shadow = palette().color(QPalette::Shadow);
            const int b = borderWidth();
            painter.fillRect(QRect(0, 0, width(), b), shadow);
            painter.fillRect(QRect(0, height() - b, width(), b), shadow);
            painter.fillRect(QRect(0, b, b, height() - 2 * b), shadow);
            painter.fillRect(QRect(width() - b, b, b, height() - 2 * b), shadow);
        }
        painter.setClipRect(area);
        painter.translate(area.topLeft());
        if (m_blank)
            painter.fillRect(QRect(QPoint(), area.size()), backColor());
        else
            painter.drawImage(0, 0, m_image);
        drawMarks(painter);
        m_shownStraight = true;
        return;
    }
    currentImage();
    // The border as a fill under the drawing: a pen straddles the edge on a scaled
    // screen and would cover the drawing's last pixels.
    if (m_border)
        painter.fillRect(rect(), palette().color(QPalette::Shadow));
    painter.drawImage(area.topLeft(), m_image);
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
