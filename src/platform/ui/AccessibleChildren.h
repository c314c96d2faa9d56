#pragma once

#include <QAccessible>
#include <QHash>

// A child that is no widget and has none of its own (a list's entry, a drawn
// choice, a cell of a drawn table): what every such leaf answers alike.
class AccessibleLeaf : public QAccessibleInterface
{
public:
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *owner = parent();
        return owner ? owner->window() : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
};

// Children that are no widgets (a list's entries, a panel's drawn choices): each made
// once, when first asked for, and kept registered with Qt for its parent's life.
class AccessibleChildren
{
public:
    AccessibleChildren() = default;
    AccessibleChildren(const AccessibleChildren &) = delete;
    AccessibleChildren &operator=(const AccessibleChildren &) = delete;
    ~AccessibleChildren()
    {
        for (QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The child at `index`, made by `make(index)` the first time.
    template <typename Make>
    QAccessibleInterface *at(int index, Make &&make) const
    {
        if (auto found = m_ids.constFind(index); found != m_ids.constEnd())
            return QAccessible::accessibleInterface(*found);
        QAccessibleInterface *child = make(index);
        m_ids.insert(index, QAccessible::registerAccessibleInterface(child));
        return child;
    }

    int indexOf(const QAccessibleInterface *child) const
    {
        for (auto id = m_ids.cbegin(); id != m_ids.cend(); ++id)
            if (QAccessible::accessibleInterface(id.value()) == child)
                return id.key();
        return -1;
    }

private:
    mutable QHash<int, QAccessible::Id> m_ids;
};
