/*
 * Keeps the overview's hover emphasis in step with the mouse. The navigation bar's hovered signal,
 * each period link's mouse moves and the view's mouse moves each call one handler. That handler
 * lights or unlights the bar's command and sets or clears bold and underline on the previous and
 * next links. The links are held by reference, so the array passed in must outlive this object,
 * which the page owns as its QObject parent.
 */
#include "overview/OverviewHover.h"

#include "data/NotebookState.h"
#include "page_parts/NavigationBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

OverviewHover::OverviewHover(QWidget *page, NavigationBar &bar, const PeriodLabels &links, PictureBox *view,
                             const NotebookState &state)
    : QObject(page)
    , m_bar(bar)
    , m_links(links)
    , m_state(state)
{
    setObjectName(QStringLiteral("overviewHover"));
    connect(&bar, &NavigationBar::hovered, this, &OverviewHover::onNavHovered);
    for (PeriodLabel label : {PeriodLabel::Title, PeriodLabel::Previous, PeriodLabel::Next})
        connect(links[label], &Label::mouseMove, this, [this, label] { onPeriodLabelHovered(label); });
    connect(view, &PictureBox::mouseMove, this, &OverviewHover::onViewHovered);
}

void OverviewHover::setLinkEmphasis(PeriodLabel label, bool emphasised)
{
    m_links[label]->setFontBold(emphasised);
    m_links[label]->setFontUnderline(emphasised);
}

void OverviewHover::clearLinkEmphasis()
{
    setLinkEmphasis(PeriodLabel::Previous, false);
    setLinkEmphasis(PeriodLabel::Next, false);
}

void OverviewHover::onNavHovered(NavEntry entry)
{
    m_bar.highlight(entry);
    clearLinkEmphasis();
}

void OverviewHover::onPeriodLabelHovered(PeriodLabel label)
{
    m_bar.unhighlightHovered();
    if (label == PeriodLabel::Title)
        clearLinkEmphasis();
    else
        setLinkEmphasis(label, true);
}

void OverviewHover::onViewHovered()
{
    m_bar.unhighlightHovered();
    // In graph mode, moving over the view leaves the links' emphasis as it is.
    if (!m_state.graphMode)
        clearLinkEmphasis();
}

void OverviewHover::onBackgroundHovered()
{
    m_bar.unhighlightHovered();
    clearLinkEmphasis();
}
