#include "page_parts/ViewReadout.h"

QString ViewReadout::rowText(int row) const
{
    if (row < 0 || row >= rows.size())
        return QString();
    const QStringList &cells = rows[row];
    if (!table)
        return cells.join(u' ');
    // The first column names the row; the others say what they count.
    QStringList parts;
    for (int column = 0; column < cells.size(); ++column)
        parts << (column == 0 || column >= headings.size() ? cells[column] : headings[column] + u' ' + cells[column]);
    return parts.join(u' ');
}
