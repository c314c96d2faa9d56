/*
 * Keeps the placement, font and colour state every control shares, acting on the widget handed to
 * the constructor. Placement is stored in twips beside the pixel rectangle it became, so reads
 * give back the exact twips until the widget is moved or resized some other way. Each font setter
 * reads the font through controlFont, changes one attribute and writes it back through
 * setControlFont, which subclasses may redirect. Colours are kept as set and written into the
 * widget's palette.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

// These are the application palette's colours, not the widget's own, and the getters report them
// until a colour is set.
Control::Control(QWidget *widget)
    : m_widget(widget)
    , m_foreColor(QGuiApplication::palette().color(QPalette::ButtonText))
    , m_backColor(QGuiApplication::palette().color(QPalette::Button))
{
}

void Control::setTwipsGeometry(double left, double top, double width, double height)
{
    // Both the exact twips and the rounded pixels are kept, so twipsGeometry can tell whether the
    // widget still stands where it was put.
    m_twips = QRectF(left, top, width, height);
    m_placedPixels = Twips::toPixels(m_twips);
    m_placed = true;
    m_widget->setGeometry(m_placedPixels);
}

void Control::setTwipsLeft(double left)
{
    // Each one-edge setter starts from the current geometry, so the other three edges keep their
    // exact twips while the widget has not moved.
    const QRectF r = twipsGeometry();
    setTwipsGeometry(left, r.top(), r.width(), r.height());
}

void Control::setTwipsTop(double top)
{
    const QRectF r = twipsGeometry();
    setTwipsGeometry(r.left(), top, r.width(), r.height());
}

void Control::setTwipsWidth(double width)
{
    const QRectF r = twipsGeometry();
    setTwipsGeometry(r.left(), r.top(), width, r.height());
}

void Control::setTwipsHeight(double height)
{
    const QRectF r = twipsGeometry();
    setTwipsGeometry(r.left(), r.top(), r.width(), height);
}

QRectF Control::twipsGeometry() const
{
    // Twips that fall between pixels must read back as set, not as rounded.
    if (m_placed && m_widget->geometry() == m_placedPixels)
        return m_twips;
    // Never placed, or placed elsewhere since: the twips come from the pixels, and any fraction
    // lost in rounding stays lost.
    return Twips::fromPixels(m_widget->geometry());
}

void Control::setFontName(const QString &family)
{
    QFont font = controlFont();
    font.setFamily(Fonts::installedFace(family));
    setControlFont(font);
    m_fontName = family;
}

void Control::setFontFace(const QString &family, double points)
{
    QFont font = controlFont();
    font.setFamily(Fonts::installedFace(family));
    font.setPointSizeF(points);
    setControlFont(font);
    m_fontName = family;
}

QString Control::fontName() const
{
    // The name last passed to a setter, not the substituted face that installedFace may have
    // chosen; before any, the widget font's family.
    return m_fontName.isEmpty() ? controlFont().family() : m_fontName;
}

void Control::setFontSize(double points)
{
    QFont font = controlFont();
    font.setPointSizeF(points);
    setControlFont(font);
}

double Control::fontSize() const
{
    return controlFont().pointSizeF();
}

void Control::setFontBold(bool bold)
{
    QFont font = controlFont();
    font.setBold(bold);
    setControlFont(font);
}

bool Control::fontBold() const
{
    return controlFont().bold();
}

void Control::setFontUnderline(bool underline)
{
    QFont font = controlFont();
    font.setUnderline(underline);
    setControlFont(font);
}

bool Control::fontUnderline() const
{
    return controlFont().underline();
}

QFont Control::controlFont() const
{
    return m_widget->font();
}

void Control::setControlFont(const QFont &font)
{
    m_widget->setFont(font);
}

void Control::setForeColor(const QColor &color)
{
    m_foreColor = color;
    // Remembered so that setBackColor can redo the disabled shade; until a fore colour is set, the
    // palette's own text colours are left alone.
    m_foreColorSet = true;
    applyForeColor(color);
}

namespace {

// A control that takes nothing looks it: its text halfway to its background.
QColor dimmed(const QColor &fore, const QColor &back)
{
    // Integer average per channel: black text on a white back gives 127, 127, 127.
    return QColor((fore.red() + back.red()) / 2, (fore.green() + back.green()) / 2,
                  (fore.blue() + back.blue()) / 2);
}

} // namespace

void Control::applyForeColor(const QColor &color)
{
    QPalette palette = m_widget->palette();
    // Active and Inactive take the colour as is, so text keeps its colour when the window loses
    // focus; only Disabled gets the dimmed shade.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
        palette.setColor(QPalette::Disabled, role, dimmed(color, m_backColor));
    }
    m_widget->setPalette(palette);
}

void Control::setBackColor(const QColor &color)
{
    m_backColor = color;
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    m_widget->setPalette(palette);
    // Without auto-fill the new Window colour is not painted behind the widget.
    m_widget->setAutoFillBackground(true);
    // The dimmed text of a disabled control follows the background it is dimmed to.
    if (m_foreColorSet)
        applyForeColor(m_foreColor);
}

QPointF Control::twipsAt(const QPointF &pixels) const
{
    // Scaling alone, so the result is measured from the widget's own top-left corner.
    return pixels * Twips::perPixel();
}

QPointF Control::twipsAt(const QMouseEvent *event) const
{
    return twipsAt(event->position());
}
