/*
 * Gives a ViewPanel's readout to assistive technology. The panel is a table when the readout is
 * one and a chart otherwise, and its children are its real child widgets followed by one leaf per
 * readout cell, row by row. item makes leaves on demand, registers them with QAccessible and
 * caches them by row and column, so a cell keeps one interface while the panel's interface lives;
 * the destructor removes them. Leaves read the readout anew on each query. Selection is the
 * panel's marked row, changed through setMarkedRow.
 */
#include "page_parts/ViewPanelAccessible.h"

#include "page_parts/ViewPanel.h"
#include "platform/ui/AccessibleChildren.h"
#include "platform/ui/Twips.h"

#include <QPointer>

namespace {

// Packs a row and a column into one map key, the row in the high 32 bits and the column in the
// low. Row 2, column 3 gives 0x0000000200000003, which indexOfChild splits back.
quint64 itemKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// One cell of the list, or one line of the graph. It reads the panel's readout
// as it stands, so a redrawn month answers with the new figures.
class ViewItemAccessible : public AccessibleLeaf, public QAccessibleTableCellInterface
{
public:
    ViewItemAccessible(ViewPanel *panel, int row, int column)
        : m_panel(panel)
        , m_row(row)
        , m_column(column)
    {
    }

    // Checks against the readout held now, so a leaf cached for a larger month turns invalid once
    // a smaller one is set, and it then answers with empty text and an empty rectangle. The
    // QPointer also fails the check once the panel is gone.
    bool isValid() const override
    {
        return m_panel && m_row < m_panel->readout().rows.size()
               && m_column < m_panel->readout().rows[m_row].size();
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_panel); }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return QString();
        const ViewReadout &readout = m_panel->readout();
        switch (type) {
        case QAccessible::Name:
            return readout.rows[m_row][m_column];
        case QAccessible::Description:
            // The row whole, for a reader that reads a row by its first cell.
            return readout.table && m_column == 0 ? readout.rowText(m_row) : QString();
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid() || m_row >= m_panel->readout().rowPlaces.size())
            return QRect();
        const ViewReadout &readout = m_panel->readout();
        // The row's place spans the drawing. In a table with an edge on both sides of the column,
        // it is narrowed to that column; otherwise the whole row stands for the cell. Twips become
        // pixels, then screen coordinates.
        QRectF place = readout.rowPlaces[m_row];
        if (readout.table && m_column + 1 < readout.columnEdges.size()) {
            place.setLeft(readout.columnEdges[m_column]);
            place.setRight(readout.columnEdges[m_column + 1]);
        }
        const QRect pixels = Twips::toPixels(place);
        return QRect(m_panel->mapToGlobal(pixels.topLeft()), pixels.size());
    }
    QAccessible::Role role() const override
    {
        return m_panel && m_panel->readout().table ? QAccessible::Cell : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        if (!isValid() || !m_panel->isVisible()) {
            state.invisible = true;
            return state;
        }
        // Only table rows before the last can be selected or focused, as in isDayRow. A leaf is
        // focused when its row is marked, it is in the first column and the panel has focus.
        if (m_panel->readout().table && m_row + 1 < m_panel->readout().rows.size()) {
            state.selectable = true;
            state.selected = isSelected();
            state.focusable = true;
            state.focused = isSelected() && m_column == 0 && m_panel->hasFocus();
        }
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Outside a table a leaf is plain text and offers no cell interface.
        if (type == QAccessible::TableCellInterface && m_panel && m_panel->readout().table)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return m_panel && m_panel->markedRow() == m_row; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<ViewPanel> m_panel;
    int m_row;
    int m_column;
};

} // namespace

ViewPanelAccessible::ViewPanelAccessible(ViewPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Table)
{
}

ViewPanelAccessible::~ViewPanelAccessible()
{
    // Leaves are owned by QAccessible's registry, so they are removed by id rather than deleted
    // here.
    for (QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

ViewPanel *ViewPanelAccessible::panel() const
{
    return static_cast<ViewPanel *>(widget());
}

void *ViewPanelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table interface is offered only while the readout is a table.
    if (type == QAccessible::TableInterface && panel()->readout().table)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role ViewPanelAccessible::role() const
{
    return panel()->readout().table ? QAccessible::Table : QAccessible::Chart;
}

QString ViewPanelAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return panel()->readout().title;
    case QAccessible::Description:
        return panel()->readout().description;
    default:
        return QAccessibleWidget::text(type);
    }
}

int ViewPanelAccessible::widgetCount() const
{
    return QAccessibleWidget::childCount();
}

int ViewPanelAccessible::childCount() const
{
    const ViewReadout &readout = panel()->readout();
    // Example: one child widget and a readout of 10 rows by 4 columns report 41 children.
    return widgetCount() + int(readout.rows.size()) * readout.columnCount();
}

QAccessibleInterface *ViewPanelAccessible::child(int index) const
{
    // Indices below the widget count go to the real child widgets. Past them, index 11 with 2
    // widgets and 4 columns leaves 9, which is row 2, column 1.
    const int widgets = widgetCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const int columns = panel()->readout().columnCount();
    const int rest = index - widgets;
    return item(rest / columns, rest % columns);
}

int ViewPanelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // A child with an object is one of the real widgets. A leaf is found in the cache by identity
    // and its key turned back into an index, or -1 when the readout has shrunk below it.
    if (child->object())
        return QAccessibleWidget::indexOfChild(child);
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) != child)
            continue;
        const int row = int(it.key() >> 32);
        const int column = int(it.key() & 0xffffffff);
        if (row >= rowCount() || column >= panel()->readout().columnCount())
            return -1;
        return widgetCount() + row * panel()->readout().columnCount() + column;
    }
    return -1;
}

QAccessibleInterface *ViewPanelAccessible::focusChild() const
{
    const int marked = panel()->markedRow();
    // Focus goes to the marked row's first cell, and only while the panel itself has focus.
    if (!panel()->hasFocus() || marked < 0)
        return nullptr;
    return item(marked, 0);
}

QAccessibleInterface *ViewPanelAccessible::item(int row, int column) const
{
    const ViewReadout &readout = panel()->readout();
    if (row < 0 || row >= readout.rows.size() || column < 0 || column >= readout.columnCount())
        return nullptr;
    const quint64 key = itemKey(row, column);
    // A leaf already made is returned through the registry. Otherwise one is made and registered,
    // and its id is kept for the destructor.
    if (const auto found = m_items.constFind(key); found != m_items.cend())
        return QAccessible::accessibleInterface(*found);
    auto *made = new ViewItemAccessible(panel(), row, column);
    m_items.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

bool ViewPanelAccessible::isDayRow(int row) const
{
    const ViewReadout &readout = panel()->readout();
    // A table's last row is never a day row, so it cannot be selected, and a chart has none.
    return readout.table && row >= 0 && row + 1 < readout.rows.size();
}

QAccessibleInterface *ViewPanelAccessible::cellAt(int row, int column) const
{
    return item(row, column);
}

int ViewPanelAccessible::rowCount() const
{
    return int(panel()->readout().rows.size());
}

int ViewPanelAccessible::columnCount() const
{
    return panel()->readout().columnCount();
}

QString ViewPanelAccessible::columnDescription(int column) const
{
    return panel()->readout().headings.value(column);
}

QString ViewPanelAccessible::rowDescription(int row) const
{
    // A row is described by its first cell; a row out of range gives an empty string through
    // value.
    return panel()->readout().rows.value(row).value(0);
}

bool ViewPanelAccessible::isRowSelected(int row) const
{
    return row >= 0 && row == panel()->markedRow();
}

QList<int> ViewPanelAccessible::selectedRows() const
{
    // At most one row, the marked one, is selected.
    return panel()->markedRow() >= 0 ? QList<int>{panel()->markedRow()} : QList<int>{};
}

int ViewPanelAccessible::selectedRowCount() const
{
    return int(selectedRows().size());
}

int ViewPanelAccessible::selectedCellCount() const
{
    // The whole marked row counts as selected, one cell per column.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface *> ViewPanelAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column)
            cells << item(row, column);
    return cells;
}

bool ViewPanelAccessible::selectRow(int row)
{
    // Selecting a day marks it, as the arrow keys do.
    if (!isDayRow(row))
        return false;
    panel()->setMarkedRow(row);
    return true;
}

bool ViewPanelAccessible::unselectRow(int row)
{
    // Only the marked row can be unselected, which clears the mark.
    if (!isRowSelected(row))
        return false;
    panel()->setMarkedRow(-1);
    return true;
}
