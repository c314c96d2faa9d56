#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <cstddef>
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

// A plain hash of a text's characters, for the caches of texts laid out: the texts
// are a few short words and numbers, and Qt's seeded hash of them was a measurable
// share of drawing a page.
struct TextHash
{
    std::size_t operator()(QStringView text) const noexcept
    {
        quint64 hash = 14695981039346656037ull;
        for (const QChar c : text)
            hash = (hash ^ c.unicode()) * 1099511628211ull;
        return std::size_t(hash ^ (hash >> 32));
    }
};
