#include "platform/ui/LaidOutText.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <unordered_map>
#include <utility>

namespace {

std::shared_ptr<const LaidOutText> layOut(const QString &text, const QFont &font, int dpi)
{
    auto laidOut = std::make_shared<LaidOutText>();
    laidOut->text = text;
    laidOut->font = font;
    laidOut->dpi = dpi;
    QString shown = text;
    for (QChar &c : shown) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    // Unwrapped text keeps its trailing spaces in its width, as QPainter keeps them.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    laidOut->leading = QFontMetricsF(font).leading();
    qreal top = -laidOut->leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0x01000000);
        top = std::ceil(top + laidOut->leading);
        line.setPosition(QPointF(0, top));
        // Not height(), which rounds up: the unrounded height sets the bottom.
        top += line.ascent() + line.descent();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        laidOut->lines.append({line.glyphRuns(), line.ascent(), line.ascent() + line.descent(),
                               line.naturalTextWidth(), line.horizontalAdvance()});
    }
    return laidOut;
}

struct Kept
{
    QString text;
    QFont font;
    int dpi;
    bool operator==(const Kept &) const = default;
};

// Not the font: its own hash goes through its families' names, and a text is shown
// in few fonts, which the comparison tells apart.
struct KeptHash
{
    std::size_t operator()(const Kept &key) const noexcept
    {
        return TextHash()(key.text) ^ std::size_t(key.dpi) * 0x9E3779B97F4A7C15ull;
    }
};

} // namespace

std::shared_ptr<const LaidOutText> LaidOutText::of(const QString &text, const QFont &font, int dpi)
{
    // Never destroyed: at exit its glyphs would go after the application whose
    // fonts they hold, and freeing them then is work for nothing.
    static auto &kept = *new std::unordered_map<Kept, std::shared_ptr<const LaidOutText>, KeptHash>;
    Kept key{text, font, dpi};
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    // Bounded: a page shows a few hundred texts at most.
    if (kept.size() >= 1024)
        kept.clear();
    return kept.emplace(std::move(key), layOut(text, font, dpi)).first->second;
}
