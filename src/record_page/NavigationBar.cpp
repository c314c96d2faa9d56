/*
 * Builds the record page's command labels from a fixed table and turns their mouse events into
 * hovered and clicked signals that carry the entry. highlight lights one label and clears the
 * others. The entry last passed is remembered in hoveredNav so that unhighlightHovered can clear
 * it.
 */
#include "record_page/NavigationBar.h"

#include "platform/ui/NavLabel.h"

#include <QWidget>

namespace {
struct NavLabelLayout
{
    NavEntry entry;
    const char *name;
    const char *caption;
    double left, top, width;
};
// Left, top and width are in twips, and every label is 255 high. Entries not in this table keep a
// null slot in navLabels.
constexpr NavLabelLayout NavLayouts[] = {
    {NavEntry::FileMenu, "navLabel_fileMenu", "<ﾌｧｲﾙ>", 240, 120, 975},
    {NavEntry::Overview, "navLabel_overview", "<一覧>", 1200, 120, 975},
    {NavEntry::Summary, "navLabel_summary", "<集計>", 2160, 120, 975},
    {NavEntry::Graph, "navLabel_graph", "<グラフ>", 3120, 120, 975},
    {NavEntry::Settings, "navLabel_settings", "<設定>", 4200, 120, 975},
    {NavEntry::Quit, "navLabel_quit", "<終了>", 5880, 120, 975},
    {NavEntry::Contents, "navLabel_contents", "<<目次", 360, 4200, 1575},
    {NavEntry::ReturnVisits, "navLabel_returnVisits", "再訪問記録>>", 5160, 4200, 1695},
};
} // namespace

NavigationBar::NavigationBar(QWidget *page)
    : QObject(page)
{
    setObjectName(QStringLiteral("navigationBar"));
    for (const NavLabelLayout &layout : NavLayouts) {
        auto *label = new NavLabel(QString::fromUtf8(layout.caption), page);
        label->setObjectName(QLatin1String(layout.name));
        label->setTwipsGeometry(layout.left, layout.top, layout.width, 255);
        const NavEntry entry = layout.entry;
        // entry is copied into each lambda, so every label reports its own entry. this as context
        // drops the connections together with the bar.
        connect(label, &Label::mouseMove, this, [this, entry] { emit hovered(entry); });
        connect(label, &Label::click, this, [this, entry] { emit clicked(entry); });
        navLabels[entry] = label;
    }
}

void NavigationBar::highlight(NavEntry entry)
{
    // The clearing is skipped when the entry is already lit, but hoveredNav is set either way.
    // Null slots are passed over while clearing.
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
    navLabels[hoveredNav]->setHighlighted(false);
}

void NavigationBar::showSummaryCaption(bool summary)
{
    navLabels[NavEntry::Contents]->setCaption(summary ? QStringLiteral("<<記録ページ")
                                                      : QStringLiteral("<<目次"));
}
