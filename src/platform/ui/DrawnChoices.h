#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// Choices drawn on a panel (the calendar's days, the number pad's numbers, the file
// menu's commands), offered to a screen reader as objects of their own: each a child
// of the panel with its name and place, the one the keys are on focused and
// selected, so that every arrow key is heard.
class DrawnChoices : public QObject
{
    Q_OBJECT

public:
    struct Choice
    {
        QString name;
        QRect place; // in the panel's pixels
    };

    DrawnChoices(QWidget *panel, QAccessible::Role panelRole, QAccessible::Role choiceRole);

    // The choices as drawn now.
    void setChoices(const QList<Choice> &choices);
    // The choice the keys are on, or -1; a screen reader is told of a new one while
    // the panel has the keys.
    void setMarked(int index);

    QWidget *panel() const;
    const QList<Choice> &choices() const { return m_choices; }
    int marked() const { return m_marked; }
    QAccessible::Role panelRole() const { return m_panelRole; }
    QAccessible::Role choiceRole() const { return m_choiceRole; }

    // The panel's, when it has any.
    static DrawnChoices *of(QObject *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The marked choice said to have the focus, as the panel has it.
    void tellMarked();

    QAccessible::Role m_panelRole;
    QAccessible::Role m_choiceRole;
    QList<Choice> m_choices;
    int m_marked = -1;
};
