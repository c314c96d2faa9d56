#pragma once

#include "platform/ui/PictureBox.h"

#include "page_parts/ViewReadout.h"

// A view's drawing surface: the overview's list and graph, the year's record card. Beside the drawing it holds what the drawing says
// as text, for a screen reader, and it shows the marked day row and its focus over
// the drawing, never in it, so that the drawing stays as drawn.
class ViewPanel : public PictureBox
{
    Q_OBJECT

public:
    explicit ViewPanel(QWidget *parent = nullptr);

    void setReadout(const ViewReadout &readout);
    const ViewReadout &readout() const { return m_readout; }

    // A row of the readout, 0-based, outlined over the drawing; -1 for none.
    void setMarkedRow(int row);
    int markedRow() const { return m_markedRow; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void tellMarkedRow();
    void tellName();

    ViewReadout m_readout;
    int m_markedRow = -1;
    bool m_nameUntold = false;
};
