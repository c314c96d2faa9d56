/*
 * Gives each choice drawn on a panel an accessible object of its own. The constructor marks the
 * panel with a property pointing back at the DrawnChoices, and a factory installed once answers
 * for any marked widget with a DrawnChoicesAccessible. That interface lists the choices as
 * children, built lazily as ChoiceAccessible leaves and kept registered. Each leaf reads its name,
 * place and state from the DrawnChoices on every call, so setChoices and setMarked rebuild
 * nothing.
 */
#include "platform/ui/DrawnChoices.h"

#include "platform/ui/AccessibleChildren.h"
#include "platform/ui/Accessibility.h"


#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

const char *const ChoicesProperty = "zelDrawnChoices";

class ChoiceAccessible : public AccessibleLeaf
{
public:
    ChoiceAccessible(DrawnChoices *choices, int index)
        : m_choices(choices)
        , m_index(index)
    {
    }

    // A leaf stays registered for its index, so after the list shrinks, or the DrawnChoices is
    // destroyed and the QPointer goes null, it reports itself invalid instead of reading past the
    // list.
    bool isValid() const override { return m_choices && m_index < m_choices->choices().size(); }
    QAccessibleInterface *parent() const override
    {
        return m_choices ? QAccessible::queryAccessibleInterface(m_choices->panel()) : nullptr;
    }

    QString text(QAccessible::Text type) const override
    {
        return isValid() && type == QAccessible::Name ? m_choices->choices()[m_index].name : QString();
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = m_choices->choices()[m_index].place;
        // Places are kept in panel pixels, but an accessible rect is in screen coordinates, hence
        // the mapping of the corner.
        return QRect(m_choices->panel()->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return m_choices ? m_choices->choiceRole() : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid() || !m_choices->panel()->isVisible()) {
            state.invisible = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // Only the marked choice is selected, and it counts as focused only while the panel holds
        // the keyboard focus.
        const bool marked = m_choices->marked() == m_index;
        state.selected = marked;
        state.focused = marked && m_choices->panel()->hasFocus();
        return state;
    }

private:
    QPointer<DrawnChoices> m_choices;
    int m_index;
};

class DrawnChoicesAccessible : public QAccessibleWidget
{
public:
    DrawnChoicesAccessible(QWidget *panel, DrawnChoices *choices)
        : QAccessibleWidget(panel, choices->panelRole())
        , m_choices(choices)
    {
    }

    // The choices alone: the panel's frames and marks are drawing, not controls.
    int childCount() const override { return m_choices ? int(m_choices->choices().size()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The first ask for an index builds and registers the leaf; later asks return the same
        // one, so a reader sees one object per index.
        return m_items.at(index, [this](int choice) { return new ChoiceAccessible(m_choices, choice); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_items.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // childAt is given screen coordinates, as rect() returns, so a linear scan finds the
        // choice under the point.
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // With nothing marked, marked() is -1 and child() rejects it, so there is no focus child.
        return m_choices && widget()->hasFocus() ? child(m_choices->marked()) : nullptr;
    }

private:
    QPointer<DrawnChoices> m_choices;
    AccessibleChildren m_items;
};

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    // Only panels carrying the mark are answered; nullptr leaves every other object to the other
    // factories and Qt's own descriptions.
    if (DrawnChoices *choices = DrawnChoices::of(object))
        return new DrawnChoicesAccessible(static_cast<QWidget *>(object), choices);
    return nullptr;
}

} // namespace

DrawnChoices::DrawnChoices(QWidget *panel, QAccessible::Role panelRole, QAccessible::Role choiceRole)
    : QObject(panel)
    , m_panelRole(panelRole)
    , m_choiceRole(choiceRole)
{
    // A function-local static is initialised once, so the factory is installed one time however
    // many panels are made.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Stored as a QObject pointer so that of() can check it with qobject_cast on the way back.
    panel->setProperty(ChoicesProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    panel->installEventFilter(this);
    // Qt may have described the panel already, without its choices.
    Accessibility::forgetOtherDescription(panel, panelRole);
}

QWidget *DrawnChoices::panel() const
{
    return static_cast<QWidget *>(parent());
}

DrawnChoices *DrawnChoices::of(QObject *panel)
{
    // An unmarked panel gives an empty QVariant, whose QObject pointer is null, and the cast then
    // yields null.
    return panel ? qobject_cast<DrawnChoices *>(Accessibility::markOf(panel, ChoicesProperty).value<QObject *>())
                 : nullptr;
}

void DrawnChoices::setChoices(const QList<Choice> &choices)
{
    m_choices = choices;
    // A mark past the new end is dropped to -1 without any event.
    if (m_marked >= m_choices.size())
        m_marked = -1;
}

void DrawnChoices::setMarked(int index)
{
    // An out-of-range index becomes -1; an unchanged mark returns early, so a screen reader is not
    // told twice.
    if (index >= m_choices.size())
        index = -1;
    if (index == m_marked)
        return;
    m_marked = index;
    tellMarked();
}

bool DrawnChoices::eventFilter(QObject *watched, QEvent *event)
{
    // The panel taking the keys is heard as the choice they are on.
    if (watched == panel() && event->type() == QEvent::FocusIn)
        tellMarked();
    return QObject::eventFilter(watched, event);
}

void DrawnChoices::tellMarked()
{
    // Nothing is sent without a mark, while another widget has the keys, or while no assistive
    // tool is listening.
    if (m_marked < 0 || !panel()->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleInterface *panelInterface = QAccessible::queryAccessibleInterface(panel());
    if (QAccessibleInterface *choice = panelInterface ? panelInterface->child(m_marked) : nullptr) {
        // Focus first, then Selection: the reader moves to the choice and learns that it is the
        // selected one.
        QAccessibleEvent focus(choice, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        QAccessibleEvent selected(choice, QAccessible::Selection);
        QAccessible::updateAccessibility(&selected);
    }
}
