#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// What a view draws, as text for a screen reader: the month list or the year's card
// as a table (its rows, then the totals row) or the graph as lines.
struct ViewReadout
{
    bool table = false;
    QString title;
    QString description;
    QStringList headings;      // the table's columns, left to right
    QList<double> columnEdges; // twips: each column's left edge, then the last right edge
    QList<QStringList> rows;   // a table row's cells, or one line of the graph
    QList<QRectF> rowPlaces;   // twips on the surface, one a row

    int columnCount() const { return table ? int(headings.size()) : 1; }
    // A row in one line, each cell after its heading: "09/5 書籍 1 冊子 0 …".
    QString rowText(int row) const;
};
