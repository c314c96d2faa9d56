#pragma once

#include "data/NavEntry.h"
#include "page_parts/DataFilePrompts.h"
#include "platform/core/EnumArray.h"

#include <QWidget>
#include <array>

class ImageControl;
class Label;
class NavigationBar;
class PictureBox;
struct NotebookState;
struct Services;

enum class PeriodLabel { Title = 0, Previous = 1, Next = 2 };

// The second window: one month's day list, or one service year's graph of hours
// with the year's totals. It reads the data file for every drawing, never writes it.
class OverviewPage : public QWidget
{
    Q_OBJECT

public:
    OverviewPage(NotebookState &state, Services &services, QWidget *parent = nullptr);

    // Draws the view the state asks for and shows the page centred.
    void showPage();
    void load();
    void activate();
    // True when the key was a command of the page.
    bool keyReleased(Qt::Key key);

    void onNavClicked(NavEntry entry);
    void onNavHovered(NavEntry entry);
    void onPeriodLabelClicked(PeriodLabel label);
    void onPeriodLabelHovered(PeriodLabel label);
    void onDayRowClicked(double y);
    void onViewHovered();
    void onBackgroundHovered();

    PictureBox *viewPanel = nullptr;
    EnumArray<PeriodLabel, Label *, 3> periodLabels{};
    std::array<ImageControl *, 2> decorImages{};
    // Only Back, Quit, Contents and ReturnVisits exist here.
    NavigationBar *navigationBar = nullptr;

    // The listed month's report onto the clipboard, with a word that it was copied.
    void copyMonthReport();

signals:
    void recordPageRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void drawList();
    void drawGraph();
    void setLinkEmphasis(PeriodLabel label, bool emphasised);
    void startSibling(NavEntry entry, const QString &program);

    NotebookState &m_state;
    Services &m_services;
    DataFilePrompts m_prompts;
    int m_listedYear = 0;
    int m_listedMonth = 0;
    int m_listedMonthLength = 0;
    int m_shownServiceYear = 0;
    QString m_monthReport;
    // Closing for the record page, which goes on with the state.
    bool m_handingOver = false;
};
