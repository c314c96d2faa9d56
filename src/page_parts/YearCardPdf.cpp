/*
 * Draws each service year's record card onto its own A4 PDF page at 300 dots per inch and returns
 * the finished file as bytes. write sets up the writer and a single painter, then calls drawCard
 * once for each card, starting a new page before every card but the first. drawCard lays the page
 * out from top to bottom with a running y: the title, then name and role, the heading row, the
 * card's rows with the last one bold, and finally the notes.
 */
#include "page_parts/YearCardPdf.h"

#include "platform/ui/Fonts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace YearCardPdf {

namespace {

constexpr int Dpi = 300;

int mm(double millimetres)
{
    // Millimetres to dots at Dpi, truncated: mm(15) is 15 × 300 / 25.4 = 177.2, so 177 dots.
    return int(millimetres * Dpi / 25.4);
}

void drawCard(QPainter &painter, const YearCard &card, const QString &personName)
{
    const QString face = Fonts::installedFace(QStringLiteral("ＭＳ ゴシック"));
    QFont title(face);
    title.setPointSizeF(16);
    title.setBold(true);
    QFont body(face);
    body.setPointSizeF(10);
    QFont small(face);
    small.setPointSizeF(8.5);

    const int left = mm(15);
    const int width = mm(180);
    int y = mm(15);
    painter.setFont(title);
    // The service year runs from September of endYear − 1 to August of endYear, so endYear 2024
    // reads 2023年9月〜2024年8月.
    painter.drawText(QRect(left, y, width, mm(10)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("奉仕の記録 %1（%2年9月〜%3年8月）")
                         .arg(card.year.caption())
                         .arg(card.year.endYear - 1)
                         .arg(card.year.endYear));
    y += mm(14);
    painter.setFont(body);
    painter.drawText(QRect(left, y, width / 2, mm(7)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("氏名: %1").arg(personName));
    painter.drawText(QRect(left + width / 2, y, width / 2, mm(7)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("役割: %1").arg(roleName(card.role)));
    y += mm(11);

    // Month, shared, studies, auxiliary, hours, comment.
    const int columns[] = {0, mm(26), mm(50), mm(70), mm(90), mm(112), width};
    const int rowHeight = mm(9);
    // Draws six cells at the running y and then moves y down one row, so cells must hold at least
    // six entries. Column edges are offsets from left, which makes the widths 26, 24, 20, 20, 22
    // and 68 mm, the last reaching the full 180 mm.
    const auto drawRow = [&](const QStringList &cells, bool bold, bool heading = false) {
        QFont font = body;
        font.setBold(bold);
        painter.setFont(font);
        for (int c = 0; c < 6; ++c) {
            const QRect cell(left + columns[c], y, columns[c + 1] - columns[c], rowHeight);
            painter.drawRect(cell);
            const int flags = (c == 0 || c == 5 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
            // Comments may be long; their heading is one word.
            if (c == 5 && !heading)
                painter.setFont(small);
            painter.drawText(cell.adjusted(mm(1.5), 0, -mm(1.5), 0), flags | Qt::TextWordWrap, cells[c]);
            // Puts the row's own font back after the comment cell's smaller one.
            if (c == 5)
                painter.setFont(font);
        }
        y += rowHeight;
    };
    drawRow(yearCardHeadings(), true, true);
    const QList<QStringList> rows = yearCardRows(card);
    // The last row is drawn bold, as the totals.
    for (qsizetype r = 0; r < rows.size(); ++r)
        drawRow(rows[r], r == rows.size() - 1);
    y += mm(4);
    painter.setFont(small);
    if (const QString note = yearCardLeftOutNote(card); !note.isEmpty()) {
        painter.drawText(QRect(left, y, width, mm(12)), Qt::AlignLeft | Qt::TextWordWrap, note);
        y += mm(12);
    }
    painter.drawText(QRect(left, y, width, mm(12)), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("時間は分を次の月へ繰り越した報告時間です。"));
}

} // namespace

QByteArray write(const QList<YearCard> &cards, const QString &personName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this block so that leaving it finishes the PDF into bytes
        // before they are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(Dpi);
        // With no margins, every mm() position is measured from the page's edge.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("奉仕の記録"));
        writer.setCreator(QStringLiteral("奉仕の記録帳"));
        QPainter painter(&writer);
        painter.setPen(QPen(Qt::black, 2));
        for (qsizetype i = 0; i < cards.size(); ++i) {
            if (i > 0)
                writer.newPage();
            drawCard(painter, cards[i], personName);
        }
    }
    return bytes;
}

} // namespace YearCardPdf
