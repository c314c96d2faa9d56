#pragma once

#include "data/NavEntry.h"
#include "overview/PeriodLabel.h"
#include "platform/core/EnumArray.h"

#include <QObject>

class Label;
class NavigationBar;
class PictureBox;
class QWidget;
struct NotebookState;

// What the mouse is over on the overview: a command lit, a link to the month or
// year before or after bold and underlined. Moving elsewhere turns them back.
class OverviewHover : public QObject
{
    Q_OBJECT

public:
    using PeriodLabels = EnumArray<PeriodLabel, Label *, 3>;

    // Follows the mouse over the bar's commands, the links and `view`.
    OverviewHover(QWidget *page, NavigationBar &bar, const PeriodLabels &links, PictureBox *view,
                  const NotebookState &state);

    void onNavHovered(NavEntry entry);
    void onPeriodLabelHovered(PeriodLabel label);
    void onViewHovered();
    void onBackgroundHovered();

private:
    void setLinkEmphasis(PeriodLabel label, bool emphasised);
    void clearLinkEmphasis();

    NavigationBar &m_bar;
    const PeriodLabels &m_links;
    const NotebookState &m_state;
};
