#pragma once

#include <QAccessibleWidget>

class Label;

// A month or year link beside the overview's title, read as a button that presses
// as a click does; the title between them is read as text.
class PeriodLinkAccessible : public QAccessibleWidget
{
public:
    PeriodLinkAccessible(Label *label, bool isLink);

    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    Label *label() const;
    bool m_isLink;
};
