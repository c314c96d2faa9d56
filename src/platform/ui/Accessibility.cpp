#include "platform/ui/Accessibility.h"

#include "platform/ui/AccessibleChildren.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpinBar.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPointer>

#include <memory>

namespace {

const char *const ButtonProperty = "zelAnnouncedAsButton";
const char *const RoleProperty = "zelAccessibleRole";

QString &applicationName()
{
    static QString name;
    return name;
}

// The spinner's value is what its label shows: the date for the date spin, the
// count for a counter, whose bar holds it negated. It lies under another control,
// so a screen reader finds it at the label's place.
// A value shown that a value interface can hold: a count, not a date.
bool isNumber(const QString &shown)
{
    bool number = false;
    shown.toInt(&number);
    return number;
}

// Its text is the value as shown, as a spin box's own, and Increase and Decrease
// step it as Up and Down do.
class SpinBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface
{
public:
    explicit SpinBarAccessible(SpinBar *spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox)
    {
    }

    SpinBar *spin() const { return static_cast<SpinBar *>(widget()); }

    QString shown() const
    {
        return spin()->valueLabel() ? spin()->valueLabel()->caption() : QString::number(spin()->value());
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }

    void doAction(const QString &name) override
    {
        if (!spin()->isEnabled())
            return;
        if (name == QAccessibleActionInterface::increaseAction())
            spin()->stepTowardsTop(1);
        else if (name == QAccessibleActionInterface::decreaseAction())
            spin()->stepTowardsTop(-1);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == QAccessibleActionInterface::increaseAction())
            return {QStringLiteral("Up")};
        if (name == QAccessibleActionInterface::decreaseAction())
            return {QStringLiteral("Down")};
        return {};
    }

    // The text, read only: no selection, the caret before it.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QRect rect() const override
    {
        Label *label = spin()->valueLabel();
        if (!label || !label->isVisible())
            return QAccessibleWidget::rect();
        return QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    }

    // The bar inside draws the spinner; it is no control of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // A value that is no number (a date) is read as text alone.
        if (type == QAccessible::ValueInterface)
            return numericValue() ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return spin()->value(); }
    void setCurrentValue(const QVariant &value) override { spin()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return qMax(spin()->topValue(), spin()->bottomValue()); }
    QVariant minimumValue() const override { return qMin(spin()->topValue(), spin()->bottomValue()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    bool numericValue() const { return !spin()->valueLabel() || isNumber(spin()->valueLabel()->caption()); }
};

// A label or a picture used as a button: it takes no focus, so the press action is
// the keyboard's and the screen reader's way to it.
class ClickableAccessible : public QAccessibleWidget
{
public:
    explicit ClickableAccessible(QWidget *control)
        : QAccessibleWidget(control, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *label = qobject_cast<Label *>(widget()))
                return label->caption().remove(u'<').remove(u'>').trimmed();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && widget()->isEnabled() && widget()->isVisible())
            QMetaObject::invokeMethod(widget(), "click");
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The bar inside a spinner draws it and holds its value negated: no control of its
// own. Invalid, it is never told of, so none of its changes reaches a screen reader.
class SilentAccessible : public QAccessibleWidget
{
public:
    explicit SilentAccessible(QWidget *widget)
        : QAccessibleWidget(widget)
    {
    }
    bool isValid() const override { return false; }
};

// A list's entries as a screen reader should have them: the selected one focused
// only while the list has the keys, where Qt's own says so of any current entry,
// so that an unfocused list seemed to hold the focus.
class ListEntryAccessible : public AccessibleLeaf
{
public:
    ListEntryAccessible(ListBox *list, int row)
        : m_list(list)
        , m_row(row)
    {
    }

    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QString text(QAccessible::Text type) const override
    {
        return isValid() && type == QAccessible::Name ? m_list->list(m_row) : QString();
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = m_list->visualItemRect(m_list->item(m_row));
        return QRect(m_list->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid() || !m_list->isVisible()
            || !m_list->viewport()->rect().intersects(m_list->visualItemRect(m_list->item(m_row)))) {
            state.invisible = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.disabled = !m_list->isEnabled();
        state.selected = m_list->listIndex() == m_row;
        state.focused = state.selected && m_list->hasFocus();
        return state;
    }

private:
    QPointer<ListBox> m_list;
    int m_row;
};

class ListBoxAccessible : public QAccessibleWidget
{
public:
    explicit ListBoxAccessible(ListBox *list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }

    ListBox *list() const { return static_cast<ListBox *>(widget()); }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return list()->text();
        return QAccessibleWidget::text(type);
    }
    // The entries alone: the scroll bars are the view's, not the user's.
    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return m_entries.at(index, [this](int row) { return new ListEntryAccessible(list(), row); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_entries.indexOf(child); }
    QAccessibleInterface *focusChild() const override
    {
        return list()->hasFocus() ? child(list()->listIndex()) : nullptr;
    }

private:
    AccessibleChildren m_entries;
};

// A drop-down list named by its caption, its value the entry chosen: Qt's own names
// such a box by that entry, so that the start page's box said 表紙, not what it is.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(ComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    ComboBox *combo() const { return static_cast<ComboBox *>(widget()); }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(type);
    }
    QStringList actionNames() const override { return {QAccessibleActionInterface::showMenuAction()}; }
    void doAction(const QString &name) override
    {
        if (name == QAccessibleActionInterface::showMenuAction() && combo()->isEnabled())
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {QStringLiteral("Alt+Down")}; }
};

class NamedApplication : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !applicationName().isEmpty())
            return applicationName();
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpinBar"))
        return new SpinBarAccessible(static_cast<SpinBar *>(object));
    if (className == QLatin1String("ComboBox"))
        return new ComboBoxAccessible(static_cast<ComboBox *>(object));
    if (className == QLatin1String("ListBox"))
        return new ListBoxAccessible(static_cast<ListBox *>(object));
    if (object->isWidgetType() && qobject_cast<SpinBar *>(object->parent()))
        return new SilentAccessible(static_cast<QWidget *>(object));
    if (object->isWidgetType() && Accessibility::markOf(object, ButtonProperty).toBool())
        return new ClickableAccessible(static_cast<QWidget *>(object));
    if (const QVariant role = object->isWidgetType() ? Accessibility::markOf(object, RoleProperty) : QVariant();
        role.isValid())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
    if (object == qApp && className == QLatin1String(qApp->metaObject()->className()))
        return new NamedApplication;
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void setApplicationName(const QString &name)
{
    install();
    applicationName() = name;
}

void announceAsButton(QWidget *control)
{
    install();
    control->setProperty(ButtonProperty, true);
    forgetOtherDescription(control, QAccessible::Button);
}

void forgetOtherDescription(QWidget *control, QAccessible::Role role)
{
    if (QAccessibleInterface *described = QAccessible::queryAccessibleInterface(control);
        described && described->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
}

void announceAs(QWidget *control, QAccessible::Role role)
{
    install();
    control->setProperty(RoleProperty, int(role));
    forgetOtherDescription(control, role);
}

QVariant markOf(const QObject *object, const char *name)
{
    // property() would search the class's own properties first, each by its name.
    return object->dynamicPropertyNames().contains(QByteArrayView(name)) ? object->property(name) : QVariant();
}

void followValueLabel(SpinBar *spin, Label *label)
{
    install();
    // As a spin box says it: its value changed, and its text with it, so that a date,
    // which no value interface holds, is spoken too.
    auto shown = std::make_shared<QString>(label->caption());
    QObject::connect(label, &Label::change, spin, [spin, label, shown] {
        // A value that is no number (a date) has no value to change: its text says it.
        if (isNumber(label->caption())) {
            QAccessibleValueChangeEvent valueChanged(spin, label->caption());
            QAccessible::updateAccessibility(&valueChanged);
        }
        QAccessibleTextUpdateEvent textChanged(spin, 0, *shown, label->caption());
        QAccessible::updateAccessibility(&textChanged);
        *shown = label->caption();
    });
}

} // namespace Accessibility
