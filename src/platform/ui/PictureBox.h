#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/LaidOutText.h"
#include "platform/ui/Surface.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QWidget>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;

// A picture panel whose drawing lives in an image of its own, so it can be drawn
// while hidden and survives hiding, showing and repainting. The drawing area is
// the panel inside its border; coordinates are twips from its top left.
class PictureBox : public QWidget, public Control, public Surface
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Clears the drawing to the new colour.
    void setBackColor(const QColor &color) override;
    void setBorder(bool single);
    bool hasBorder() const { return m_border; }

    // The drawing as it stands, in device pixels, for tests to compare.
    QImage image() const;

    // Surface
    double outerWidth() const override { return twipsWidth(); }
    double outerHeight() const override { return twipsHeight(); }
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;
    void clear() override;
    void setForeColor(const QColor &color) override;
    QColor foreColor() const override { return Control::foreColor(); }
    void setFontBold(bool bold) override;
    bool fontBold() const override { return Control::fontBold(); }
    void setFontSize(double points) override;
    double fontSize() const override { return Control::fontSize(); }
    void setDrawMode(DrawMode mode) override { m_drawMode = mode; }
    DrawMode drawMode() const override { return m_drawMode; }
    void setDrawWidth(int pixels) override { m_drawWidth = qMax(1, pixels); }
    int drawWidth() const override { return m_drawWidth; }
    void setCurrentX(double x) override { m_currentX = x; }
    void setCurrentY(double y) override { m_currentY = y; }
    double currentX() const override { return m_currentX; }
    double currentY() const override { return m_currentY; }
    void print(const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor &color) override;
    void fillBox(double x1, double y1, double x2, double y2, const QColor &color) override;

signals:
    void mouseDown(QPointF twips);
    void mouseUp(QPointF twips);
    void mouseMove(QPointF twips);

protected:
    // Bold and size are drawing state: kept off the widget's font, so that they do
    // not reach the labels placed on the panel.
    QFont controlFont() const override;
    void setControlFont(const QFont &font) override;
    // The text colour is drawing state too.
    void applyForeColor(const QColor &) override {}

    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // A drawing call, kept until the image takes it in: a drawing of hundreds of
    // calls then costs one painter, not one each, and a repaint can draw the
    // calls straight onto the screen instead of copying the image there.
    struct Mark
    {
        enum class Kind : quint8 { Fill, Line, Glyphs, Text };
        explicit Mark(Kind kind, bool notXor = false)
            : kind(kind)
            , notXor(notXor)
        {
        }
        Kind kind;
        bool notXor;
        // The screen might not show it as the image would: drawn there first.
        bool imageOnly = false;
        QColor color;   // Fill, Glyphs, Text
        QRect rect;     // Fill
        QLineF line;    // Line
        QPen pen;       // Line
        QPointF origin; // Glyphs, Text: the first line's baseline
        std::shared_ptr<const LaidOutText> laidOut; // Glyphs
        // Text: rare, and kept apart so that the other kinds carry no font.
        struct Plain
        {
            QFont font;
            QString text;
        };
        std::shared_ptr<const Plain> plain;
    };

    int borderWidth() const { return m_border ? 1 : 0; }
    QRect drawingRect() const;
    // The image follows the panel's size lazily: a hidden widget gets no resize event.
    void syncImageSize() const;
    QPoint toImage(double x, double y) const;
    QRect boxRect(double x1, double y1, double x2, double y2) const;
    QPointF drawingTwips(const QMouseEvent *event) const;
    void keep(Mark &&mark);
    // Until the next paint, one update() stands for every call.
    void askRepaint();
    void drawMarks(QPainter &painter) const;
    // Brings the image, at the size it has, up to date with the calls kept.
    void drawKeptMarks() const;
    // The image at the panel's size, up to date.
    const QImage &currentImage() const;
    // Whether the painter shows the calls kept as the image would hold them.
    bool drawsAsImage(const QPainter &painter) const;

    mutable QImage m_image;
    // The calls drawn since the image was last brought up to date.
    mutable std::vector<Mark> m_marks;
    // A repaint has drawn them straight onto the screen.
    mutable bool m_shownStraight = false;
    // Cleared since: the image stands for the back colour alone, whatever it holds.
    mutable bool m_blank = true;
    // An update() was asked for since the last paint: one is enough.
    bool m_repaintAsked = false;
    // A font text is drawn in, resolved for the image, measured once, with the
    // texts laid out in it: kept for the few fonts a drawing goes back and forth
    // between, so that a text printed again costs a lookup by its characters alone.
    struct Measures
    {
        QFont font;
        int dpi = 0;
        qreal ascent = 0;
        qreal lineHeight = 0;
        mutable std::optional<bool> glyphsAlike; // on a widget as on the image
        mutable std::unordered_map<QString, std::shared_ptr<const LaidOutText>, TextHash> laidOut;
    };
    // The current font's, found again only when the font has changed.
    const Measures &measures() const;
    std::shared_ptr<const LaidOutText> laidOut(const Measures &drawn, const QString &text) const;
    mutable std::vector<std::unique_ptr<Measures>> m_measures;
    mutable const Measures *m_currentMeasures = nullptr;
    QFont m_drawingFont;
    bool m_ownFont = false; // until set, the panel draws in the font it inherits
    bool m_border = true;
    DrawMode m_drawMode = DrawMode::Copy;
    int m_drawWidth = 1;
    double m_currentX = 0.0;
    double m_currentY = 0.0;
};
