#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

class QMouseEvent;
class QWidget;

// What every control shares: placement in twips, font and colours. A second base
// beside the Qt widget the control is, so findChild<Label *> and the widget's own
// API stay at hand.
class Control
{
public:
    explicit Control(QWidget *widget);
    virtual ~Control() = default;

    void setTwipsGeometry(double left, double top, double width, double height);
    void setTwipsLeft(double left);
    void setTwipsTop(double top);
    void setTwipsWidth(double width);
    void setTwipsHeight(double height);
    // As placed when the widget still stands there; from its pixels once moved otherwise.
    QRectF twipsGeometry() const;
    double twipsLeft() const { return twipsGeometry().left(); }
    double twipsTop() const { return twipsGeometry().top(); }
    double twipsWidth() const { return twipsGeometry().width(); }
    double twipsHeight() const { return twipsGeometry().height(); }

    void setFontName(const QString &family);
    // Both at once: the widget takes one font, not two in turn.
    void setFontFace(const QString &family, double points);
    QString fontName() const;
    void setFontSize(double points);
    double fontSize() const;
    void setFontBold(bool bold);
    bool fontBold() const;
    void setFontUnderline(bool underline);
    bool fontUnderline() const;

    // The getters give back the colour that was set; until then the palette's
    // button colours.
    virtual void setForeColor(const QColor &color);
    QColor foreColor() const { return m_foreColor; }
    virtual void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }

protected:
    // The font the font properties read and write: the widget's own by default.
    virtual QFont controlFont() const;
    virtual void setControlFont(const QFont &font);
    // Shows the fore colour: the widget's text colours by default.
    virtual void applyForeColor(const QColor &color);

    // A mouse position inside the widget, in twips.
    QPointF twipsAt(const QPointF &pixels) const;
    QPointF twipsAt(const QMouseEvent *event) const;

private:
    QWidget *m_widget;
    QRectF m_twips;
    QString m_fontName; // as asked, which the installed face may not be called
    QRect m_placedPixels;
    bool m_placed = false;
    QColor m_foreColor;
    QColor m_backColor;
    bool m_foreColorSet = false;
};
