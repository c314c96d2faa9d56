#pragma once

#include <QAccessibleWidget>
#include <QHash>

class ViewPanel;

// What a screen reader gets of a view's drawing: the month list or a card as a table
// of cells (day rows, then the totals row; a marked day row is its selection), the
// graph as a chart of text lines. The panel's own child widgets come first among
// the children, the cells or lines after them.
class ViewPanelAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit ViewPanelAccessible(ViewPanel *panel);
    ~ViewPanelAccessible() override;

    ViewPanel *panel() const;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    int widgetCount() const;
    // A cell or line, made once and kept registered for the panel's life.
    QAccessibleInterface *item(int row, int column) const;
    // The day rows are selectable; the totals row and the graph's lines are not.
    bool isDayRow(int row) const;

    mutable QHash<quint64, QAccessible::Id> m_items;
};
