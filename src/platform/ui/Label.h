#pragma once

#include "platform/ui/Control.h"

#include <QLabel>

#include <memory>

struct LaidOutText;

// A caption that reports the mouse in twips and a change of its caption.
// Set the caption with setCaption: QLabel::setText bypasses the change signal.
class Label : public QLabel, public Control
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    // Emits change only when the text differs from the caption shown.
    void setCaption(const QString &caption);
    QString caption() const { return text(); }

    // A back colour makes the label opaque; transparent again shows what lies behind.
    void setBackColor(const QColor &color) override;
    void setTransparent(bool transparent);
    bool isTransparent() const { return !autoFillBackground(); }

    void setBorder(bool single);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
    // A caption wider than the label is drawn narrower rather than cut or run into a
    // neighbour: another system's font for the same name may be wider.
    void setShrinkToFit(bool shrink);

signals:
    void click();
    void change();
    // Any button, at the mouse's place in twips: no window asks which button.
    void mouseUp(QPointF twips);
    void mouseMove(QPointF twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool drawsItsOwnText() const;

    // The caption's glyphs as QLabel lays them out, shared by every label showing
    // the same text in the same font: shaping the text again at every repaint was
    // most of the cost of showing a day.
    std::shared_ptr<const LaidOutText> m_laidOut;
    // The caption narrowed to fit, for the m_laidOut and width it was made from.
    std::shared_ptr<const LaidOutText> fitted(qreal width);
    bool m_shrinkToFit = false;
    std::shared_ptr<const LaidOutText> m_fitted;
    std::shared_ptr<const LaidOutText> m_fittedFrom; // held: a freed layout's address may come back
    qreal m_fittedWidth = 0;
};
