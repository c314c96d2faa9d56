#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <memory>

// A text's glyphs laid out once, left to right and unwrapped, line by line as
// QPainter lays out a text it draws into a rectangle: drawn from here, a text that
// comes back (a count, a date, a day of a list) is not shaped again.
struct LaidOutText
{
    struct Line
    {
        QList<QGlyphRun> runs; // placed from the text's top left corner
        qreal ascent;
        qreal height;       // unrounded, as QPainter sums it
        qreal naturalWidth; // trailing spaces excluded
        qreal advance;      // trailing spaces included
    };

    QString text;
    QFont font;
    int dpi = 0;
    qreal leading = 0;
    QList<Line> lines;

    // Shared by everyone showing the same text in the same font on a device of the
    // same resolution; `font` must be the font as resolved for that device (two
    // fonts alike but for their resolution compare equal).
    static std::shared_ptr<const LaidOutText> of(const QString &text, const QFont &font, int dpi);
};
