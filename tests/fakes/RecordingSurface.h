#pragma once

#include "platform/ui/Surface.h"

#include <QList>
#include <QString>
#include <QStringList>

// A surface that draws nothing and writes down every call, with the state that
// shapes a print (position, colour, bold, size). Text is measured as a fixed
// width per character and a fixed line height, so tests can compute positions.
class RecordingSurface : public Surface
{
public:
    struct Call
    {
        QString name;        // the Surface function, e.g. "fillBox"
        QList<double> args;  // its arguments in order but the colour
        QColor color;        // the colour a line or box is drawn in
        QString text;        // what print printed
        // State at the call, filled for print, drawLine, drawBox and fillBox.
        double x = 0.0;
        double y = 0.0;
        QColor foreColor = Qt::black;
        bool bold = false;
        double fontSize = 0.0;
        DrawMode drawMode = DrawMode::Copy;
        int drawWidth = 1;

        // One line for failure messages: "print ' 7' at 302.1,181.9 #ff0000".
        QString toString() const;
    };

    RecordingSurface(double outerWidth = 2115.0, double outerHeight = 1455.0);

    double charWidth = 100.0;  // twips per character for textWidth
    double lineHeight = 180.0; // twips per line for textHeight

    const QList<Call> &calls() const { return m_calls; }
    QList<Call> calls(const QString &name) const;
    QStringList printedTexts() const;
    QStringList log() const;
    void forget() { m_calls.clear(); }

    double outerWidth() const override { return m_outerWidth; }
    double outerHeight() const override { return m_outerHeight; }
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;
    void clear() override;
    void setForeColor(const QColor &color) override;
    QColor foreColor() const override { return m_foreColor; }
    void setFontBold(bool bold) override;
    bool fontBold() const override { return m_bold; }
    void setFontSize(double points) override;
    double fontSize() const override { return m_fontSize; }
    void setDrawMode(DrawMode mode) override;
    DrawMode drawMode() const override { return m_drawMode; }
    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return m_drawWidth; }
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void print(const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor &color) override;
    void fillBox(double x1, double y1, double x2, double y2, const QColor &color) override;

private:
    Call &record(const QString &name, const QList<double> &args);
    void shape(const QString &name, double x1, double y1, double x2, double y2, const QColor &color);

    QList<Call> m_calls;
    double m_outerWidth;
    double m_outerHeight;
    QColor m_foreColor = Qt::black;
    bool m_bold = false;
    double m_fontSize = 9.0;
    DrawMode m_drawMode = DrawMode::Copy;
    int m_drawWidth = 1;
    double m_x = 0.0;
    double m_y = 0.0;
};
