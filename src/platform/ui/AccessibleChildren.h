#pragma once

#include <QAccessible>
#include <QHash>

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
