/*
 * Every Surface call goes through record, which appends a Call stamped with the current position,
 * colour, bold, size, draw mode and width. The call then updates that state as a drawing surface
 * would. Shapes move the current point to their second corner, print moves it to the start of the
 * next line, and clear returns it to the origin. calls, printedTexts and log only filter or format
 * the list afterwards.
 */
#include "fakes/RecordingSurface.h"

QString RecordingSurface::Call::toString() const
{
    QStringList parts;
    // Up to ten significant digits, so twip values such as 302.1 are logged as given rather than
    // rounded.
    for (double a : args)
        parts << QString::number(a, 'g', 10);
    QString line = name;
    // A print has no args, so it is shown with the state recorded at the call, e.g. "print ' 7' at
    // 302.1,181.9 #ff0000 bold 9pt"; the two-argument arg fills %4 and %5 together.
    if (name == QLatin1String("print"))
        line += QStringLiteral(" '%1' at %2,%3 %4%5 %6pt")
                    .arg(text)
                    .arg(x, 0, 'g', 10)
                    .arg(y, 0, 'g', 10)
                    .arg(foreColor.name(), bold ? QStringLiteral(" bold") : QString())
                    .arg(fontSize);
    else if (!parts.isEmpty())
        line += QLatin1Char(' ') + parts.join(QLatin1Char(','));
    if (name == QLatin1String("setForeColor"))
        line += QLatin1Char(' ') + color.name();
    if (name == QLatin1String("fillBox") || name == QLatin1String("drawBox")
        || name == QLatin1String("drawLine"))
        line += QLatin1Char(' ') + color.name()
                + (drawMode == DrawMode::NotXor ? QStringLiteral(" notxor") : QStringLiteral(" copy"));
    return line;
}

RecordingSurface::RecordingSurface(double outerWidth, double outerHeight)
    : m_outerWidth(outerWidth)
    , m_outerHeight(outerHeight)
{
}

QList<RecordingSurface::Call> RecordingSurface::calls(const QString &name) const
{
    QList<Call> found;
    for (const Call &call : m_calls) {
        if (call.name == name)
            found << call;
    }
    return found;
}

QStringList RecordingSurface::printedTexts() const
{
    QStringList texts;
    for (const Call &call : m_calls) {
        if (call.name == QLatin1String("print"))
            texts << call.text;
    }
    return texts;
}

QStringList RecordingSurface::log() const
{
    QStringList lines;
    for (const Call &call : m_calls)
        lines << call.toString();
    return lines;
}

double RecordingSurface::textWidth(const QString &text) const
{
    // A fixed width per character: with the default 100, "11/30" measures 500 twips.
    return text.size() * charWidth;
}

double RecordingSurface::textHeight(const QString &text) const
{
    // One line more than there are newlines, so an empty string still measures one line height
    // (180 by default) and "上\n下" measures 360.
    return (text.count(QLatin1Char('\n')) + 1) * lineHeight;
}

RecordingSurface::Call &RecordingSurface::record(const QString &name, const QList<double> &args)
{
    Call call;
    call.name = name;
    call.args = args;
    call.x = m_x;
    call.y = m_y;
    call.foreColor = m_foreColor;
    call.bold = m_bold;
    call.fontSize = m_fontSize;
    call.drawMode = m_drawMode;
    call.drawWidth = m_drawWidth;
    m_calls << call;
    // The reference lets the caller add a colour or text to the call just made; it points into
    // m_calls and holds only until the next call is recorded.
    return m_calls.last();
}

void RecordingSurface::clear()
{
    record(QStringLiteral("clear"), {});
    // Only the position is reset; colour, font, draw mode and width carry over a clear.
    m_x = 0.0;
    m_y = 0.0;
}

void RecordingSurface::setForeColor(const QColor &color)
{
    record(QStringLiteral("setForeColor"), {}).color = color;
    m_foreColor = color;
}

void RecordingSurface::setFontBold(bool bold)
{
    record(QStringLiteral("setFontBold"), {bold ? 1.0 : 0.0});
    m_bold = bold;
}

void RecordingSurface::setFontSize(double points)
{
    record(QStringLiteral("setFontSize"), {points});
    m_fontSize = points;
}

void RecordingSurface::setDrawMode(DrawMode mode)
{
    record(QStringLiteral("setDrawMode"), {mode == DrawMode::NotXor ? 1.0 : 0.0});
    m_drawMode = mode;
}

void RecordingSurface::setDrawWidth(int pixels)
{
    record(QStringLiteral("setDrawWidth"), {double(pixels)});
    // The log keeps the width as asked, but the state never drops below 1: setDrawWidth(0) logs 0,
    // and later shapes record width 1.
    m_drawWidth = qMax(1, pixels);
}

void RecordingSurface::setCurrentX(double x)
{
    record(QStringLiteral("setCurrentX"), {x});
    m_x = x;
}

void RecordingSurface::setCurrentY(double y)
{
    record(QStringLiteral("setCurrentY"), {y});
    m_y = y;
}

void RecordingSurface::print(const QString &text)
{
    // The call is recorded before the point moves, so it holds where the text started; the point
    // then goes to x 0 on the line below, e.g. y 280 becomes 460 after one line.
    record(QStringLiteral("print"), {}).text = text;
    m_x = 0.0;
    m_y += textHeight(text);
}

void RecordingSurface::shape(const QString &name, double x1, double y1, double x2, double y2,
                             const QColor &color)
{
    record(name, {x1, y1, x2, y2}).color = color;
    // The current point ends at the second corner, so a print after a shape with no setCurrentX
    // records that corner as its start.
    m_x = x2;
    m_y = y2;
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    shape(QStringLiteral("drawLine"), x1, y1, x2, y2, color);
}

void RecordingSurface::drawBox(double x1, double y1, double x2, double y2, const QColor &color)
{
    shape(QStringLiteral("drawBox"), x1, y1, x2, y2, color);
}

void RecordingSurface::fillBox(double x1, double y1, double x2, double y2, const QColor &color)
{
    shape(QStringLiteral("fillBox"), x1, y1, x2, y2, color);
}
