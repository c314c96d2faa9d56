#pragma once

#include "data/NavEntry.h"
#include "platform/core/EnumArray.h"

#include <QObject>

class NavLabel;
class QWidget;

// The record page's row of commands across its top and bottom edges.
class NavigationBar : public QObject
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *page);

    // Bold and yellow under the mouse, the others regular; hovering the entry that
    // is already bold changes nothing.
    void highlight(NavEntry entry);
    // The entry last hovered or clicked back to regular.
    void unhighlightHovered();
    void setHovered(NavEntry entry) { hoveredNav = entry; }

    // In the summary state the contents entry leads back to the record.
    void showSummaryCaption(bool summary);

    // The page has no Back entry: its slot stays empty.
    EnumArray<NavEntry, NavLabel *, NavEntryCount> navLabels{};
    NavEntry hoveredNav = NavEntry::Contents;

signals:
    void hovered(NavEntry entry);
    void clicked(NavEntry entry);
};
