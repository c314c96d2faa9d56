/*
 * Draws a service year's record card on a Surface in twips, and gives the same rows as a
 * screen-reader table and as tab-separated text. All three take their cells from yearCardRows and
 * the word about left-out lines from yearCardLeftOutNote. In those rows the last row is the
 * totals, and each row before it matches card.months by index. The drawing and the readout share
 * ColumnEdges and RowHeight, so a readout row's place is the rectangle the drawing gave that row,
 * one row down for the headings.
 */
#include "report_page/YearCardDrawing.h"

#include "data/YearCard.h"
#include "page_parts/ViewReadout.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Surface.h"

#include <array>

namespace {

// Row 0 holds the headings, so data row r sits from 250 × (r + 1) down.
constexpr double RowHeight = 250;
constexpr double TextInset = 40;
constexpr double CellInset = 60;
// Month, shared, studies, auxiliary, hours, comment.
constexpr std::array<double, 7> ColumnEdges = {0, 600, 1350, 2100, 3000, 3700, CardWidth};
// Short enough for their columns; a screen reader hears the card's own headings.
const QStringList DrawnHeadings = {QStringLiteral("月"),       QStringLiteral("参加"), QStringLiteral("研究"),
                                   QStringLiteral("補助開拓"), QStringLiteral("時間"), QStringLiteral("備考")};
constexpr int CommentColumn = 5;

QRectF rowPlace(int row)
{
    return {0, RowHeight * row, CardWidth, RowHeight};
}

// The text cut to the width, with an ellipsis where it was cut.
QString fitted(const Surface &surface, const QString &text, double width)
{
    if (surface.textWidth(text) <= width)
        return text;
    QString cut = text;
    // Chops one character at a time and measures again with the ellipsis; if not even the ellipsis
    // alone fits, the loop empties the text and only the ellipsis is returned.
    while (!cut.isEmpty() && surface.textWidth(cut + u'…') > width)
        cut.chop(1);
    return cut + u'…';
}

// "9月" for "2000年9月": the title names the years.
QString shortMonth(const QString &cell)
{
    const qsizetype year = cell.indexOf(u'年');
    return year < 0 ? cell : cell.sliced(year + 1);
}

void printRow(Surface &surface, int row, const QStringList &cells)
{
    const double top = RowHeight * row + TextInset;
    for (int c = 0; c < int(cells.size()); ++c) {
        // Room inside the column's insets: column 2, from 1350 to 2100, leaves 750 − 120 = 630
        // twips.
        const double width = ColumnEdges[c + 1] - ColumnEdges[c] - 2 * CellInset;
        const QString text = fitted(surface, c == 0 ? shortMonth(cells[c]) : cells[c], width);
        // Figures centred in their columns; the month and the comment from the left.
        const double x = c == 0 || c == CommentColumn
                             ? ColumnEdges[c] + CellInset
                             : (ColumnEdges[c] + ColumnEdges[c + 1] - surface.textWidth(text)) / 2;
        // The x above centres a 200-twip text in column 2 at (1350 + 2100 − 200) / 2 = 1625, and
        // top puts it 40 twips below the row's upper line.
        surface.printAt(x, top, text);
    }
}

} // namespace

void drawYearCard(Surface &surface, const YearCard &card)
{
    const QList<QStringList> rows = yearCardRows(card);
    // With twelve months and the totals row, the table ends at 250 × 14 = 3500, leaving the rest
    // of CardHeight for the note.
    const double tableBottom = RowHeight * (rows.size() + 1);
    surface.setDrawWidth(1);
    // Backgrounds first, so the lines drawn after them stay on top; data rows alternate starting
    // with pale yellow at the first month.
    for (qsizetype r = 0; r < rows.size(); ++r)
        surface.fillBox(0, RowHeight * (r + 1), CardWidth, RowHeight * (r + 2),
                        r % 2 == 0 ? Colors::PaleYellow : Colors::White);
    // There are rows.size() + 2 horizontal lines, closing the headings row and every data row
    // above and below.
    for (qsizetype r = 0; r <= rows.size() + 1; ++r)
        surface.drawLine(0, RowHeight * r, CardWidth, RowHeight * r, Colors::Black);
    for (double x : ColumnEdges)
        surface.drawLine(x, 0, x, tableBottom, Colors::Black);

    surface.setFontSize(9);
    surface.setFontBold(true);
    surface.setForeColor(Colors::Black);
    printRow(surface, 0, DrawnHeadings);
    surface.setFontBold(false);
    // Stops before the last row, the totals, which are printed bold and blue afterwards;
    // card.months needs an entry for each row before it.
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        const bool leftOut = !card.months[std::size_t(r)].leftOut.isEmpty();
        surface.setForeColor(leftOut ? Colors::Red : Colors::Black);
        printRow(surface, int(r + 1), rows[r]);
    }
    surface.setFontBold(true);
    surface.setForeColor(Colors::Blue);
    printRow(surface, int(rows.size()), rows.last());

    if (const QString note = yearCardLeftOutNote(card); !note.isEmpty()) {
        surface.setFontBold(false);
        surface.setFontSize(8.25);
        surface.setForeColor(Colors::Red);
        surface.printAt(CellInset, tableBottom + TextInset, fitted(surface, note, CardWidth - 2 * CellInset));
    }
    // Left black for whatever is drawn on the surface next.
    surface.setForeColor(Colors::Black);
}

ViewReadout yearCardReadout(const YearCard &card)
{
    ViewReadout readout;
    readout.table = true;
    readout.title = QStringLiteral("%1の記録").arg(card.year.caption());
    readout.headings = yearCardHeadings();
    readout.columnEdges = QList<double>(ColumnEdges.begin(), ColumnEdges.end());
    const QList<QStringList> rows = yearCardRows(card);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QStringList cells = rows[r];
        // The totals row is kept out of the check, having no month in card.months; a month row
        // with left-out lines gets a spoken note after its month.
        if (r + 1 < rows.size() && !card.months[std::size_t(r)].leftOut.isEmpty())
            cells[0] += QStringLiteral("（集計できない行があります）");
        readout.rows << cells;
        // Each row's place is its drawn rectangle below the headings, so the reader can point at
        // what is on screen.
        readout.rowPlaces << rowPlace(int(r + 1));
    }
    if (const QString note = yearCardLeftOutNote(card); !note.isEmpty())
        readout.description = note;
    return readout;
}

QString yearCardText(const YearCard &card)
{
    // The title spans September to August: a card whose endYear is 2001 reads from 2000 to 2001.
    QString text = QStringLiteral("%1（%2年9月〜%3年8月）\n")
                       .arg(card.year.caption())
                       .arg(card.year.endYear - 1)
                       .arg(card.year.endYear);
    text += yearCardHeadings().join(u'\t') + u'\n';
    for (const QStringList &row : yearCardRows(card))
        text += row.join(u'\t') + u'\n';
    if (const QString note = yearCardLeftOutNote(card); !note.isEmpty())
        text += note + u'\n';
    return text;
}
