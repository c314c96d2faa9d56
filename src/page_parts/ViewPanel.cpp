/*
 * Draws a view through PictureBox and lays the marked row and a focus frame over that drawing. It
 * also keeps the readout that a screen reader gets through ViewPanelAccessible. setReadout and
 * setMarkedRow update this state, repaint, and raise accessibility events. A new readout raises a
 * name change. A newly marked row raises a focus event on its first cell when the panel has focus.
 */
#include "page_parts/ViewPanel.h"

#include "page_parts/ViewPanelAccessible.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Twips.h"

#include <QAccessible>
#include <QPainter>

ViewPanel::ViewPanel(QWidget *parent)
    : PictureBox(parent)
{
    // No platform control says what a view draws.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (auto *panel = qobject_cast<ViewPanel *>(object))
                return new ViewPanelAccessible(panel);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    // The only stop on the page: the keys of the list and the graph land here.
    setFocusPolicy(Qt::StrongFocus);
}

void ViewPanel::setReadout(const ViewReadout &readout)
{
    m_readout = readout;
    // A marked row past the new readout's rows is dropped, so the mark never points outside it.
    if (m_markedRow >= m_readout.rows.size())
        m_markedRow = -1;
    // A view drawn hidden says its new month or year once it is shown again, as a
    // screen reader hears nothing of an object that is not showing.
    if (isVisible())
        tellName();
    else
        m_nameUntold = true;
    update();
}

void ViewPanel::tellName()
{
    m_nameUntold = false;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void ViewPanel::showEvent(QShowEvent *event)
{
    PictureBox::showEvent(event);
    if (m_nameUntold)
        tellName();
}

void ViewPanel::setMarkedRow(int row)
{
    // Rows below -1 or past the readout are ignored, and so is the row already marked, which
    // spares a repaint and a repeated focus event.
    if (row < -1 || row >= m_readout.rows.size() || row == m_markedRow)
        return;
    m_markedRow = row;
    update();
    tellMarkedRow();
}

void ViewPanel::tellMarkedRow()
{
    // Nothing is sent without a marked row, without focus, or with no assistive client active.
    if (m_markedRow < 0 || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = panel ? panel->tableInterface() : nullptr;
    if (QAccessibleInterface *cell = table ? table->cellAt(m_markedRow, 0) : nullptr) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void ViewPanel::paintEvent(QPaintEvent *event)
{
    PictureBox::paintEvent(event);
    QPainter painter(this);
    // The list of places is checked apart from the rows, so a marked row with no place draws
    // nothing.
    if (m_markedRow >= 0 && m_markedRow < m_readout.rowPlaces.size()) {
        const QRect row = Twips::toPixels(m_readout.rowPlaces[m_markedRow]);
        QColor shade = Colors::Blue;
        // Blue at alpha 48 of 255 lets the drawing show through; the 2-pixel outline is inset one
        // pixel to stay inside the row.
        shade.setAlpha(48);
        painter.fillRect(row, shade);
        painter.setPen(QPen(Colors::Blue, 2));
        painter.drawRect(row.adjusted(1, 1, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(Colors::Blue, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ViewPanel::focusInEvent(QFocusEvent *event)
{
    PictureBox::focusInEvent(event);
    // A focus change repaints to add or remove the dashed frame; gaining focus also tells the
    // marked row to a screen reader.
    update();
    tellMarkedRow();
}

void ViewPanel::focusOutEvent(QFocusEvent *event)
{
    PictureBox::focusOutEvent(event);
    update();
}
