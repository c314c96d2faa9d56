/*
 * Builds one label per layout on the page, files each under its entry, and turns the labels' mouse
 * moves and clicks into the bar's hovered and clicked signals. The other methods reach a label
 * through that table.
 */
#include "page_parts/NavigationBar.h"

#include "platform/ui/NavLabel.h"

#include <QWidget>

NavigationBar::NavigationBar(QWidget *page, std::span<const NavLabelLayout> layouts)
    : QObject(page)
{
    setObjectName(QStringLiteral("navigationBar"));
    for (const NavLabelLayout &layout : layouts) {
        auto *label = new NavLabel(QString::fromUtf8(layout.caption), page);
        label->setObjectName(QLatin1String(layout.name));
        // Every label is the same 255 twips high; only its left, top and width come from the
        // layout.
        label->setTwipsGeometry(layout.left, layout.top, layout.width, 255);
        // The entry is copied into each lambda, so every label reports its own entry.
        const NavEntry entry = layout.entry;
        connect(label, &Label::mouseMove, this, [this, entry] { emit hovered(entry); });
        connect(label, &Label::click, this, [this, entry] { emit clicked(entry); });
        navLabels[entry] = label;
    }
}

void NavigationBar::highlight(NavEntry entry)
{
    // Labels are cleared only when the entry is not bold yet, so moving over one label repaints
    // nothing. hoveredNav is set either way, so unhighlightHovered finds it.
    if (!navLabels[entry]->isHighlighted()) {
        for (NavLabel *label : navLabels)
            if (label)
                label->setHighlighted(false);
        navLabels[entry]->setHighlighted(true);
    }
    hoveredNav = entry;
}

void NavigationBar::unhighlightHovered()
{
    if (navLabels[hoveredNav])
        navLabels[hoveredNav]->setHighlighted(false);
}

void NavigationBar::showSummaryCaption(bool summary)
{
    navLabels[NavEntry::Contents]->setCaption(summary ? QStringLiteral("<<記録ページ")
                                                      : QStringLiteral("<<目次"));
}

void NavigationBar::describeKey(NavEntry entry, const QString &key)
{
    navLabels[entry]->setAccessibleDescription(key);
}

void NavigationBar::setEntryVisible(NavEntry entry, bool visible)
{
    navLabels[entry]->setVisible(visible);
}

bool NavigationBar::isEntryHidden(NavEntry entry) const
{
    return navLabels[entry]->isHidden();
}

void NavigationBar::setEntriesEnabled(bool enabled)
{
    for (NavLabel *label : navLabels)
        if (label)
            label->setEnabled(enabled);
}
