#pragma once

#include "data/NavEntry.h"
#include "platform/core/EnumArray.h"

#include <QObject>
#include <QString>

#include <span>

class NavLabel;
class QWidget;

// Where one command of a bar stands, in twips, and what it reads.
struct NavLabelLayout
{
    NavEntry entry;
    const char *name;
    const char *caption;
    double left, top, width;
};

// A page's row of commands across its top and bottom edges.
class NavigationBar : public QObject
{
    Q_OBJECT

public:
    NavigationBar(QWidget *page, std::span<const NavLabelLayout> layouts);

    // Bold and yellow under the mouse, the others regular; hovering the entry that
    // is already bold changes nothing.
    void highlight(NavEntry entry);
    // The entry last hovered or clicked back to regular.
    void unhighlightHovered();
    void setHovered(NavEntry entry) { hoveredNav = entry; }

    // In the summary state the contents entry leads back to the record.
    void showSummaryCaption(bool summary);

    // A screen reader tells the key beside the command.
    void describeKey(NavEntry entry, const QString &key);
    void setEntryVisible(NavEntry entry, bool visible);
    bool isEntryHidden(NavEntry entry) const;
    // No entry takes a click, nor a screen reader's press, while off.
    void setEntriesEnabled(bool enabled);

    // Entries the page has no command for keep an empty slot.
    EnumArray<NavEntry, NavLabel *, NavEntryCount> navLabels{};
    NavEntry hoveredNav = NavEntry::Contents;

signals:
    void hovered(NavEntry entry);
    void clicked(NavEntry entry);
};
